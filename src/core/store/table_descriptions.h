// Field and tag lists from which every table of the data folder is created and
// rebuilt. The lists are plain data; the storage kit turns them into files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace skx::store {

// Bytes of a field name, the terminating zero included.
inline constexpr size_t kFieldNameCapacity = 11;

// One field of a table. Every field may not be null.
struct FieldDescription {
  char name[kFieldNameCapacity];  // at most 10 characters
  char type;                      // 'C' character, 'N' numeric, 'D' date
  uint16_t length;
  uint8_t decimals;
};

// The storage kit's flag value that makes a tag refuse a second row with an equal key.
inline constexpr int kUniqueTag = 20;

// One tag of a table's compound index.
struct TagDescription {
  const char* name;    // at most 10 characters
  const char* key;     // key expression, leading blanks included
  const char* filter;  // filter expression; empty for none
  int unique;          // 0 or kUniqueTag
  int descending;      // always 0
};

struct TableDescription {
  const char* code;  // table code, also the file name without extension
  const FieldDescription* fields;
  size_t fieldCount;
  const TagDescription* tags;
  size_t tagCount;

  std::span<const FieldDescription> Fields() const { return {fields, fieldCount}; }
  std::span<const TagDescription> Tags() const { return {tags, tagCount}; }
};

// All 41 table descriptions.
std::span<const TableDescription> TableDescriptions();

// The description of the table with this code ("PRF"), or null.
const TableDescription* FindTableDescription(const char* code);

// The field of that name in the table's description, or null.
const FieldDescription* FindFieldDescription(const TableDescription& table, const char* name);

// Length of one row in the file: the deletion flag plus every field.
size_t RecordLength(const TableDescription& table);

}  // namespace skx::store
