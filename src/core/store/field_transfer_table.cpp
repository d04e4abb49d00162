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

// The field's text without trailing blanks, cut to the member, read in place
// from the current row.
void ReadText(const xbase::Table& table, const xbase::Field& field, char* member, size_t capacity) {
  if (capacity == 0) return;
  const xbase::FieldLayout& layout = field.Layout();
  std::string_view text = os::TrimRight(
      std::string_view(table.Row())
          .substr(static_cast<size_t>(layout.offset), static_cast<size_t>(layout.length)));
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
