/*
 * Checks date texts character by character. The two tests are separate: a blank date fails
 * IsValidDateText, so a caller that allows empty dates must ask IsBlankText as well.
 */
#include "platform/xbase/date_text.h"

namespace skx::xbase {

bool IsValidDateText(std::string_view t) {
  if (t.size() != 8) return false;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
  }
  auto num = [&](size_t from, size_t n) {
    int v = 0;
    for (size_t i = from; i < from + n; ++i) v = v * 10 + (t[i] - '0');
    return v;
  };
  int year = num(0, 4), month = num(4, 2), day = num(6, 2);
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int max = kDays[month - 1];
  // Century years need division by 400: 19000229 is refused, 20000229 is accepted.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month == 2 && leap) max = 29;
  return day <= max;
}

bool IsBlankText(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != '\0') return false;
  }
  return true;
}

}  // namespace skx::xbase
