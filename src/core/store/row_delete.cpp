/*
 * Finds a row by id when asked, queues its delete record for the peers, then marks it deleted. A
 * failed seek or a table at its end returns -1 before anything is queued.
 */
#include "core/store/row_delete.h"

#include "core/store/last_ids.h"
#include "core/store/sync_link.h"
#include "core/store/table_handles.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

int32_t DeleteCurrentRecord(xbase::Table* table, char seekFirst, int32_t id, char noSync) {
  if (table == nullptr) return -1;
  if (seekFirst != 0) {
    int selected = table->SelectedTag();
    table->Top();
    bool found = table->SelectTag(std::string(IdFieldOfTable(table))) == xbase::kOk &&
                 table->SeekNumber(id) == xbase::kOk;
    // Done before the result is looked at, so a failed seek also leaves the caller's tag selected.
    table->SelectTag(selected);
    if (!found) return -1;
  }
  if (table->Eof()) return -1;
  if (noSync == 0) QueueDeleteRecord(TableCodeOf(table), id);
  // The row keeps its id in the file; new ids must stay above it.
  NoteDeletedRow(table);
  if (table->Delete() != xbase::kOk) return -1;
  return 1;
}

}  // namespace skx::store
