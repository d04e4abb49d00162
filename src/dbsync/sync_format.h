// The texts that travel between two synchronised instances: the frame bytes,
// the separators, the mark of an unchanged field, the delete text, the five
// request texts and the small tests the readers apply to a received piece.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace skx::dbsync {

inline constexpr char SYNC_FRAME_START = 0x02;
inline constexpr char SYNC_FRAME_END = 0x03;
// A whole field, or one list item, that the writer found unchanged.
inline constexpr char SYNC_UNCHANGED = 0x06;
inline constexpr char SYNC_FIELD_SEPARATOR = '|';
inline constexpr char SYNC_ITEM_SEPARATOR = ',';

// Channel numbers: 0 is [DBSync1], 1 is [DBSync2]; as a target 2 is both.
inline constexpr int SYNC_CHANNELS = 2;
inline constexpr int SYNC_TARGET_BOTH = 2;

// A char member as its field: the character, a blank for the frame bytes,
// nothing for 0.
std::string EncodeSyncChar(char value);
// "D|", the table code, "|" and the id in decimal.
std::string EncodeDeleteSync(const char* table, int32_t id);

// True unless the piece is exactly the unchanged mark.
bool IsSyncFieldGiven(std::string_view piece);
// True when the piece is neither the unchanged mark nor empty.
bool IsSyncFieldFilled(std::string_view piece);

// "R|RDY|-1|-1|-1" and "R|RDF|-1|-1|-1".
std::string BuildSyncReadyRequest();
std::string BuildSyncFinishedReply();
// "R|STR|", "R|TIM|" and "R|TTM|" with the event, category and segment ids.
std::string BuildStartListRequest(int32_t eventId, int32_t categoryId, int32_t segmentId);
std::string BuildTimeScheduleRequest(int32_t eventId, int32_t categoryId, int32_t segmentId);
std::string BuildTimeScheduleEntriesRequest(int32_t eventId, int32_t categoryId, int32_t segmentId);

// The receipt a receiver writes back on a connection: it holds the first
// `count` texts that came on it. Parsing gives false for any other text.
std::string BuildSyncReceipt(uint64_t count);
[[nodiscard]] bool ParseSyncReceipt(std::string_view text, uint64_t* count);

// A decimal number of the format ("-" for negative values, digits only) that
// fits 32 bits; false for anything else.
[[nodiscard]] bool ParseSyncNumber(std::string_view piece, int32_t* value);

}  // namespace skx::dbsync
