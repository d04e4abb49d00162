// The fields of a record mapping, written out once: every mapped member's
// field name with its indexes filled in and where the member lies, in the
// mapping's order. A whole-record transfer runs through this list instead of
// writing each name again for every row, and looks the names up in a table's
// layout once per table object instead of once per row and field.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace skx::xbase {
class Table;
}

namespace skx::store {

struct MemberMap;
struct RecordMapping;

// Which transfers a mapped field takes part in.
enum class MappedFieldUse : uint8_t {
  Always,
  JudgesOutTable,  // the whole judges-out list in its one text field (table modes)
  JudgesOutXml,    // one number of that list as an attribute of its own (XML modes)
};

struct MappedField {
  const MemberMap* map;
  uint32_t offset;   // of the member in the record
  std::string name;  // empty for MappedFieldUse::JudgesOutTable
  MappedFieldUse use;
};

// The mapping's fields in transfer order. Built on the first call of each
// thread; the reference stays valid for the thread's life.
std::span<const MappedField> MappedFields(const RecordMapping& mapping);

// For each of MappedFields(mapping), the position of its field in the table's
// layout, -1 when the table has no such field (or none is looked up for it).
// Looked up again whenever the thread passes a different table object than
// the last time for this mapping, so a reopened table is never read with the
// positions of the one it replaced.
std::span<const int> MappedFieldPositions(const RecordMapping& mapping, const xbase::Table& table);

}  // namespace skx::store
