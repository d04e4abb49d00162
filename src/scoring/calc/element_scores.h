// The technical side of a performance: panel GOE and score of each of the
// 20 executed elements and the technical element score. Points in
// hundredths; the loaded event, category and current segment are implicit.
#pragma once

#include "core/store/records.h"

namespace skx::scoring {

// PRF_EnnPNL: the trimmed mean of the counting judges' GOE points; 0 for an
// element without base value or without marks.
void CalcElementGoe(store::PrfRecord* performance, int element);

// PRF_EnnRES := base value + panel GOE - the element's eleven deductions +
// its bonus and jump bonus, never below 0; and the deductions' sum. An
// element without base value scores 0.
void CalcElementScore(store::PrfRecord* performance, int element);

// Base values, jump bonuses, every element's GOE and score, and
// PRF_M1TOT = PRF_M1RES = their sum plus PRF_BONUSP; then raises the run
// window's elements-changed flag.
void CalcTechnicalScore(store::PrfRecord* performance);

}  // namespace skx::scoring
