// What the list messages share in reading the tables: whole tables in the
// order of a tag, persons by id, and the status letters of persons that
// decide whether and how a person, couple or team is sent.
#pragma once

#include <cstdint>
#include <vector>

#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/store/tag_seek.h"
#include "platform/xbase/table.h"

namespace skx::feeds {

// Every row of the table in the order of the tag, read before any of them is
// written out (the writers move the tables' rows); false when the tag is
// missing.
template <typename Record>
bool ReadAllRows(xbase::Table* table, const char* tag, int32_t (*access)(int32_t, char, Record*),
                 std::vector<Record>* rows) {
  if (table == nullptr || store::SelectTag(table, tag) != 0) return false;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    Record row{};
    if (access(-1, store::ACCESS_READ, &row) == 0) rows->push_back(row);
  }
  return true;
}

// The person of that id as the accessor leaves it (placeholder names when
// there is none).
store::PctRecord PersonOf(int32_t id);

// The message type's forcing: every person new ("AN") or changed ("AU"),
// in this record only.
void ApplyForcedStatus(store::PctRecord& person, int forceNew, int forceChanged);

// "N" for a new person, "U" for a changed one, "D" for a deleted one, else "".
const char* ModificationIndicatorOf(char status);

}  // namespace skx::feeds
