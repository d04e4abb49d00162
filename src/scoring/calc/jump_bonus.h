// Bonus points of jumps marked with "b", "b1", "b2" or "b3" (singles and
// pairs only).
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

// For each '+' part that the element list knows as a jump element (ELM_TYPE
// 'J', 'C' or 'L'): one point per "b1", two per "b2", three per "b3" and one
// per remaining 'b'. In hundredths; 0 outside singles and pairs.
int16_t JumpBonusPoints(int16_t categoryType, int16_t segmentType, const char* code, int16_t dance);

// PRF_EnnJBO of all 20 elements of the performance, in the loaded category
// and current segment.
void CalcJumpBonuses(store::PrfRecord* performance);

}  // namespace skx::scoring
