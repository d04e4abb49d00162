/*
 * Serves both ends of a pull. For the answering side, AnswerSyncRequest picks the sender by the
 * request's code, and the senders read the rows of one key and queue each as a full record. For
 * the asking side, Pending remembers one awaited timetable: ExpectTimetable sets it, and the first
 * matching row or the closing reply clears it after deleting the local rows. It has to be set
 * before the request goes out, and cleared at that first row, or later rows would wipe out the
 * ones just received.
 */
#include "dbsync/sync_answers.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/conversions.h"
#include "dbsync/sync_dialog.h"
#include "dbsync/sync_fields.h"
#include "dbsync/sync_format.h"
#include "dbsync/sync_links.h"
#include "dbsync/sync_tables.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::dbsync {

namespace {

using namespace store;

// Holds one expectation at a time; segmentId and channel count only while active is true.
struct PendingTimetable {
  bool active = false;
  int32_t segmentId = 0;
  int channel = 0;
} Pending;

// Every row whose numeric key in the tag equals key, in the tag's order, read
// through the accessor.
template <typename R, typename Read>
std::vector<std::unique_ptr<R>> RowsWithKey(xbase::Table* table, const char* tag, int32_t key,
                                            Read read, int32_t R::*keyMember) {
  std::vector<std::unique_ptr<R>> rows;
  if (table == nullptr || table->SelectTag(tag) != xbase::kOk) return rows;
  // The seek's result is not needed: if no row has the key, the row it lands on fails the test
  // below, or the table is at its end.
  table->SeekNumber(key);
  for (; !table->Eof(); table->Skip(1)) {
    auto row = std::make_unique<R>();
    // The id -1 reads the row the table stands on. Equal keys lie together in the tag's order, so
    // the first other key ends the search; with keys 7, 7, 9 and key 7, two rows are returned.
    if (read(-1, row.get()) < 0 || row.get()->*keyMember != key) break;
    rows.push_back(std::move(row));
  }
  return rows;
}

template <typename R>
void SendInFull(const char* code, const R& record, int channel) {
  // The result of FindSyncTable is used without a test, so code has to be one of the sync tables.
  const std::string text = EncodeSyncRecord(*FindSyncTable(code), &record, &record, true);
  QueueSyncMessage(text.c_str(), channel, true);
}

template <typename R>
void SendAllInFull(const char* code, const std::vector<std::unique_ptr<R>>& rows, int channel) {
  for (const auto& row : rows) SendInFull(code, *row, channel);
}

// Only a segment that this side has is sent.
void SendSegment(int32_t segmentId, int channel) {
  auto segment = std::make_unique<ScpRecord>();
  if (ScpAccess(segmentId, ACCESS_READ, segment.get()) >= 0) SendInFull("SCP", *segment, channel);
}

// These wrappers give the accessors the one shape RowsWithKey calls, an id and a record; PrfAccess
// takes a further argument, fixed here at 0.
int32_t ReadPar(int32_t id, ParRecord* r) { return ParAccess(id, ACCESS_READ, r); }
int32_t ReadPrf(int32_t id, PrfRecord* r) { return PrfAccess(id, ACCESS_READ, r, 0); }
int32_t ReadCte(int32_t id, CteRecord* r) { return CteAccess(id, ACCESS_READ, r); }
int32_t ReadTem(int32_t id, TemRecord* r) { return TemAccess(id, ACCESS_READ, r); }
int32_t ReadTim(int32_t id, TimRecord* r) { return TimAccess(id, ACCESS_READ, r); }
int32_t ReadTtm(int32_t id, TtmRecord* r) { return TtmAccess(id, ACCESS_READ, r); }

// If the expectation is still active at this point, no row of the timetable came, so the peer has
// none and the local rows go. If rows did come, ReplaceTimetableBeforeRow has already cleared it
// and they stay.
void Finished(int channel) {
  if (Pending.active && Pending.channel == channel) {
    DeleteSegmentTtmRows(Pending.segmentId);
    Pending.active = false;
  }
  // The notice must not hold the receive thread: no box, a log line and the
  // dialog's status.
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s", SYNC_FINISHED_TEXT);
  ShowSyncDialogStatus(SYNC_FINISHED_TEXT);
}

}  // namespace

void AnswerSyncRequest(const ReceivedSyncRequest& request) {
  const std::string_view code = request.code;
  // Handled ahead of the receive-only test, because this code closes a pull of our own and needs
  // no answer; a channel that only receives must still be able to finish one.
  if (code == "RDF") {
    Finished(request.channelIndex);
    return;
  }
  if (code != "TIM" && code != "TTM" && code != "STR" && code != "RDY") return;
  if (IsSyncChannelReceiveOnly(request.channelIndex)) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
               "DBSync%d: request %s not answered: the channel only receives",
               request.channelIndex + 1, request.code);
    return;
  }
  if (code == "TIM")
    SendTimeSchedule(request.eventId, request.categoryId, request.segmentId, request.channelIndex);
  else if (code == "TTM")
    SendTimeScheduleEntries(request.eventId, request.categoryId, request.segmentId,
                            request.channelIndex);
  else if (code == "STR")
    SendStartList(request.eventId, request.categoryId, request.segmentId, request.channelIndex);
  else
    AnswerSyncReady(request.channelIndex);
}

// The event id plays no part. Without the category the PAR, CTE and TEM rows are left out, but the
// PRF rows and the segment still go; a TEC_ID of 0 leaves out just CTE and TEM.
void SendStartList(int32_t, int32_t categoryId, int32_t segmentId, int channel) {
  auto category = std::make_unique<CatRecord>();
  const bool haveCategory = CatAccess(categoryId, ACCESS_READ, category.get()) >= 0;
  if (haveCategory)
    SendAllInFull("PAR", RowsWithKey(ParTable, "CAT_ID", categoryId, ReadPar, &ParRecord::CAT_ID),
                  channel);
  SendAllInFull("PRF", RowsWithKey(PrfTable, "SCP_ID", segmentId, ReadPrf, &PrfRecord::SCP_ID),
                channel);
  if (haveCategory && category->TEC_ID > 0) {
    const int32_t team = category->TEC_ID;
    SendAllInFull("CTE", RowsWithKey(CteTable, "TEC_ID", team, ReadCte, &CteRecord::TEC_ID),
                  channel);
    SendAllInFull("TEM", RowsWithKey(TemTable, "TEC_ID", team, ReadTem, &TemRecord::TEC_ID),
                  channel);
  }
  SendSegment(segmentId, channel);
}

void SendTimeSchedule(int32_t, int32_t, int32_t segmentId, int channel) {
  SendAllInFull("TIM", RowsWithKey(TimTable, "SCP_ID", segmentId, ReadTim, &TimRecord::SCP_ID),
                channel);
  SendSegment(segmentId, channel);
}

void SendTimeScheduleEntries(int32_t, int32_t, int32_t segmentId, int channel) {
  SendAllInFull("TTM", RowsWithKey(TtmTable, "SCP_ID", segmentId, ReadTtm, &TtmRecord::SCP_ID),
                channel);
}

// Pull asks for this after its other requests, so with requests answered in turn the reply is
// queued behind their rows.
void AnswerSyncReady(int channel) {
  QueueSyncMessage(BuildSyncFinishedReply().c_str(), channel, true);
}

int DeleteSegmentTtmRows(int32_t segmentId) {
  if (TtmTable == nullptr || TtmTable->SelectTag("SCP_ID") != xbase::kOk) return 0;
  // Record numbers are collected first and the rows deleted afterwards, so that no delete can
  // disturb the walk along the tag.
  std::vector<int32_t> rows;
  TtmTable->SeekNumber(segmentId);
  auto row = std::make_unique<TtmRecord>();
  for (; !TtmTable->Eof(); TtmTable->Skip(1)) {
    if (TtmAccess(-1, ACCESS_READ, row.get()) < 0 || row->SCP_ID != segmentId) break;
    rows.push_back(TtmTable->RecNo());
  }
  int deleted = 0;
  for (int32_t recno : rows) {
    // A row that cannot be reached or deleted is passed over and not counted, so the result may be
    // smaller than the number found.
    if (TtmTable->Go(recno) == xbase::kOk && TtmTable->Delete() == xbase::kOk) ++deleted;
  }
  if (!rows.empty()) (void)TtmTable->Flush();
  return deleted;
}

// A second call replaces the first, even when that one is still waiting.
void ExpectTimetable(int32_t segmentId, int channel) {
  Pending.active = true;
  Pending.segmentId = segmentId;
  Pending.channel = channel;
}

void ReplaceTimetableBeforeRow(const ReceivedSyncChange& change) {
  // Only a 'U' change shows that the peer is sending rows; a delete leaves the expectation
  // standing.
  if (!Pending.active || Pending.channel != change.channelIndex || change.operation != 'U') return;
  // The row's segment is its first field after the id.
  const std::vector<std::string_view> pieces = SplitTextViews(change.fields, SYNC_FIELD_SEPARATOR);
  int32_t segmentId = 0;
  // With fields starting 812, 40 the segment is 40. A change too short to hold one, or with no
  // number there, deletes nothing.
  if (pieces.size() < 2 || !ParseSyncNumber(pieces[1], &segmentId)) return;
  if (segmentId != Pending.segmentId) return;
  DeleteSegmentTtmRows(Pending.segmentId);
  Pending.active = false;
}

}  // namespace skx::dbsync
