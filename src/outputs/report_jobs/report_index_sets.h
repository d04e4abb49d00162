// Sets of report indexes as the preparation tables list them.
#pragma once

#include <initializer_list>

namespace skx::outputs {

inline bool InReports(int report, std::initializer_list<int> reports) {
  for (const int r : reports)
    if (r == report) return true;
  return false;
}

inline bool ReportBetween(int report, int first, int last) {
  return report >= first && report <= last;
}

}  // namespace skx::outputs
