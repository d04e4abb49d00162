// The one layout pass: the selected, sorted rows of a report through its
// bands onto pages. Report header first, then on every page the page
// header, group headers when a group's key changes, a detail band per row,
// group footers, the report footer, and the page footer at each page's
// foot; a band that does not fit moves to the next page. "Page {n} of {m}"
// is filled in once the pages are counted.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/report/report_data.h"
#include "platform/report/report_definition.h"
#include "platform/report/report_document.h"

namespace skx::report {

// The rows of one subreport, its formulas bound to them; the selected rows
// in printing order are found by their link keys once they are first needed.
struct SubreportRows {
  ReportRows rows;
  std::vector<int> linkColumns;  // the subreport's side of each link
  bool ordered = false;
  std::unordered_map<std::string, std::vector<size_t>> byKey;  // JoinKey + '\x1f' per link
};
// Every subreport of a report, at any depth.
using SubreportData = std::map<const Subreport*, SubreportRows>;

// Every formula of the definition must be bound to rows' columns. The
// selection decides which rows print. False with *error on a formula error.
[[nodiscard]] bool LayoutReport(const ReportDefinition& definition, const Formula& selection,
                                const ReportRows& rows, SubreportData* subreports,
                                Document* document, std::string* error);

}  // namespace skx::report
