// The rows of the judges' evaluation reports that compare each judge's own
// total with the official result: before such a report is printed, the JE4
// table is rebuilt from the loaded segment, one row per performance.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

// Clears the row and fills it for the report (116 technical score, 117
// program components, 118 segment score, 122 grades of execution; 123 and
// 125, each judge's grades, as 122; 124 and 126, each judge's component
// marks, as 117): the performance's ids and official value (JE4_SCORE,
// JE4_DIFFV1; for 122 the technical score and the trimmed GOE total) and,
// for each of the 15
// columns whose seat holds an official (seats 1-14, then the referee's seat
// 16), the official's id, nation and own total in slot 1. A performance
// without PRF_ID leaves the row cleared.
void BuildComponentDeviationRow(int32_t report, const store::CatRecord& category,
                                const store::ScpRecord& segment,
                                const store::PrfRecord& performance, store::Je4Record* row);

// Empties JE4 and, for the reports 116-118 and 122-126, writes the rows of the
// segment held in the competition block, placed by JE4_SCORE. The rows are
// built from the block as it stands, marks not yet saved included. 0, or
// -1 when no segment is loaded (the table then stays empty).
int32_t OacComponentDeviations(int32_t report);

}  // namespace skx::scoring
