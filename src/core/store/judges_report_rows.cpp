/*
 * Writes one report row: selects the id tag, seeks the row, appends a blank one when the seek
 * fails, runs the table's mapper on the current row and flushes it in write mode. The three public
 * functions differ only in table, tag, mapper and whether the tag is required.
 */
#include "core/store/judges_report_rows.h"

#include "core/store/mappers.h"
#include "core/store/table_handles.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

template <typename R>
int32_t WriteReportRow(xbase::Table* table, const char* idTag, bool tagRequired, int32_t id,
                       char mode, R* record, int32_t (*mapper)(char, R*, TransferHandle)) {
  if (table == nullptr) return -1;
  bool appended = false;
  if (id != -1) {
    bool hasTag = table->SelectTag(idTag) == xbase::kOk;
    if (!hasTag && tagRequired) return -1;
    // Without an optional tag there is nothing to seek through, so the call goes straight to
    // appending.
    if (!hasTag || table->SeekNumber(id) != xbase::kOk) {
      if (table->AppendBlank() != xbase::kOk) return -1;
      appended = true;
    }
  }
  mapper(mode, record, table);
  if (mode != ACCESS_WRITE || table->Flush() == xbase::kOk) return 0;
  // A refused write leaves no blank row of its own behind.
  if (appended) (void)table->Delete();
  return -1;
}

}  // namespace

int32_t WriteJe4Record(int32_t id, char mode, Je4Record* record) {
  return WriteReportRow(Je4Table, "JE4_ID", true, id, mode, record, TransferJe4Fields);
}

int32_t WriteJesRecord(int32_t id, char mode, JesRecord* record) {
  return WriteReportRow(JesTable, "JES_ID", true, id, mode, record, TransferJesFields);
}

int32_t WriteJevRecord(int32_t id, char mode, JevRecord* record) {
  return WriteReportRow(JevTable, "JEV_ID", false, id, mode, record, TransferJevFields);
}

}  // namespace skx::store
