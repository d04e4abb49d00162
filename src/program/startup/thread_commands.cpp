#include "program/startup/thread_commands.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/store/field_transfer.h"
#include "core/store/received_records.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "platform/ui/message_box.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "program/standins/dbsync_standin.h"
#include "program/standins/outputs_standin.h"
#include "program/standins/run_link_standin.h"
#include "program/startup/main_window.h"

namespace skx {
namespace {

using dbsync::DecodedSyncRecord;
using dbsync::ReceivedSyncChange;
using dbsync::ReceivedSyncRequest;

void ApplyUpdate(DecodedSyncRecord* sync) {
  store::ApplyRecordByTableName(sync->table, sync->record, store::ACCESS_WRITE_NO_SYNC, 1);
  outputs::SetReloadBeforeOutput(1);
}

void ApplyInsert(DecodedSyncRecord* sync) {
  // A code that names no open table gives no row, and nothing is written.
  if (xbase::Table* table = store::TableByName(sync->table)) {
    if (table->AppendBlank() == xbase::kOk)
      store::ApplyRecordByTableName(sync->table, sync->record, store::ACCESS_WRITE_NO_SYNC, 0);
  }
  outputs::SetReloadBeforeOutput(1);
}

void ApplyDelete(DecodedSyncRecord* sync) {
  if (xbase::Table* table = store::TableByName(sync->table))
    (void)store::DeleteCurrentRecord(table, 1, sync->id,
                                     1);  // a row the peer deleted may be gone here
  outputs::SetReloadBeforeOutput(1);
}

void AnswerRequest(const ReceivedSyncRequest& request) {
  const std::string code = request.code;
  if (code == "TIM")
    dbsync::SendTimeSchedule(request.eventId, request.categoryId, request.segmentId,
                             request.channelIndex);
  else if (code == "TTM")
    dbsync::SendTimeScheduleEntries(request.eventId, request.categoryId, request.segmentId,
                                    request.channelIndex);
  else if (code == "STR")
    dbsync::SendStartList(request.eventId, request.categoryId, request.segmentId,
                          request.channelIndex);
  else if (code == "RDY")
    dbsync::AnswerSyncReady(request.channelIndex);
  else if (code == "RDF")
    ui::ShowMessageBox(MainWindow, "DBSync was finished successfully.", "DBSync",
                       ui::kBoxOk | ui::kBoxIconInformation);
}

}  // namespace

void ApplyThreadCommand(int command, intptr_t lParam) {
  if (lParam == 0) return;
  switch (command) {
    case dbsync::SYNC_CMD_UPDATE:
    case dbsync::SYNC_CMD_INSERT:
    case dbsync::SYNC_CMD_DELETE: {
      std::unique_ptr<DecodedSyncRecord> sync(reinterpret_cast<DecodedSyncRecord*>(lParam));
      if (command == dbsync::SYNC_CMD_UPDATE)
        ApplyUpdate(sync.get());
      else if (command == dbsync::SYNC_CMD_INSERT)
        ApplyInsert(sync.get());
      else
        ApplyDelete(sync.get());
      return;
    }
    case dbsync::SYNC_CMD_REQUEST: {
      std::unique_ptr<ReceivedSyncRequest> request(reinterpret_cast<ReceivedSyncRequest*>(lParam));
      AnswerRequest(*request);
      return;
    }
    case dbsync::SYNC_CMD_RECORD: {
      std::unique_ptr<ReceivedSyncChange> change(reinterpret_cast<ReceivedSyncChange*>(lParam));
      dbsync::DecodeSyncChange(change.get());
      return;
    }
    case CMD_BACKUP_TEXT: {
      // The sender keeps its text; the mirror works on a copy.
      std::string copy(reinterpret_cast<const char*>(lParam));
      run::ApplyBackupMessage(copy.c_str());
      return;
    }
    default:
      return;
  }
}

}  // namespace skx
