#include "scoring/judges/report_table_emptying.h"

#include "core/log/log.h"
#include "core/store/row_delete.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::scoring {

namespace {

constexpr char NO_SEEK = 0;
constexpr int32_t CURRENT_ROW_ID = -2;
constexpr char NO_SYNC = 1;

}  // namespace

void EmptyReportTable(xbase::Table* table) {
  if (table == nullptr) return;
  const int selected = table->SelectedTag();
  // Record order: a deleted row leaves every filtered tag, which would make
  // a walk along a tag lose its place.
  table->SelectTag(-1);
  for (table->Top(); !table->Eof(); table->Skip()) {
    // A row that cannot be deleted stays; the report then shows it.
    (void)store::DeleteCurrentRecord(table, NO_SEEK, CURRENT_ROW_ID, NO_SYNC);
  }
  table->SelectTag(selected);
  if (int result = table->Pack(); result != xbase::kOk) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Error: Unable to pack %s (%s)",
               table->Name().c_str(), xbase::ResultText(result));
  }
}

}  // namespace skx::scoring
