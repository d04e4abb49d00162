// The fields of one "|"-separated line of the person import.
#pragma once

#include <string>
#include <string_view>

namespace skx::setup {

struct TextFields {
  std::string line;
  size_t next = 0;  // where the next field begins; npos after the last
  int counter = 0;  // fields read so far, the blanks after the end included
};

// The line's text up to its first "|"; the line is kept in fields.
std::string FirstTextField(TextFields& fields, std::string_view line);

// The next field, up to the next "|"; a single blank " " after the last one.
std::string NextTextField(TextFields& fields);

// The number of fields of a line: one more than its separators.
int CountTextFields(std::string_view line);

}  // namespace skx::setup
