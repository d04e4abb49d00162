// Stand-in for the database synchronisation: the answers to the peer's
// requests and the commands of the menu. Every call is only logged.
#pragma once

#include <cstdint>

#include "program/standins/sync_objects.h"

namespace skx::dbsync {

void SendTimeSchedule(int32_t eventId, int32_t categoryId, int32_t segmentId, int channel);
void SendTimeScheduleEntries(int32_t eventId, int32_t categoryId, int32_t segmentId, int channel);
void SendStartList(int32_t eventId, int32_t categoryId, int32_t segmentId, int channel);
void AnswerSyncReady(int channel);
void StopDatabaseSync();
void StartDatabaseSync();
void ReconnectSyncChannels();
void ShowDatabaseSync();
// Decodes the change and sends SYNC_CMD_UPDATE, _INSERT or _DELETE to the
// main window. The change stays the caller's.
void DecodeSyncChange(const ReceivedSyncChange* change);

}  // namespace skx::dbsync
