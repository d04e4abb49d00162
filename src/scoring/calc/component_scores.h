// The program components of a performance. Points in hundredths; the
// loaded event and current segment are implicit.
#pragma once

#include "core/store/records.h"

namespace skx::scoring {

// PRF_CccPNL: trimmed mean of the counting judges' marks above 0;
// PRF_CccRES: that mark times the component's percent factor SCP_CRFRcc and
// then the general factor SCP_CRFRGN (tenths). Both 0 without marks.
void CalcComponentScore(store::PrfRecord* performance, int component);

// All ten component scores and PRF_M2TOT, their sum. A component the
// segment does not use has no marks and adds 0.
void CalcComponentsTotal(store::PrfRecord* performance);

}  // namespace skx::scoring
