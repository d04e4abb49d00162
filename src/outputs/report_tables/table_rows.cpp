/*
 * Gives the report fillers their row steps: take an id, append a row, set its fields, flush the
 * table. A TableRow remembers whether its append worked, and each setter checks that before it
 * writes.
 */
#include "outputs/report_tables/table_rows.h"

#include "core/log/log.h"
#include "core/store/field_transfer.h"
#include "core/store/last_ids.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::outputs {

namespace {

// A plain char pointer does not tell its size, so this one is passed for each text.
constexpr size_t kTextSize = 256;

}  // namespace

TableRow::TableRow(xbase::Table* table)
    : table_(table), ok_(table != nullptr && table->AppendBlank() == xbase::kOk) {}

// The type letter must match the variable behind the pointer: 'L' and '0' go with an int32_t, 'C'
// with a single char.
void TableRow::Id(const char* field, int32_t value) {
  if (ok_) store::TransferField(&value, 'L', store::ACCESS_WRITE, table_, field, 0);
}

void TableRow::Number(const char* field, int32_t value) {
  if (ok_) store::TransferField(&value, '0', store::ACCESS_WRITE, table_, field, 0);
}

void TableRow::Letter(const char* field, char value) {
  if (ok_) store::TransferField(&value, 'C', store::ACCESS_WRITE, table_, field, 0);
}

void TableRow::Text(const char* field, const char* value) {
  if (ok_)
    store::TransferField(const_cast<char*>(value), 'S', store::ACCESS_WRITE, table_, field,
                         kTextSize);
}

int32_t NextRowId(xbase::Table* table, const char* idField) {
  const int32_t last = store::LastId(table, idField);
  // A last id of 41 gives 42; zero or less gives 1.
  return last > 0 ? last + 1 : 1;
}

void FlushTable(xbase::Table* table) {
  // Null is accepted, so fillers can call this without checking their table.
  if (table == nullptr) return;
  if (const int result = table->Flush(); result != xbase::kOk)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Error: Unable to write %s (%s)",
               table->Name().c_str(), xbase::ResultText(result));
}

}  // namespace skx::outputs
