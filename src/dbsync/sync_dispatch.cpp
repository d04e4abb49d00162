/*
 * Takes a received text to the tables in two rounds. DispatchSyncMessage splits it into a request
 * or an undecoded change and delivers that as a command; ApplySyncCommand answers the request or
 * has DecodeSyncChange turn the change into a record, which comes back to ApplySyncCommand as an
 * update, insert or delete. Objects travel as raw pointers in lParam: the sender releases
 * ownership and ApplySyncCommand takes it up again, so each pointer may be delivered only once.
 */
#include "dbsync/sync_dispatch.h"

#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "core/log/log.h"
#include "core/store/field_transfer.h"
#include "core/store/received_records.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "core/util/conversions.h"
#include "core/util/text_copy.h"
#include "dbsync/sync_answers.h"
#include "dbsync/sync_fields.h"
#include "dbsync/sync_format.h"
#include "dbsync/sync_tables.h"
#include "platform/ui/app.h"
#include "platform/ui/messaging.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::dbsync {

namespace {

// Until a main window is set here, commands reach ApplySyncCommand by direct calls instead of
// window commands.
SyncApplyHooks Hooks;

void Deliver(int command, void* object) {
  const auto lParam = reinterpret_cast<intptr_t>(object);
  if (Hooks.mainWindow != nullptr) {
    ui::SendCommand(Hooks.mainWindow, command, 0, lParam);
    return;
  }
  ui::RunOnUiThread([command, lParam] { ApplySyncCommand(command, lParam); }, true);
}

void ChangeApplied() {
  if (Hooks.changeApplied != nullptr) Hooks.changeApplied();
}

void LogDropped(const char* why, const std::string& text) {
  // The log shows no more than the first 40 bytes of the text.
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "DBSync: received text dropped (%s): %.40s", why,
             text.c_str());
}

}  // namespace

void SetSyncApplyHooks(SyncApplyHooks hooks) { Hooks = hooks; }

void DispatchSyncMessage(const std::string& text, int channel) {
  const size_t first = text.find(SYNC_FIELD_SEPARATOR);
  const size_t second =
      first == std::string::npos ? std::string::npos : text.find(SYNC_FIELD_SEPARATOR, first + 1);
  // Both separators are required, even when nothing follows the second. From the fields U, TTM,
  // 812, 40 come the operation U, the code TTM and a rest that begins with 812.
  if (second == std::string::npos) {
    LogDropped("no operation and code", text);
    return;
  }
  // These views point into text, so whatever is delivered has to hold its own copies.
  const std::string_view operation(text.data(), first);
  const std::string_view code(text.data() + first + 1, second - first - 1);
  const std::string_view rest(text.data() + second + 1, text.size() - second - 1);
  if (code.size() != 3) {
    LogDropped("unknown code", text);
    return;
  }
  if (operation == "R") {
    const std::vector<std::string_view> numbers = SplitTextViews(rest, SYNC_FIELD_SEPARATOR);
    auto request = std::make_unique<ReceivedSyncRequest>();
    int32_t* targets[] = {&request->eventId, &request->categoryId, &request->segmentId};
    for (size_t i = 0; i < 3; ++i) {
      // The count is tested inside the loop, ahead of the first access. Numbers after the third
      // are ignored, and a failed one drops the whole request.
      if (numbers.size() < 3 || !ParseSyncNumber(numbers[i], targets[i])) {
        LogDropped("request without its three numbers", text);
        return;
      }
    }
    CopyTextN(request->code, sizeof request->code, code.data(), code.size());
    request->channelIndex = channel;
    Deliver(SYNC_CMD_REQUEST, request.release());
    return;
  }
  if (operation != "U" && operation != "D") {
    LogDropped("unknown operation", text);
    return;
  }
  auto change = std::make_unique<ReceivedSyncChange>();
  CopyTextN(change->table, sizeof change->table, code.data(), code.size());
  // The fields are copied undecoded; decoding waits until the command is handled, because it may
  // first have to clear local timetable rows.
  change->fields.assign(rest);
  change->operation = operation[0];
  change->channelIndex = channel;
  Deliver(SYNC_CMD_RECORD, change.release());
}

void DecodeSyncChange(const ReceivedSyncChange* change) {
  const SyncTable* table = FindSyncTable(change->table);
  if (table == nullptr) return;  // a table this side does not keep in step
  // Has to come before the row is written; afterwards the peer's first row would be deleted
  // together with the local ones.
  if (std::strcmp(table->code, "TTM") == 0) ReplaceTimetableBeforeRow(*change);
  auto decoded = std::make_unique<DecodedSyncRecord>();
  CopyText(decoded->table, table->code);
  // The record's type is known only by its table, so it is raw storage of the table's record size,
  // and freeRecord is the matching release.
  decoded->record = ::operator new(table->recordSize);
  decoded->freeRecord = [](void* record) { ::operator delete(record); };
  const SyncDecode result =
      DecodeSyncRecord(*table, change->fields, decoded->record, change->operation);
  // Takes the id from the record's first bytes, so every synced record must begin with its id.
  std::memcpy(&decoded->id, decoded->record, sizeof decoded->id);
  int command;
  switch (result) {
    case SyncDecode::Update:
      command = SYNC_CMD_UPDATE;
      break;
    case SyncDecode::Insert:
      command = SYNC_CMD_INSERT;
      break;
    case SyncDecode::Delete:
      command = SYNC_CMD_DELETE;
      break;
    // Any other result ends here, and the decoded object is dropped without a command.
    default:
      return;
  }
  if (Hooks.mainWindow != nullptr)
    ui::SendCommand(Hooks.mainWindow, command, 0, reinterpret_cast<intptr_t>(decoded.release()));
  else
    ApplySyncCommand(command, reinterpret_cast<intptr_t>(decoded.release()));
}

bool ApplySyncCommand(int command, intptr_t lParam) {
  switch (command) {
    case SYNC_CMD_UPDATE:
    case SYNC_CMD_INSERT:
    case SYNC_CMD_DELETE: {
      // Owns the object from here on, so it is freed on every way out, including when the table is
      // not found.
      std::unique_ptr<DecodedSyncRecord> sync(reinterpret_cast<DecodedSyncRecord*>(lParam));
      if (!sync) return true;
      if (command == SYNC_CMD_UPDATE) {
        store::ApplyRecordByTableName(sync->table, sync->record, store::ACCESS_WRITE_NO_SYNC, 1);
      } else if (xbase::Table* table = store::TableByName(sync->table)) {
        if (command == SYNC_CMD_INSERT) {
          // An insert needs its blank row first; if that cannot be added, the record is not
          // written at all.
          if (table->AppendBlank() == xbase::kOk)
            store::ApplyRecordByTableName(sync->table, sync->record, store::ACCESS_WRITE_NO_SYNC,
                                          0);
        } else {
          // A row the peer deleted may be gone here already.
          (void)store::DeleteCurrentRecord(table, 1, sync->id, 1);
        }
      }
      // Runs once for each command that carried a record, whatever came of the write or delete.
      ChangeApplied();
      return true;
    }
    case SYNC_CMD_REQUEST: {
      std::unique_ptr<ReceivedSyncRequest> request(reinterpret_cast<ReceivedSyncRequest*>(lParam));
      if (request) AnswerSyncRequest(*request);
      return true;
    }
    case SYNC_CMD_RECORD: {
      std::unique_ptr<ReceivedSyncChange> change(reinterpret_cast<ReceivedSyncChange*>(lParam));
      if (change) DecodeSyncChange(change.get());
      return true;
    }
    default:
      // Tells the caller that the command is none of these and is still to be handled.
      return false;
  }
}

}  // namespace skx::dbsync
