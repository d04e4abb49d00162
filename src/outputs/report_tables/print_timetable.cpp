/*
 * Has the setup code plan the timetable into a vector and appends each planned record to PTTM.
 */
#include "outputs/report_tables/print_timetable.h"

#include <vector>

#include "core/store/mappers.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "outputs/report_tables/table_rows.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/judges/report_table_emptying.h"
#include "setup/timetable/anonymous_plan.h"

namespace skx::outputs {

int32_t FillPrintTimetable() {
  xbase::Table* table = store::PttmTable;
  // Emptied before planning, so a failed plan leaves no rows of an earlier print.
  scoring::EmptyReportTable(table);
  std::vector<store::TtmRecord> rows;
  if (setup::PlanTimetableFromNumbers(&rows) != 0) return -1;
  if (table == nullptr) return 0;
  for (store::TtmRecord& row : rows) {
    // After a refused append there is no new row to fill; the rows written so far are still
    // flushed.
    if (table->AppendBlank() != xbase::kOk) break;
    (void)store::TransferTtmFields(store::ACCESS_WRITE, &row, table);
  }
  FlushTable(table);
  return 0;
}

}  // namespace skx::outputs
