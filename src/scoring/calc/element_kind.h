// The kind of an executed element (kept in ElementKinds of a performance):
// 'J' single jump, 'C' jump combination, 'L' jump sequence, 'M' and 'X' ice
// dance elements of type 'M' without and with '+', 'Z' an original dance
// element with "NTMIST", 'j' and 'c' ice dance combinations of type 'S' and
// 'T', ' ' no element; any other kind is the element's ELM_TYPE.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

// The kind of a code in a category and segment; dance is the calculation
// group selector of the lookups (ANY_CALC_GROUP for any).
char ClassifyElement(int16_t categoryType, int16_t segmentType, const char* code, int16_t dance);

// PRF_DANCE when it is above '0', else the segment's SCP_DANCE.
char EffectiveDanceCode(const store::ScpRecord& segment, const store::PrfRecord& performance);

// Percent of an element's base value for its kind: SCP_ELBVF2 for kind 'X'
// in ice dance, else 100.
int16_t DanceElementFactor(const store::CatRecord& category, const store::ScpRecord& segment,
                           char kind);

// 70 when the code holds "REP", else 80 for a jump sequence, else 100.
int16_t ElementReductionPercent(char kind, const char* code);

// Kinds that count as jumps for the second-half bonus: 'J', 'L', 'C', 'V',
// 'N' and 'M'.
bool IsJumpKind(char kind);
// The same for executed element index 0-19 of a performance (its ElementKinds).
bool IsJumpKind(const store::PrfRecord& performance, int element);

}  // namespace skx::scoring
