// The per-judge columns of a judges' scores row: each shown position's
// grades, component marks, deduction votes and own totals, with the flags of
// the marks that stand far from the rest of the panel.
#pragma once

#include "core/store/records.h"

namespace skx::scoring {

// Fills JES_JnnEee, JES_JnnCcc, JES_JnnDkk, JES_JnnTES/TCS/TSS and the
// spread flags JES_MINEee and JES_MINCcc (1 or left as they are) for the
// positions of PanelPositionOrder. A grade shows as its position 1-11
// (13 when empty or when the element has no base value); a position
// without a judge shows -1 for grades and 0 for marks and totals. Position
// 15 always shows the deduction votes of judge column 15.
void FillJudgesMarkColumns(const store::CatRecord& category, const store::ScpRecord& segment,
                           const store::PrfRecord& performance, store::JesRecord* row);

}  // namespace skx::scoring
