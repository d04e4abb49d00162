// Marking the parts of an element code that break a rule, and removing the
// marks again. A FailedPartMask has bit k for part k of the code, parts
// counted from 0 over all '+'-separated parts, marker parts included; a
// failing element with mask 0 fails as a whole.
#pragma once

#include <cstdint>

namespace skx::verify {

using FailedPartMask = uint32_t;

// The code with '*' behind each failing part; a marker part ("SEQ",
// "COMBO", "REP", "EXEL") never gets one. Mask 0 marks every other part.
// The result lives in a buffer that the next call overwrites.
const char* MarkInvalidParts(const char* code, FailedPartMask mask);
const char* MarkInvalidPartsOf(const char* code, FailedPartMask mask);
const char* MarkInvalidPartsNone(const char* code);

// The code without any '*' and without the first "+TRANS" (case as
// written). Result buffer as above.
const char* StripMarksAndTransition(const char* code);

// 1 when bit n (0..31) of value is set.
int32_t IsBitSet(uint32_t value, int32_t n);
// Adds bit k to the mask unless it is set already (parts past 31 have none).
void SetPartBit(FailedPartMask* mask, int32_t k);
// Adds the bits of parts 0..n-1 except the kept part.
void MarkPartsExcept(int32_t n, int32_t keptPart, FailedPartMask* mask);
// Adds the bits of parts first..n-1 that are not yet set.
void MarkPartsFrom(int32_t first, int32_t n, FailedPartMask* mask);

}  // namespace skx::verify
