/*
 * Splits a line at its separators, one field per call. FirstTextField must come first, as it
 * stores the line and resets the position that NextTextField moves on.
 */
#include "setup/text_files/text_fields.h"

#include <algorithm>

namespace skx::setup {

std::string FirstTextField(TextFields& fields, std::string_view line) {
  fields.line.assign(line);
  fields.next = 0;
  fields.counter = 0;
  return NextTextField(fields);
}

std::string NextTextField(TextFields& fields) {
  ++fields.counter;
  if (fields.next == std::string::npos) return " ";
  const size_t end = fields.line.find('|', fields.next);
  std::string field = fields.line.substr(
      fields.next, end == std::string::npos ? std::string::npos : end - fields.next);
  // "a||b" gives "a", "" and "b", then " " on further calls.
  fields.next = end == std::string::npos ? std::string::npos : end + 1;
  return field;
}

int CountTextFields(std::string_view line) {
  return 1 + static_cast<int>(std::count(line.begin(), line.end(), '|'));
}

}  // namespace skx::setup
