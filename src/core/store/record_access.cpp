#include "core/store/record_access.h"

#include <cstring>
#include <memory>

#include "core/store/field_transfer_table.h"
#include "core/store/sync_link.h"
#include "core/store/written_rows.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

int32_t AccessRow(const AccessSpec& spec, int32_t id, char mode, void* record,
                  bool flushAfterWrite) {
  if (mode == ACCESS_READ && spec.clearBeforeRead) std::memset(record, 0, spec.recordSize);
  xbase::Table* table = *spec.handle;
  if (table == nullptr) return -1;
  if (id != -1) {
    if (table->SelectTag(spec.seekTag) != xbase::kOk) return -1;
    if (table->SeekNumber(id) != xbase::kOk) return -1;
  }
  if (mode == ACCESS_REMEMBER) {
    RememberUnchangedRow(spec.mapper, *table, record, spec.recordSize);
    return 0;
  }
  if (spec.synchronised && mode == ACCESS_WRITE) {
    // The change record holds what differs from the row as stored now.
    std::unique_ptr<char[]> stored(new char[spec.recordSize]());
    AccessRow(spec, -1, ACCESS_READ, stored.get(), false);
    QueueChangeRecord(spec.code, record, stored.get());
  }
  char transfer = mode;
  if (spec.synchronised && mode == ACCESS_WRITE_NO_SYNC && !spec.noSyncWritesNothing)
    transfer = ACCESS_WRITE;
  if (transfer != ACCESS_WRITE) {
    spec.mapper(transfer, record, table);
  } else if (!WriteWouldChangeNothing(spec.mapper, *table, record, spec.recordSize)) {
    const uint64_t missingBefore = MissingFieldReports();
    spec.mapper(transfer, record, table);
    // A write the table refuses (a unique key held by another row, a failed
    // disk write) leaves the row as it was; the caller must learn of it.
    const bool flushed = !flushAfterWrite || table->Flush() == xbase::kOk;
    // A write that reports a missing field is done again each time, so that
    // its report is too.
    RememberWrittenRow(spec.mapper, *table, record, spec.recordSize,
                       flushed && MissingFieldReports() == missingBefore);
    if (!flushed) return -1;
  } else if (flushAfterWrite && table->Flush() != xbase::kOk) {
    return -1;
  }
  if (transfer == ACCESS_READ && spec.roomOnRead)
    MakeRoomForWrittenRow(spec.mapper, *table, spec.recordSize);
  if (transfer == ACCESS_READ && spec.afterRead != nullptr) spec.afterRead(record);
  return 0;
}

}  // namespace skx::store
