// The deduction columns of a judges' scores row: the deductions decided by
// the judges' majority, the deductions present packed from the first slot,
// and each element's own deductions and bonus.
#pragma once

#include "core/store/records.h"

namespace skx::scoring {

// JES_JDED01-03 (PRF_DED of the segment's majority slots SCP_DEMJ01-03, 0
// for an unused one), JES_DkkNAM/VAL/COU for each deduction above 0 in slot
// order (the value factored; the count of falls only for the fall deduction
// of senior singles), JES_EeeDED and JES_ELBOee. True when a majority
// deduction is above 0.
bool FillDeductionColumns(const store::CatRecord& category, const store::ScpRecord& segment,
                          const store::PrfRecord& performance, store::JesRecord* row);

}  // namespace skx::scoring
