// The table side of TransferField: one member to or from a field of the
// table's current row.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skx::xbase {
class Table;
}

namespace skx::store {

// Logs the missing field and calls the missing-field hook.
void ReportMissingField(const char* name);
// How many missing fields the calling thread has reported so far.
uint64_t MissingFieldReports();

// While one lives, the calling thread's missing fields are counted but
// neither logged nor handed to the hook: a trial write that is thrown away
// reports nothing of its own.
class QuietMissingFields {
 public:
  QuietMissingFields();
  ~QuietMissingFields();
  QuietMissingFields(const QuietMissingFields&) = delete;
  QuietMissingFields& operator=(const QuietMissingFields&) = delete;
};

// write false: field into member; true: member into field. -1 when the table
// has no such field (reported), else 0.
int32_t TransferTableField(void* member, char code, bool write, xbase::Table& table,
                           const char* name, size_t capacity);

// The same for a field whose position in the table's layout the caller has
// looked up (-1 when the table has no such field; name is then reported).
int32_t TransferTableFieldAt(void* member, char code, bool write, xbase::Table& table, int position,
                             const char* name, size_t capacity);

}  // namespace skx::store
