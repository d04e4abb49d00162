/*
 * Reads and writes one field as a fixed slice of the table's row buffer. Each access looks up the
 * layout through the table, then cuts the row at its offset and length. Text writes are checked
 * and brought to full width before the row is requested, and the other setters go through Assign
 * or AssignDouble.
 */
#include "platform/xbase/field.h"

#include "platform/xbase/date_text.h"
#include "platform/xbase/number_text.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::xbase {

namespace {

bool IsNumeric(char type) { return type == kNumericField || type == kFloatField; }

}  // namespace

const FieldLayout& Field::Layout() const {
  return table_->layout_.fields[static_cast<size_t>(index_)];
}

std::string Field::Str() const {
  const FieldLayout& f = Layout();
  return table_->row_.substr(static_cast<size_t>(f.offset), static_cast<size_t>(f.length));
}

char Field::Char() const { return table_->row_[static_cast<size_t>(Layout().offset)]; }

int32_t Field::Int() const {
  const FieldLayout& f = Layout();
  // The view keeps the parse inside this field without copying the row; digits of the next field
  // are never read.
  return LeadingInt(std::string_view(table_->row_)
                        .substr(static_cast<size_t>(f.offset), static_cast<size_t>(f.length)));
}

double Field::Double() const {
  const FieldLayout& f = Layout();
  return LeadingNumber(std::string_view(table_->row_)
                           .substr(static_cast<size_t>(f.offset), static_cast<size_t>(f.length)));
}

bool Field::Logical() const {
  char c = Char();
  return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

// Builds the complete new value first and asks for the row last, so a refused text returns
// kBadValue with the row untouched.
int Field::Assign(std::string_view text) {
  const FieldLayout& f = Layout();
  std::string value;
  switch (f.type) {
    case kDateField:
      if (IsBlankText(text)) {
        value.assign(8, ' ');
      } else if (IsValidDateText(text)) {
        value.assign(text);
      } else {
        return kBadValue;
      }
      break;
    case kLogicalField:
      if (IsBlankText(text)) {
        value = " ";
      } else if (text.size() == 1 &&
                 std::string_view("TtYy").find(text[0]) != std::string_view::npos) {
        // Either spelling is stored in one form: "y" becomes "T" and "n" becomes "F".
        value = "T";
      } else if (text.size() == 1 &&
                 std::string_view("FfNn").find(text[0]) != std::string_view::npos) {
        value = "F";
      } else {
        return kBadValue;
      }
      break;
    case kNumericField:
    case kFloatField: {
      if (IsBlankText(text)) {
        value.assign(static_cast<size_t>(f.length), ' ');
        break;
      }
      double number = 0.0;
      if (!ParseNumber(text, &number)) return kBadValue;
      // With length 8 and 2 decimals, "3.5" becomes four blanks and "3.50".
      value = FormatNumber(number, f.length, f.decimals);
      break;
    }
    default:
      value.assign(text.substr(0, static_cast<size_t>(f.length)));
      break;
  }
  std::string* row = table_->MutableRow();
  if (!row) return kNoRow;
  // Pads short texts; the replacement must be exactly f.length bytes, or every later field in the
  // row would shift.
  value.resize(static_cast<size_t>(f.length), ' ');
  row->replace(static_cast<size_t>(f.offset), static_cast<size_t>(f.length), value);
  return kOk;
}

int Field::AssignChar(char c) { return Assign(std::string_view(&c, 1)); }

int Field::AssignInt(int32_t value) { return AssignDouble(static_cast<double>(value)); }

int Field::AssignDouble(double value) {
  const FieldLayout& f = Layout();
  if (f.type == kDateField || f.type == kLogicalField) return kBadValue;
  // Non-numeric fields that get this far take a whole number, so 2.5 is written as 3.
  int decimals = IsNumeric(f.type) ? f.decimals : 0;
  std::string* row = table_->MutableRow();
  if (!row) return kNoRow;
  row->replace(static_cast<size_t>(f.offset), static_cast<size_t>(f.length),
               FormatNumber(value, f.length, decimals));
  return kOk;
}

int Field::AssignLogical(bool value) {
  // Checked here because Assign would store "T" as plain text in a character field.
  if (Layout().type != kLogicalField) return kBadValue;
  return Assign(value ? "T" : "F");
}

}  // namespace skx::xbase
