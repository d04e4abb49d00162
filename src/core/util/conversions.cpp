/*
 * Turns numbers and characters into text, and reads, splits and clamps them. The conversions that
 * return a C string store it in ConvResult and hand out a pointer into it, so a caller that needs
 * two results at once must copy the first before asking for the second. TextToInt, the splitting
 * functions, FormatText9 and AbsLong leave ConvResult alone.
 */
#include "core/util/conversions.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/os/cp1252.h"

namespace skx {

std::string ConvResult;

namespace {

constexpr size_t kFormatSize = 24;  // 23 characters

const char* SetConv(const char* text) {
  ConvResult = text;
  return ConvResult.c_str();
}

}  // namespace

const char* CharToText(char c) {
  ConvResult.assign(1, c);
  return ConvResult.c_str();
}

const char* IntToText(int32_t value, bool emptyForZero) {
  // The zero test comes before any formatting, so emptyForZero wins over the format in the
  // variants that take one.
  if (value == 0 && emptyForZero) return SetConv("");
  return SetConv(std::to_string(value).c_str());
}

const char* LongToText(int32_t value, bool emptyForZero) { return IntToText(value, emptyForZero); }

// The formats come from the program's own code, never from input.
const char* IntToTextFmt(int32_t value, const char* format, bool emptyForZero) {
  if (value == 0 && emptyForZero) return SetConv("");
  return FormatInt(value, format);
}

const char* FormatInt(int32_t value, const char* format) {
  char text[kFormatSize];
  // snprintf cuts longer output to 23 characters and still ends the text.
  std::snprintf(text, sizeof text, format, value);
  return SetConv(text);
}

const char* FloatToTextFmt(float value, const char* format, bool emptyForZero) {
  // Only an exact zero is caught: 0.001 with "%.2f" still gives "0.00".
  if (value == 0 && emptyForZero) return SetConv("");
  char text[kFormatSize];
  std::snprintf(text, sizeof text, format, static_cast<double>(value));
  return SetConv(text);
}

const char* FloatToText(float value, bool emptyForZero) {
  if (value == 0 && emptyForZero) return SetConv("");
  std::ostringstream out;
  // A large value turns to exponent form: 1234567 gives "1.23457e+06".
  out << value;
  return SetConv(out.str().c_str());
}

// The C library's conversion in the C locale: accented letters stay.
const char* UpperText(const char* text) {
  ConvResult = os::UpperAscii(text);
  return ConvResult.c_str();
}

// With c as '\0' the loop would match the terminator and run past the end of the text, hence the
// test of c first.
const char* StripLeadingChar(const char* text, char c) {
  while (c != '\0' && *text == c) ++text;
  return SetConv(text);
}

int32_t TextToInt(const char* text) {
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  // Either sign is consumed here, but only '-' sets negative.
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Once value has passed INT32_MAX, further digits are read but not added, so the int64 cannot
    // overflow. "99999999999" stops at 9999999999 and is then clamped to 2147483647.
    if (value <= INT32_MAX) value = value * 10 + (*p - '0');
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

std::vector<std::string_view> SplitTextViews(std::string_view text, std::string_view delimiter) {
  std::vector<std::string_view> pieces;
  if (delimiter.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  size_t start = 0;
  for (;;) {
    const size_t found = text.find(delimiter, start);
    if (found == std::string_view::npos) {
      // start is at most text.size(), so a text ending in the delimiter yields an empty last piece
      // and substr does not throw.
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, found - start));
    start = found + 1;  // the scan goes on one character after the delimiter's start
  }
}

std::vector<std::string_view> SplitTextViews(std::string_view text, char separator) {
  // The pieces point into text, not into separator, so text must outlive them while the local
  // separator need not.
  return SplitTextViews(text, std::string_view(&separator, 1));
}

void SplitText(const char* text, const char* delimiter, std::vector<std::string>& pieces) {
  for (std::string_view piece : SplitTextViews(text, delimiter)) pieces.emplace_back(piece);
}

void FormatText9(char target[9], const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(target, 9, format, args);
  va_end(args);
}

int32_t AbsLong(int32_t value) {
  if (value == INT32_MIN) return INT32_MAX;  // its absolute value has no int32
  return value < 0 ? -value : value;
}

}  // namespace skx
