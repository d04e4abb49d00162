/*
 * Turns a record write or delete into one line of text and passes it to a queue, both steps going
 * through three replaceable function pointers. The built-in versions walk the table's record
 * mapping to encode the members and hold the texts in a bounded list under a mutex, which
 * TakeQueuedSyncTexts empties. The pointers themselves have no lock, so SetSyncLink has to run
 * before other threads queue anything.
 */
#include "core/store/sync_link.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

#include "core/log/log.h"
#include "core/store/record_mappings.h"

namespace skx::store {

namespace {

// A field that equals the stored row's travels as this byte.
constexpr char kUnchanged = 0x06;

constexpr size_t kStandInQueueLimit = 10000;
std::mutex queueMutex;
std::deque<std::string> standInQueue;

// MemberEqual compares this many bytes, so the sizes must match the widths MemberValue reads.
// Codes not listed are text and take the mapped capacity.
size_t MemberSize(const MemberMap& map) {
  switch (map.code) {
    case '0':
    case 'L':
    case 'T':
      return 4;
    case 'I':
    case '1':
    case '2':
      return 2;
    case 'C':
      return 1;
    case 'D':
      return 8;
    default:
      return map.capacity;
  }
}

// memcpy reads the numbers because a member inside the raw record need not be aligned for its
// type. Text stops at the first zero byte or at the capacity, so a completely filled buffer needs
// no terminator.
std::string MemberValue(const MemberMap& map, const char* member) {
  switch (map.code) {
    case '0':
    case 'L':
    case 'T': {
      int32_t value;
      std::memcpy(&value, member, sizeof(value));
      return std::to_string(value);
    }
    case 'I':
    case '1':
    case '2': {
      int16_t value;
      std::memcpy(&value, member, sizeof(value));
      return std::to_string(value);
    }
    case 'C':
      return *member == '\0' ? std::string() : std::string(1, *member);
    case 'D': {
      double value;
      std::memcpy(&value, member, sizeof(value));
      char text[32];
      // %g gives at most six significant digits and drops trailing zeros: 12.50 becomes 12.5.
      std::snprintf(text, sizeof(text), "%g", value);
      return text;
    }
    default:
      return std::string(member, strnlen(member, map.capacity));
  }
}

// Text is compared up to its zero byte, so bytes left behind it by a longer earlier value do not
// count as a change.
bool MemberEqual(const MemberMap& map, const char* a, const char* b) {
  if (map.code == 'S' || map.code == 'M') {
    size_t la = strnlen(a, map.capacity);
    return la == strnlen(b, map.capacity) && std::memcmp(a, b, la) == 0;
  }
  return std::memcmp(a, b, MemberSize(map)) == 0;
}

// Every mapped member in mapping order, each as its value or as the
// unchanged marker.
std::string StandInEncodeChange(const char* code, const void* newRecord, const void* oldRecord,
                                int sendAll) {
  std::string text = "U|";
  text += code;
  const RecordMapping* mapping = FindRecordMapping(code);
  if (mapping == nullptr) return text;
  const char* now = static_cast<const char*>(newRecord);
  const char* before = static_cast<const char*>(oldRecord);
  for (const MemberMap& map : mapping->Maps()) {
    // A stored count of 0 still runs once, so a plain member gives one field, while a 3 by 2 array
    // gives six.
    int firstCount = map.dims[0].stored > 0 ? map.dims[0].stored : 1;
    int secondCount = map.dims[1].stored > 0 ? map.dims[1].stored : 1;
    for (int i = 0; i < firstCount; ++i) {
      for (int k = 0; k < secondCount; ++k) {
        size_t offset = MapElementOffset(map, i, k);
        text += '|';
        if (sendAll == 0 && before != nullptr && MemberEqual(map, now + offset, before + offset)) {
          text += kUnchanged;
        } else {
          text += MemberValue(map, now + offset);
        }
      }
    }
  }
  return text;
}

std::string StandInEncodeDelete(const char* code, int32_t id) {
  return std::string("D|") + code + "|" + std::to_string(id);
}

void StandInQueue(const char* text, int target, int force) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_DEBUG, 0, "Sync queue (target %d, force %d): %.60s", target,
             force, text);
  std::lock_guard<std::mutex> lock(queueMutex);
  // Nobody sends these texts while the stand-in is in place; keep the
  // newest ones only, so a long run does not grow without end.
  if (standInQueue.size() >= kStandInQueueLimit) standInQueue.pop_front();
  standInQueue.emplace_back(text);
}

SyncLink link = {StandInEncodeChange, StandInEncodeDelete, StandInQueue};

}  // namespace

void SetSyncLink(const SyncLink& replacement) {
  link.encodeChange =
      replacement.encodeChange != nullptr ? replacement.encodeChange : StandInEncodeChange;
  link.encodeDelete =
      replacement.encodeDelete != nullptr ? replacement.encodeDelete : StandInEncodeDelete;
  link.queue = replacement.queue != nullptr ? replacement.queue : StandInQueue;
}

void QueueChangeRecord(const char* code, const void* newRecord, const void* oldRecord) {
  std::string text = link.encodeChange(code, newRecord, oldRecord, 0);
  link.queue(text.c_str(), SYNC_TARGET_BOTH, 0);
}

void QueueDeleteRecord(const char* code, int32_t id) {
  std::string text = link.encodeDelete(code, id);
  link.queue(text.c_str(), SYNC_TARGET_BOTH, 0);
}

std::vector<std::string> TakeQueuedSyncTexts() {
  // Copying and clearing under one lock means a text queued meanwhile waits for the next call
  // instead of being lost.
  std::lock_guard<std::mutex> lock(queueMutex);
  std::vector<std::string> texts(standInQueue.begin(), standInQueue.end());
  standInQueue.clear();
  return texts;
}

}  // namespace skx::store
