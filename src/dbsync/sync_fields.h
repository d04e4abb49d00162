// The fields of a synchronised table as data: where each field's value sits
// in the table's record, how it is written as text and how many list items
// it has. One generic writer and one generic reader serve all 21 tables, so
// the writer and the reader of a table cannot disagree on order or count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skx::dbsync {

enum class SyncKind : uint8_t {
  Long,         // int32 member, decimal
  Short,        // int16 member, decimal
  Char,         // one character; empty for 0; an empty piece keeps the value
  Text,         // zero-terminated text of at most `width` characters
  CharAsText,   // one character member that travels as a text (an empty piece clears it)
  ByteNumber,   // one byte of a text member as its signed character code
  AbsentLong,   // a number of the format that this record has no member for
  AbsentShort,  // as AbsentLong, 16 bits
  AbsentChar,   // a character of the format that this record has no member for
};

struct SyncField {
  SyncKind kind;
  uint32_t offset;  // of the first item in the record
  uint16_t count;   // 1 for a single field, else the list's items
  uint16_t stride;  // bytes from one item to the next
  uint16_t width;   // Text: characters the field may hold
  const char* name;
};

struct SyncTable {
  const char* code;
  size_t recordSize;
  std::span<const SyncField> fields;
  // The receiver's own row with the id into the record: true when found.
  // A record the accessor fills for a missing row keeps what it filled.
  bool (*readLocal)(int32_t id, void* record);
};

// Writer: "U|", the code, "|", the id and every field, each value written
// when sendAll is set or it differs from the old record's, else the
// unchanged mark. A text holding a character that would break the field
// order (a separator, a frame byte) travels with a blank in its place; the
// replacement is logged once per field.
std::string EncodeSyncRecord(const SyncTable& table, const void* newRecord, const void* oldRecord,
                             bool sendAll);

// What a reader made of a received field text.
enum class SyncDecode {
  Update,   // the record holds the receiver's row with the given fields
  Insert,   // no row had the id: the record holds the given fields over zeros
  Delete,   // only the record's id is set
  Ignored,  // an empty id: the record stays zero
  Refused,  // wrong field or item count, or a number that is none; logged
};

// Reader: clears the record, reads the id, for "D" stops there; else reads
// the receiver's own row and lays the given fields over it. A text whose
// field or item count does not fit the table is refused whole.
SyncDecode DecodeSyncRecord(const SyncTable& table, std::string_view fields, void* record,
                            char operation);

}  // namespace skx::dbsync
