/*
 * Joins the values of a compound key without any separator and seeks the result under a tag. Both
 * seek functions pack their parts into arrays and hand them to one helper, differing only in the
 * number of parts and the key limit. The "=" arguments are ignored.
 */
#include "core/store/tag_seek.h"

#include <string>

#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

int32_t SeekParts(xbase::Table* table, const char* tag, const char* const fields[],
                  const char* const values[], int parts, size_t limit) {
  if (table == nullptr || tag == nullptr || table->FindTag(tag) < 0) return -1;
  table->SelectTag(tag);
  std::string key;
  // A null field name ends the key, while a null value adds nothing and lets later parts move up:
  // "AB", null, "C" seeks "ABC".
  for (int i = 0; i < parts && fields[i] != nullptr; ++i) {
    if (values[i] != nullptr) key += values[i];
  }
  // Through SeekByTagKey3, a 70-character key is cut to its first 63.
  if (key.size() > limit) key.resize(limit);
  return table->Seek(key);
}

}  // namespace

int32_t SelectTag(xbase::Table* table, const char* tag) {
  if (table == nullptr || tag == nullptr) return -1;
  return table->SelectTag(std::string(tag)) == xbase::kOk ? 0 : -1;
}

int32_t SeekByTagKey(xbase::Table* table, const char* tag, const char* field1, const char*,
                     const char* value1, const char* field2, const char*, const char* value2) {
  const char* fields[] = {field1, field2};
  const char* values[] = {value1, value2};
  return SeekParts(table, tag, fields, values, 2, 128);
}

int32_t SeekByTagKey3(xbase::Table* table, const char* tag, const char* field1, const char*,
                      const char* value1, const char* field2, const char*, const char* value2,
                      const char* field3, const char*, const char* value3) {
  const char* fields[] = {field1, field2, field3};
  const char* values[] = {value1, value2, value3};
  return SeekParts(table, tag, fields, values, 3, 63);
}

}  // namespace skx::store
