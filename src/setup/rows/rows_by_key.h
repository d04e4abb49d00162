// Rows of a table read into a list first, so that callers may write rows by
// id while they work through them: the rows that share the value of a
// numeric index tag (the members of a team entry, the entries of a person),
// or every row in a tag's order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/store/field_transfer.h"
#include "core/store/tag_seek.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::setup {

// Every row whose tag value is key, in the tag's order, at most limit rows,
// each read with the table's accessor into a cleared record. 0, or -1 when
// the table is not open or has no such tag (the list is then empty).
template <typename Record>
int ReadRowsByNumber(xbase::Table* table, const char* tag, int32_t Record::*keyMember, int32_t key,
                     int32_t (*access)(int32_t, char, Record*), std::vector<Record>& rows,
                     size_t limit = SIZE_MAX) {
  rows.clear();
  if (table == nullptr || store::SelectTag(table, tag) < 0) return -1;
  if (table->SeekNumber(key) != xbase::kOk) return 0;
  while (rows.size() < limit && !table->Eof()) {
    Record row{};
    access(-1, store::ACCESS_READ, &row);
    if (row.*keyMember != key) break;
    rows.push_back(row);
    table->Skip(1);
  }
  return 0;
}

// Every row of the table in the tag's order, each read with the table's
// accessor. 0, or -1 when the table is not open or has no such tag.
template <typename Record>
int ReadAllRows(xbase::Table* table, const char* tag, int32_t (*access)(int32_t, char, Record*),
                std::vector<Record>& rows) {
  rows.clear();
  if (table == nullptr || store::SelectTag(table, tag) < 0) return -1;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    rows.emplace_back();
    access(-1, store::ACCESS_READ, &rows.back());
  }
  return 0;
}

}  // namespace skx::setup
