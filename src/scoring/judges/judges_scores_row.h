// One row of the judges' scores reports (JES): a performance's marks in the
// order of PanelPositionOrder, with the judges' totals, the corridor
// analysis, the deductions and the footnotes.
#pragma once

#include <cstdint>

#include "core/store/records.h"
#include "scoring/judges/corridor_analysis.h"

namespace skx::scoring {

// Clears the row and fills it for the report from the performance. The
// footnote P marks an entered deduction vote (report 127) or a majority
// deduction above 0 (report 120), of this performance only.
void BuildJudgesScoresRow(int32_t report, const CorridorSettings& settings,
                          const store::CatRecord& category, const store::ScpRecord& segment,
                          const store::PrfRecord& performance, store::JesRecord* row);

}  // namespace skx::scoring
