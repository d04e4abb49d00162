/*
 * Turns each synchronisation request or menu command into one line of text and hands it to
 * RecordStandInCall, which logs it and keeps it until TakeStandInCalls. Nothing is sent and no
 * table is read. The requests that name a segment share one helper, so their lines have the same
 * layout.
 */
#include "program/standins/dbsync_standin.h"

#include <string>

#include "program/standins/standin_calls.h"

namespace skx::dbsync {

using standins::RecordStandInCall;

namespace {

// Joins the name and the four numbers with single blanks: event 3, category 5, segment 7, channel
// 2 gives "SendStartList 3 5 7 2".
std::string Request(const char* name, int32_t eventId, int32_t categoryId, int32_t segmentId,
                    int channel) {
  return std::string(name) + " " + std::to_string(eventId) + " " + std::to_string(categoryId) +
         " " + std::to_string(segmentId) + " " + std::to_string(channel);
}

}  // namespace

void SendTimeSchedule(int32_t eventId, int32_t categoryId, int32_t segmentId, int channel) {
  RecordStandInCall(Request("SendTimeSchedule", eventId, categoryId, segmentId, channel));
}

void SendTimeScheduleEntries(int32_t eventId, int32_t categoryId, int32_t segmentId, int channel) {
  RecordStandInCall(Request("SendTimeScheduleEntries", eventId, categoryId, segmentId, channel));
}

void SendStartList(int32_t eventId, int32_t categoryId, int32_t segmentId, int channel) {
  RecordStandInCall(Request("SendStartList", eventId, categoryId, segmentId, channel));
}

void AnswerSyncReady(int channel) {
  RecordStandInCall("AnswerSyncReady " + std::to_string(channel));
}
void StopDatabaseSync() { RecordStandInCall("StopDatabaseSync"); }
void StartDatabaseSync() { RecordStandInCall("StartDatabaseSync"); }
void ReconnectSyncChannels() { RecordStandInCall("ReconnectSyncChannels"); }
void ShowDatabaseSync() { RecordStandInCall("ShowDatabaseSync"); }

// The change must not be null; its table, operation and fields are copied into the line before the
// return.
void DecodeSyncChange(const ReceivedSyncChange* change) {
  RecordStandInCall(std::string("DecodeSyncChange ") + change->table + " " + change->operation +
                    " " + change->fields);
}

}  // namespace skx::dbsync
