/*
 * Builds and tests the small texts and pieces that the record writer, the record reader and the
 * channels share. Requests, deletes and receipts are plain concatenations without frame bytes,
 * which are added when a text is queued or sent. The parsers accept a number only when it uses up
 * the whole piece.
 */
#include "dbsync/sync_format.h"

#include <charconv>

namespace skx::dbsync {

namespace {

// A change of a table no instance keeps in step: a peer that does not know
// receipts drops it without a word.
constexpr std::string_view kReceiptPrefix = "U|ACK|";

std::string Request(const char* code, int32_t a, int32_t b, int32_t c) {
  return std::string("R|") + code + "|" + std::to_string(a) + "|" + std::to_string(b) + "|" +
         std::to_string(c);
}

}  // namespace

std::string EncodeSyncChar(char value) {
  if (value == '\0') return std::string();
  // A frame byte inside a text would disturb the receiver's cutting of the stream, so a blank goes
  // in its place.
  if (value == SYNC_FRAME_START || value == SYNC_FRAME_END) return std::string(1, ' ');
  return std::string(1, value);
}

std::string EncodeDeleteSync(const char* table, int32_t id) {
  return std::string("D|") + table + "|" + std::to_string(id);
}

bool IsSyncFieldGiven(std::string_view piece) {
  // An empty piece counts as given, which is how a text is cleared.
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

std::string BuildSyncReceipt(uint64_t count) {
  return std::string(kReceiptPrefix) + std::to_string(count);
}

bool ParseSyncReceipt(std::string_view text, uint64_t* count) {
  if (text.substr(0, kReceiptPrefix.size()) != kReceiptPrefix) return false;
  const std::string_view digits = text.substr(kReceiptPrefix.size());
  if (digits.empty() || digits[0] == '+' || digits[0] == '-') return false;
  const char* end = digits.data() + digits.size();
  // The number is stored before the end is tested: "U|ACK|12x" leaves 12 in count and still
  // returns false, so count may be used only on true.
  auto [stop, error] = std::from_chars(digits.data(), end, *count);
  return error == std::errc() && stop == end;
}

bool ParseSyncNumber(std::string_view piece, int32_t* value) {
  if (piece.empty() || piece[0] == '+') return false;
  const char* end = piece.data() + piece.size();
  // 2147483648 fails as out of range, and 12a because parsing stops at the letter.
  auto [stop, error] = std::from_chars(piece.data(), end, *value);
  return error == std::errc() && stop == end;
}

}  // namespace skx::dbsync
