#include "core/store/written_rows.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/xbase/table.h"

namespace skx::store {

namespace {

// Beyond this many remembered bytes per table the memory is given back and
// rows are remembered afresh.
constexpr size_t kMaxRememberedBytes = 32u << 20;

struct WrittenRow {
  std::string row;
  std::string record;
};

struct TableRows {
  uint64_t tableSerial = 0;  // the table object the fields were compared for
  std::string fields;        // names, types, places and sizes of the table's fields
  std::unordered_map<int32_t, WrittenRow> byRecno;
  size_t bytes = 0;
};

std::string FieldsOf(const xbase::Table& table) {
  std::string text;
  for (const xbase::FieldLayout& field : table.Layout().fields) {
    text += field.name;
    text += ':';
    text += field.type;
    text += std::to_string(field.offset) + ',' + std::to_string(field.length) + ',' +
            std::to_string(field.decimals) + ';';
  }
  return text;
}

// The rows this thread wrote through the mapper, dropped when the table has
// other fields than the one they were written to.
TableRows& RowsOf(RecordMapper mapper, const xbase::Table& table) {
  thread_local std::unordered_map<RecordMapper, TableRows> byMapper;
  TableRows& rows = byMapper[mapper];
  if (rows.tableSerial != table.Serial()) {
    std::string fields = FieldsOf(table);
    if (fields != rows.fields) {
      rows.byRecno.clear();
      rows.bytes = 0;
      rows.fields = std::move(fields);
    }
    rows.tableSerial = table.Serial();
  }
  return rows;
}

}  // namespace

bool WriteWouldChangeNothing(RecordMapper mapper, const xbase::Table& table, const void* record,
                             size_t recordSize) {
  if (table.Eof()) return false;
  TableRows& rows = RowsOf(mapper, table);
  auto found = rows.byRecno.find(table.RecNo());
  if (found == rows.byRecno.end()) return false;
  const WrittenRow& written = found->second;
  return written.row == table.Row() && written.record.size() == recordSize &&
         std::memcmp(written.record.data(), record, recordSize) == 0;
}

void RememberWrittenRow(RecordMapper mapper, const xbase::Table& table, const void* record,
                        size_t recordSize, bool remember) {
  if (table.Eof()) return;
  TableRows& rows = RowsOf(mapper, table);
  auto found = rows.byRecno.find(table.RecNo());
  if (found != rows.byRecno.end()) {
    rows.bytes -= found->second.row.size() + found->second.record.size();
    rows.byRecno.erase(found);
  }
  if (!remember) return;
  if (rows.bytes > kMaxRememberedBytes) {
    rows.byRecno.clear();
    rows.bytes = 0;
  }
  WrittenRow& written = rows.byRecno[table.RecNo()];
  written.row = table.Row();
  written.record.assign(static_cast<const char*>(record), recordSize);
  rows.bytes += written.row.size() + written.record.size();
}

}  // namespace skx::store
