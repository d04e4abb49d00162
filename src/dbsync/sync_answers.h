// Answers to the peer's requests: the start list, the time schedule and the
// timetable of one segment, each record sent in full on the channel the
// request came on, and the "finished" reply that closes a pull. The asking
// side replaces its own timetable rows of the segment only once the peer's
// answer arrives, so a peer that does not answer costs it nothing.
#pragma once

#include <cstdint>

#include "dbsync/sync_objects.h"

namespace skx::dbsync {

inline constexpr char SYNC_FINISHED_TEXT[] = "DBSync was finished successfully.";

// The main window's answer to a request (user-interface thread). A channel
// that only receives answers nothing.
void AnswerSyncRequest(const ReceivedSyncRequest& request);

void SendStartList(int32_t eventId, int32_t categoryId, int32_t segmentId, int channel);
void SendTimeSchedule(int32_t eventId, int32_t categoryId, int32_t segmentId, int channel);
void SendTimeScheduleEntries(int32_t eventId, int32_t categoryId, int32_t segmentId, int channel);
void AnswerSyncReady(int channel);

// Marks deleted every TTM row of the segment, sending no delete texts. The
// number of rows deleted.
int DeleteSegmentTtmRows(int32_t segmentId);

// The timetable of the segment was asked for on the channel: its local rows
// go when the first of the peer's rows of it, or the peer's "finished"
// reply, arrives on that channel.
void ExpectTimetable(int32_t segmentId, int channel);
// Called for every received TTM change before it is decoded.
void ReplaceTimetableBeforeRow(const ReceivedSyncChange& change);

}  // namespace skx::dbsync
