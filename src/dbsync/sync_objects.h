// What the receive thread of the database synchronisation hands to the main
// window with a blocking send: the command ids and the heap objects. The
// main window owns an object from the send on and frees it after use.
#pragma once

#include <cstdint>
#include <string>

namespace skx::dbsync {

inline constexpr int SYNC_CMD_UPDATE = 50000;   // DecodedSyncRecord
inline constexpr int SYNC_CMD_INSERT = 50001;   // DecodedSyncRecord
inline constexpr int SYNC_CMD_DELETE = 50002;   // DecodedSyncRecord
inline constexpr int SYNC_CMD_REQUEST = 50003;  // ReceivedSyncRequest
inline constexpr int SYNC_CMD_RECORD = 50005;   // ReceivedSyncChange

// A decoded record of one table. freeRecord frees record (its type depends on
// the table); MakeDecodedSyncRecord fills both.
struct DecodedSyncRecord {
  char table[4] = "";
  int32_t id = 0;
  void* record = nullptr;
  void (*freeRecord)(void* record) = nullptr;

  DecodedSyncRecord() = default;
  DecodedSyncRecord(const DecodedSyncRecord&) = delete;
  DecodedSyncRecord& operator=(const DecodedSyncRecord&) = delete;
  ~DecodedSyncRecord() {
    if (record && freeRecord) freeRecord(record);
  }
};

template <typename Record>
DecodedSyncRecord* MakeDecodedSyncRecord(const char* table, int32_t id, const Record& record) {
  auto* decoded = new DecodedSyncRecord;
  for (int i = 0; i < 3 && table[i]; ++i) decoded->table[i] = table[i];
  decoded->id = id;
  decoded->record = new Record(record);
  decoded->freeRecord = [](void* r) { delete static_cast<Record*>(r); };
  return decoded;
}

// A request of the peer: "TIM", "TTM", "STR", "RDY" or "RDF".
struct ReceivedSyncRequest {
  char code[4] = "";
  int32_t eventId = -1;
  int32_t categoryId = -1;
  int32_t segmentId = -1;
  int channelIndex = 0;
};

// A received change text, decoded on the user-interface thread.
struct ReceivedSyncChange {
  char table[4] = "";
  std::string fields;
  char operation = 'U';
  int channelIndex = 0;  // the sync channel it came on
};

}  // namespace skx::dbsync
