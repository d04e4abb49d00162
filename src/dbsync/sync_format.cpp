#include "dbsync/sync_format.h"

#include <charconv>

namespace skx::dbsync {

namespace {

std::string Request(const char* code, int32_t a, int32_t b, int32_t c) {
  return std::string("R|") + code + "|" + std::to_string(a) + "|" + std::to_string(b) + "|" +
         std::to_string(c);
}

}  // namespace

std::string EncodeSyncChar(char value) {
  if (value == '\0') return std::string();
  if (value == SYNC_FRAME_START || value == SYNC_FRAME_END) return std::string(1, ' ');
  return std::string(1, value);
}

std::string EncodeDeleteSync(const char* table, int32_t id) {
  return std::string("D|") + table + "|" + std::to_string(id);
}

bool IsSyncFieldGiven(std::string_view piece) {
  return !(piece.size() == 1 && piece[0] == SYNC_UNCHANGED);
}

bool IsSyncFieldFilled(std::string_view piece) { return !piece.empty() && IsSyncFieldGiven(piece); }

std::string BuildSyncReadyRequest() { return Request("RDY", -1, -1, -1); }
std::string BuildSyncFinishedReply() { return Request("RDF", -1, -1, -1); }

std::string BuildStartListRequest(int32_t eventId, int32_t categoryId, int32_t segmentId) {
  return Request("STR", eventId, categoryId, segmentId);
}

std::string BuildTimeScheduleRequest(int32_t eventId, int32_t categoryId, int32_t segmentId) {
  return Request("TIM", eventId, categoryId, segmentId);
}

std::string BuildTimeScheduleEntriesRequest(int32_t eventId, int32_t categoryId,
                                            int32_t segmentId) {
  return Request("TTM", eventId, categoryId, segmentId);
}

bool ParseSyncNumber(std::string_view piece, int32_t* value) {
  if (piece.empty() || piece[0] == '+') return false;
  const char* end = piece.data() + piece.size();
  auto [stop, error] = std::from_chars(piece.data(), end, *value);
  return error == std::errc() && stop == end;
}

}  // namespace skx::dbsync
