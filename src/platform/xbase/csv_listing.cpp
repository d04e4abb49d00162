/*
 * Lists a table as CSV text. WriteCsvListing writes the header line, then steps through the table
 * in record order and writes the row it stands on. Field names and values both pass through Quote,
 * so one quoting rule covers every line. The walk moves the table's current row and does not put
 * it back.
 */
#include "platform/xbase/csv_listing.h"

#include "platform/os/cp1252_text.h"
#include "platform/xbase/number_text.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::xbase {

namespace {

std::string Quote(std::string text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    // A quote is written twice inside the outer pair: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string FieldText(const Field& field) {
  switch (field.Type()) {
    case kNumericField:
    case kFloatField: {
      const std::string text = FormatNumber(field.Double(), 40, field.Decimals());
      const std::string_view digits = os::TrimLeft(text);
      return digits.empty() ? text : std::string(digits);
    }
    case kLogicalField:
      return field.Logical() ? "T" : "F";
    default:
      return std::string(os::TrimRight(field.Str()));
  }
}

}  // namespace

std::string CsvHeaderLine(const Table& table) {
  std::string line = "_RECNO,_DELETED";
  for (const FieldLayout& f : table.Layout().fields) line += "," + Quote(f.name);
  return line;
}

std::string CsvRowLine(Table& table) {
  std::string line = std::to_string(table.RecNo());
  line += table.Deleted() ? ",T" : ",F";
  for (int i = 0; i < table.FieldCount(); ++i) line += "," + Quote(FieldText(*table.FieldAt(i)));
  return line;
}

int WriteCsvListing(Table& table, std::ostream& out) {
  table.SelectTag(-1);
  out << CsvHeaderLine(table) << '\n';
  int r = table.Top();
  while (r == kOk && !table.Eof()) {
    out << CsvRowLine(table) << '\n';
    r = table.Skip(1);
  }
  // Running off the last row is the normal end, so kEof becomes kOk; other codes reach the caller.
  return r == kEof ? kOk : r;
}

}  // namespace skx::xbase
