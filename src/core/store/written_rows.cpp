#include "core/store/written_rows.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "core/store/field_transfer_table.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

// Beyond this many remembered bytes per table the memory is given back and
// rows are remembered afresh.
constexpr size_t kMaxRememberedBytes = 32u << 20;

struct WrittenRow {
  std::string row;
  std::string record;
  bool known = false;  // false: room made for the row, nothing remembered yet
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
  return written.known && written.row == table.Row() && written.record.size() == recordSize &&
         std::memcmp(written.record.data(), record, recordSize) == 0;
}

namespace {

// The entry of the current row, its memory made ready for a row and a
// record of these sizes (reused where the entry has it already).
WrittenRow& EntryOf(TableRows& rows, const xbase::Table& table, size_t recordSize) {
  auto found = rows.byRecno.find(table.RecNo());
  if (found == rows.byRecno.end()) {
    if (rows.bytes > kMaxRememberedBytes) {
      rows.byRecno.clear();
      rows.bytes = 0;
    }
    found = rows.byRecno.emplace(table.RecNo(), WrittenRow()).first;
  }
  WrittenRow& entry = found->second;
  rows.bytes -= entry.row.size() + entry.record.size();
  entry.row.resize(table.Row().size());
  entry.record.resize(recordSize);
  rows.bytes += entry.row.size() + entry.record.size();
  return entry;
}

}  // namespace

void RememberWrittenRow(RecordMapper mapper, const xbase::Table& table, const void* record,
                        size_t recordSize, bool remember) {
  if (table.Eof()) return;
  TableRows& rows = RowsOf(mapper, table);
  if (!remember) {
    auto found = rows.byRecno.find(table.RecNo());
    if (found != rows.byRecno.end()) found->second.known = false;
    return;
  }
  WrittenRow& written = EntryOf(rows, table, recordSize);
  written.row.assign(table.Row());
  written.record.assign(static_cast<const char*>(record), recordSize);
  written.known = true;
}

void RememberUnchangedRow(RecordMapper mapper, xbase::Table& table, const void* record,
                          size_t recordSize) {
  if (table.Eof()) return;
  const uint64_t reportsBefore = MissingFieldReports();
  std::string trial;
  {
    QuietMissingFields quiet;
    trial = table.TrialRow(
        [&] { (void)mapper(ACCESS_WRITE, const_cast<void*>(record), TransferHandle(&table)); });
  }
  // A table that lacks a field is written in full each time, so that each
  // write reports it.
  if (trial.empty() || MissingFieldReports() != reportsBefore || trial != table.Row()) return;
  RememberWrittenRow(mapper, table, record, recordSize, true);
}

void MakeRoomForWrittenRow(RecordMapper mapper, const xbase::Table& table, size_t recordSize) {
  if (table.Eof()) return;
  TableRows& rows = RowsOf(mapper, table);
  if (rows.byRecno.count(table.RecNo()) != 0) return;
  // The memory is touched now, where the row is read, rather than at its
  // first write.
  (void)EntryOf(rows, table, recordSize);
}

}  // namespace skx::store
