// segment-tool --judges REPORT: fills the judges' evaluation rows of a
// report for the loaded segment, as the report preparation does, and prints
// the rows written.
#pragma once

#include <cstdint>

namespace segment_tool {

// True for the numbers of the judges' evaluation reports: the per-judge
// totals (116-118, 122-126, table JE4) and the judges' scores (104, 120,
// 121, 127, 149, table JES).
bool IsJudgesReport(int32_t report);

// Fills the rows of the report and prints every row of its table, one line
// each, tab-separated under a header of the table's field names. 0, or 2
// when the rows cannot be built (no segment loaded, table not open).
int PrintJudgesRows(int32_t report);

}  // namespace segment_tool
