// Writing rows of the report tables that have no record of their own (JPS,
// PJS, PPRF, POAC): a blank row is appended and its fields are set one by
// one by name. The report tables are the instance's own, so nothing goes to
// the peer.
#pragma once

#include <cstdint>

namespace skx::xbase {
class Table;
}

namespace skx::outputs {

class TableRow {
 public:
  // Appends a blank row; ok() is false when the table is not open or
  // refuses the append, and the setters then do nothing.
  explicit TableRow(xbase::Table* table);
  bool ok() const { return ok_; }

  void Id(const char* field, int32_t value);        // N(8) ids
  void Number(const char* field, int32_t value);    // other numbers
  void Letter(const char* field, char value);       // C(1)
  void Text(const char* field, const char* value);  // C(n), cut to the field

 private:
  xbase::Table* table_;
  bool ok_;
};

// The highest value of an id field plus one (1 for an empty table). It moves
// the table, so it is asked before the row is appended.
int32_t NextRowId(xbase::Table* table, const char* idField);

// Writes the appended rows of the table to disk.
void FlushTable(xbase::Table* table);

}  // namespace skx::outputs
