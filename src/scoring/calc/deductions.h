// Deductions of a performance: the slots that the judges' majority decides,
// and the total of all 17 slots with their factors.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

// Each slot named by SCP_DEMJ01-03 gets the median of the judges' votes
// (overwritten on every call); the other slots keep what was entered.
// DeductionTotal := the sum of the 17 slots, each by its SCP_DEFRdd percent.
// Returns the last factored term.
int16_t CalcDeductions(store::PrfRecord* performance);

// The same medians written into the live score record's Deductions.
void CalcLiveMajorityDeductions(store::PrfRecord* performance);

}  // namespace skx::scoring
