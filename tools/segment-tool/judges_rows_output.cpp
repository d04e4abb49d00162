/*
 * Fills the evaluation rows of one judges' report from the loaded segment and prints them as
 * tab-separated UTF-8 text. The report number picks both the calculation and the table it fills; a
 * segment must be loaded and the tables open beforehand.
 */
#include "judges_rows_output.h"

#include <cstdio>
#include <string>

#include "core/store/table_handles.h"
#include "outputs/report_tables/anonymous_seat_order.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/xbase/field.h"
#include "platform/xbase/table.h"
#include "scoring/judges/component_deviations.h"
#include "scoring/judges/element_corridor.h"
#include "scoring/judges/report_services.h"

namespace segment_tool {

namespace {

constexpr int EXIT_FAILED = 2;

// The two groups do not overlap, and 119 belongs to neither.
bool IsTotalsReport(int32_t report) {
  return (report >= 116 && report <= 118) || (report >= 122 && report <= 126);
}

bool IsScoresReport(int32_t report) {
  return report == 104 || report == 120 || report == 121 || report == 127 || report == 149;
}

void PrintTable(skx::xbase::Table* table) {
  const int fields = table->FieldCount();
  for (int i = 0; i < fields; ++i)
    std::printf("%s%s", i == 0 ? "" : "\t", table->FieldAt(i)->Name().c_str());
  std::printf("\n");
  // Moves the table's current record and leaves it at the end.
  for (table->Top(); !table->Eof(); table->Skip()) {
    // Records marked as deleted are still met when skipping through the table.
    if (table->Deleted()) continue;
    for (int i = 0; i < fields; ++i) {
      // Trimmed while still in CP1252, then converted for output.
      const std::string value = skx::os::Cp1252ToUtf8(skx::os::Trim(table->FieldAt(i)->Str()));
      std::printf("%s%s", i == 0 ? "" : "\t", value.c_str());
    }
    std::printf("\n");
  }
}

}  // namespace

bool IsJudgesReport(int32_t report) { return IsTotalsReport(report) || IsScoresReport(report); }

int PrintJudgesRows(int32_t report) {
  // The outputs' own draw of the anonymous judges' order, as the program
  // registers it at start-up.
  skx::scoring::SetJudgesReportServices({nullptr, skx::outputs::DrawAnonymousSeatOrder});
  skx::xbase::Table* table = nullptr;
  // Any number that is not a totals report takes the other branch, so callers check IsJudgesReport
  // first.
  if (IsTotalsReport(report)) {
    if (skx::scoring::OacComponentDeviations(report) != 0) {
      std::fprintf(stderr, "segment-tool: no segment is loaded\n");
      return EXIT_FAILED;
    }
    table = skx::store::Je4Table;
  } else {
    skx::scoring::OacElementCorridor(report);
    table = skx::store::JesTable;
  }
  if (table == nullptr) {
    std::fprintf(stderr, "segment-tool: the report table is not open\n");
    return EXIT_FAILED;
  }
  PrintTable(table);
  return 0;
}

}  // namespace segment_tool
