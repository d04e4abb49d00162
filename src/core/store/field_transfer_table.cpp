#include "core/store/field_transfer_table.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/store/time_text.h"
#include "platform/os/cp1252_text.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

constexpr char kBlankCode = ' ';

// Numbers of a field with decimals: the field's value times the scale,
// truncated toward zero.
int16_t Scaled(double value, double scale) {
  return static_cast<int16_t>(std::trunc(value * scale));
}

// Hundredths get a nudge away from zero first, so that 1.15 stored as text
// does not read as 114.
int16_t Hundredths(double value) {
  double scaled = value * 100.0 + (value > -0.001 ? 0.1 : -0.1);
  return static_cast<int16_t>(std::trunc(scaled));
}

// The field's bytes in the current row, read in place.
std::string_view FieldBytes(const xbase::Table& table, const xbase::Field& field) {
  const xbase::FieldLayout& layout = field.Layout();
  return std::string_view(table.Row())
      .substr(static_cast<size_t>(layout.offset), static_cast<size_t>(layout.length));
}

// The hundredths of a number stored the usual way, right aligned with at most
// two decimals (" 1.50", "-12.5", "7"), counted exactly: the same as
// Hundredths of its value, without converting the text to a double. False for
// any other text and for values beyond the member, which take that way.
bool PlainHundredths(std::string_view text, int16_t* hundredths) {
  constexpr int32_t kLargest = 32767;
  size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  const bool negative = at < text.size() && text[at] == '-';
  if (negative) ++at;
  int32_t whole = 0;
  size_t digits = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
    whole = whole * 10 + (text[at] - '0');
    if (whole > kLargest) return false;
  }
  if (digits == 0) return false;
  int32_t fraction = 0;
  size_t decimals = 0;
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++decimals) {
      if (decimals == 2) return false;
      fraction = fraction * 10 + (text[at] - '0');
    }
    if (decimals == 1) fraction *= 10;
  }
  if (at != text.size()) return false;
  const int32_t value = whole * 100 + fraction;
  if (value > kLargest) return false;
  *hundredths = static_cast<int16_t>(negative ? -value : value);
  return true;
}

// The field's text without trailing blanks, cut to the member.
void ReadText(const xbase::Table& table, const xbase::Field& field, char* member, size_t capacity) {
  if (capacity == 0) return;
  std::string_view text = os::TrimRight(FieldBytes(table, field));
  if (text.size() > capacity - 1) text = text.substr(0, capacity - 1);
  std::memcpy(member, text.data(), text.size());
  member[text.size()] = '\0';
}

// A text member is read up to its terminating zero, never past its capacity.
std::string MemberText(const char* member, size_t capacity) {
  return std::string(member, strnlen(member, capacity));
}

}  // namespace

int32_t TransferTableField(void* member, char code, bool write, xbase::Table& table,
                           const char* name, size_t capacity) {
  return TransferTableFieldAt(member, code, write, table, table.Layout().FindField(name), name,
                              capacity);
}

int32_t TransferTableFieldAt(void* member, char code, bool write, xbase::Table& table, int position,
                             const char* name, size_t capacity) {
  xbase::Field* field = table.FieldAt(position);
  if (field == nullptr) {
    ReportMissingField(name);
    return -1;
  }
  switch (code) {
    case '0':
    case 'L': {
      auto* value = static_cast<int32_t*>(member);
      if (write) {
        field->AssignInt(*value);
      } else {
        *value = field->Int();
      }
      break;
    }
    case 'I': {
      auto* value = static_cast<int16_t*>(member);
      bool decimals = field->Type() != xbase::kCharacterField && field->Decimals() > 0;
      if (write) {
        if (decimals) {
          field->AssignDouble(*value / 10.0);
        } else {
          field->AssignInt(*value);
        }
      } else {
        *value = decimals ? Scaled(field->Double(), 10.0) : static_cast<int16_t>(field->Int());
      }
      break;
    }
    case '1': {
      auto* value = static_cast<int16_t*>(member);
      if (write) {
        field->AssignDouble(*value / 10.0);
      } else {
        *value = Scaled(field->Double(), 10.0);
      }
      break;
    }
    case '2': {
      auto* value = static_cast<int16_t*>(member);
      if (write) {
        field->AssignDouble(*value / 100.0);
      } else {
        if (!PlainHundredths(FieldBytes(table, *field), value))
          *value = Hundredths(field->Double());
      }
      break;
    }
    case 'C': {
      // "No character" is a blank in the file, as every xBase program keeps
      // it, and 0 in the member; a NUL byte that older files hold reads as 0
      // too.
      auto* value = static_cast<char*>(member);
      if (write) {
        field->AssignChar(*value == '\0' ? kBlankCode : *value);
      } else {
        const char stored = field->Char();
        *value = stored == kBlankCode ? '\0' : stored;
      }
      break;
    }
    case 'D': {
      auto* value = static_cast<double*>(member);
      if (write) {
        field->AssignDouble(*value);
      } else {
        *value = field->Double();
      }
      break;
    }
    case 'S':
    case 'M': {  // no table of the program has a memo field: a memo code reads the text
      auto* text = static_cast<char*>(member);
      if (write) {
        field->Assign(MemberText(text, capacity));
      } else {
        ReadText(table, *field, text, capacity);
      }
      break;
    }
    case 'T': {
      auto* seconds = static_cast<int32_t*>(member);
      if (write) {
        field->Assign(TimeText(*seconds));
      } else {
        *seconds = TimeSeconds(field->Str().c_str());
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

}  // namespace skx::store
