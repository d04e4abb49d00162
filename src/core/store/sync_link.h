// The accessors' link to the database synchronisation: every synchronised
// write hands a change text for both peer channels, every delete a delete
// text. The synchronisation registers its writers and its send queue at
// start-up (SetSyncLink); until it does, a stand-in writes the texts itself
// and keeps them in a list that tests read (TakeQueuedSyncTexts).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skx::store {

// Targets of a queued text; the data layer always sends to both peers.
inline constexpr int SYNC_TARGET_BOTH = 2;

struct SyncLink {
  // The change text of a record of table `code` against the stored row as it
  // was read just before the write ("U|", the code, "|" and the fields, each
  // field equal to the old row's as the unchanged marker).
  std::string (*encodeChange)(const char* code, const void* newRecord, const void* oldRecord,
                              int sendAll);
  // "D|", the table code, "|" and the id in decimal.
  std::string (*encodeDelete)(const char* code, int32_t id);
  // Frames the text and appends it to the send lists of the targeted channels.
  void (*queue)(const char* text, int target, int force);
};

// Replaces the link; members left null keep the stand-in's. Filled by the
// database synchronisation at start-up.
void SetSyncLink(const SyncLink& link);

// Makes the change text of a write and queues it for both peers (no force).
void QueueChangeRecord(const char* code, const void* newRecord, const void* oldRecord);
// Makes the delete text of a row and queues it for both peers (no force).
void QueueDeleteRecord(const char* code, int32_t id);

// The stand-in's queue: every text queued since the last call, oldest first.
std::vector<std::string> TakeQueuedSyncTexts();

}  // namespace skx::store
