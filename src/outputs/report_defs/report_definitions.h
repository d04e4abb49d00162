// The fixed table of the reports the program can print: the row number is
// the report index that every output job carries. Output items name reports
// by name; the seven HTML lists follow the table with the indexes 1000-1006.
#pragma once

#include <cstdint>

namespace skx::outputs {

inline constexpr int REPORT_COUNT = 156;
inline constexpr int HTML_LIST_FIRST = 1000;
inline constexpr int HTML_LIST_COUNT = 7;

// Report level: which part of a competition one report covers.
inline constexpr int REPORT_LEVEL_EVENT = 1;
inline constexpr int REPORT_LEVEL_CATEGORY = 2;
inline constexpr int REPORT_LEVEL_SEGMENT = 3;

struct ReportDefinition {
  const char* name;      // empty for rows without a report
  int level;             // 0 for rows without a report
  const char* orisCode;  // code in Olympic result documents, or empty
  char printKind;        // '3' straight to the printer in the built-in menu, else '1'
};

// The row of an index 0..REPORT_COUNT-1; null for any other index.
const ReportDefinition* ReportByIndex(int index);

// The first report whose name equals the name without regard to (ASCII)
// case, else the HTML list of that name (1000-1006); -1 when neither. An
// empty name finds nothing.
int FindReportIndex(const char* name);

// The name of HTML list 1000-1006; null for any other index.
const char* HtmlListName(int index);

}  // namespace skx::outputs
