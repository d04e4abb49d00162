#include "platform/xbase/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace skx::xbase {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at the start of text (after blanks were skipped):
// sign, digits, point, digits. 0 when there is no digit.
size_t NumberSpan(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    ++i;
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
      ++digits;
    }
  }
  return digits == 0 ? 0 : i;
}

double ToDouble(std::string_view number) {
  char buf[64];
  std::string copy;
  const char* p;
  if (number.size() < sizeof buf) {
    number.copy(buf, number.size());
    buf[number.size()] = '\0';
    p = buf;
  } else {
    copy.assign(number);
    p = copy.c_str();
  }
  return std::strtod(p, nullptr);
}

// Most values have at most `decimals` decimals (whole numbers, amounts with
// two decimals): scaled by 10^decimals they sit on a whole number, off only
// by the binary form's error. Below 10^14 the 15 significant digits reach
// past the scaled value's point, so rounding them gives that whole number
// too: the text is the whole number with the point put in, found without
// printing the value. Other values leave *text alone.
constexpr int kFastDecimals = 6;
constexpr double kFastLimit = 1e14;
constexpr double kOnWholeNumber = 1e-6;

bool FormatScaledWhole(double value, int width, int decimals, std::string* text) {
  if (decimals > kFastDecimals) return false;
  static constexpr double kScale[kFastDecimals + 1] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  const double scaled = std::fabs(value) * kScale[decimals];
  if (!(scaled < kFastLimit)) return false;
  const double whole = std::nearbyint(scaled);
  if (whole == 0 || std::fabs(scaled - whole) > kOnWholeNumber) return false;
  uint64_t n = static_cast<uint64_t>(whole);
  char buf[32];
  char* end = buf + sizeof buf;
  char* p = end;
  for (int i = 0; i < decimals; ++i, n /= 10) *--p = static_cast<char>('0' + n % 10);
  if (decimals > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  if (value < 0) *--p = '-';
  const size_t length = static_cast<size_t>(end - p);
  if (length > static_cast<size_t>(width)) {
    text->assign(static_cast<size_t>(width), '*');
  } else {
    text->assign(static_cast<size_t>(width) - length, ' ');
    text->append(p, length);
  }
  return true;
}

}  // namespace

std::string FormatNumber(double value, int width, int decimals) {
  if (width <= 0) return std::string();
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(value)) return std::string(static_cast<size_t>(width), '*');
  if (std::string text; FormatScaledWhole(value, width, decimals, &text)) return text;

  // Round on the shortest decimal form of the value (15 significant digits)
  // so that 1.15 rounds to 1.2 as a person expects, not to 1.1 as the
  // binary value 1.149999... would.
  char sci[64];
  std::snprintf(sci, sizeof sci, "%.14e", std::fabs(value));
  // sci: d.dddddddddddddde[+-]xx
  std::string digits;
  digits += sci[0];
  const char* p = sci + 2;
  while (*p && *p != 'e') digits += *p++;
  int exponent = std::atoi(p + 1);
  // The value is 0.digits * 10^(exponent + 1). Digits before the point:
  int point = exponent + 1;
  // Keep digits up to `decimals` after the point.
  int keep = point + decimals;
  std::string kept;  // digits of the rounded value, scaled by 10^decimals
  if (keep < 0) {
    kept = "0";
  } else {
    bool round_up =
        keep < static_cast<int>(digits.size()) && digits[static_cast<size_t>(keep)] >= '5';
    kept =
        digits.substr(0, static_cast<size_t>(std::min<int>(keep, static_cast<int>(digits.size()))));
    while (static_cast<int>(kept.size()) < keep) kept += '0';
    if (round_up) {
      int i = static_cast<int>(kept.size()) - 1;
      while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
      if (i < 0)
        kept.insert(kept.begin(), '1');
      else
        ++kept[static_cast<size_t>(i)];
    }
    if (kept.empty()) kept = "0";
  }
  // Split into whole part and fraction.
  while (static_cast<int>(kept.size()) < decimals + 1) kept.insert(kept.begin(), '0');
  std::string whole = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
  std::string fraction = kept.substr(kept.size() - static_cast<size_t>(decimals));
  size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? "0" : whole.substr(nz);
  bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
  std::string text;
  if (value < 0 && !zero) text += '-';
  text += whole;
  if (decimals > 0) {
    text += '.';
    text += fraction;
  }
  if (static_cast<int>(text.size()) > width) return std::string(static_cast<size_t>(width), '*');
  return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

double LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  text.remove_prefix(i);
  size_t n = NumberSpan(text);
  if (n == 0) return 0.0;
  return ToDouble(text.substr(0, n));
}

int32_t LeadingInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  while (i < text.size() && IsDigit(text[i])) {
    value = value * 10 + (text[i++] - '0');
    if (value > INT64_C(1) << 40) break;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

bool ParseNumber(std::string_view text, double* value) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  text.remove_prefix(i);
  size_t n = NumberSpan(text);
  if (n == 0) return false;
  for (size_t j = n; j < text.size(); ++j) {
    if (!IsBlank(text[j])) return false;
  }
  if (value) *value = ToDouble(text.substr(0, n));
  return true;
}

}  // namespace skx::xbase
