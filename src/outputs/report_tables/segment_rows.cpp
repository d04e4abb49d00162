/*
 * Deletes report rows by the value of one id field. Both public functions use the same walk, which
 * marks the matching rows deleted and packs the table once at the end.
 */
#include "outputs/report_tables/segment_rows.h"

#include "core/log/log.h"
#include "core/store/field_transfer.h"
#include "core/store/row_delete.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::outputs {

namespace {

constexpr char NO_SEEK = 0;
constexpr int32_t CURRENT_ROW_ID = -2;
constexpr char NO_SYNC = 1;

void DeleteRowsWith(xbase::Table* table, const char* field, int32_t value) {
  if (table == nullptr) return;
  // Kept so that the table gets its selected tag back after the walk.
  const int selected = table->SelectedTag();
  // Record order: a deleted row leaves the tags, which would lose the walk.
  table->SelectTag(-1);
  bool deleted = false;
  for (table->Top(); !table->Eof(); table->Skip()) {
    // A deleted row stays in the file until a pack, so the walk can still meet it.
    if (table->Deleted()) continue;
    int32_t id = 0;
    store::TransferField(&id, 'L', store::ACCESS_READ, table, field, 0);
    if (id != value) continue;
    (void)store::DeleteCurrentRecord(table, NO_SEEK, CURRENT_ROW_ID, NO_SYNC);
    deleted = true;
  }
  table->SelectTag(selected);
  // Without a match the pack, which rewrites the table, is spared.
  if (!deleted) return;
  // A failed pack is only logged; the caller goes on to fill the table.
  if (const int result = table->Pack(); result != xbase::kOk)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Error: Unable to pack %s (%s)",
               table->Name().c_str(), xbase::ResultText(result));
}

}  // namespace

void DeleteSegmentRows(xbase::Table* table, int32_t segmentId) {
  DeleteRowsWith(table, "SCP_ID", segmentId);
}

void DeleteEventRows(xbase::Table* table, int32_t eventId) {
  DeleteRowsWith(table, "EVT_ID", eventId);
}

}  // namespace skx::outputs
