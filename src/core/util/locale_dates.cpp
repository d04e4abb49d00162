/*
 * Converts dates between "yyyyMMdd" and the short date format of the user's locale. The locale is
 * asked anew at each call, so a changed setting takes effect at once. Both directions check the
 * date against the calendar and hand their result to SetDate, which overwrites the previous one.
 */
#include "core/util/locale_dates.h"

#include <cstdio>
#include <string>

#include "core/util/dates.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"
#include "platform/os/locale.h"

namespace skx {
namespace {

char DateBuffer[32];

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool IsPossibleDate(int year, int month, int day) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be checked before the next line uses it as an index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  // February 29 passes in 2000 and 2024, but not in 1900.
  return day <= kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

const char* SetDate(const std::string& text) { return CopyText(DateBuffer, text.c_str()); }

}  // namespace

const char* DateToLocaleText(const char* date) {
  int y, m, d;
  if (!ReadYmd(date, &y, &m, &d) || !IsPossibleDate(y, m, d)) return SetDate("");
  const os::DateLocale locale = os::UserDateLocale();
  return SetDate(os::FormatDate(locale, locale.short_date_pattern, y, m, d));
}

int MonthFromLocaleName(const char* text) {
  const std::string wanted = os::UpperCase1252(text);
  const os::DateLocale locale = os::UserDateLocale();
  for (int i = 0; i < 12; ++i) {
    // Empty abbreviations are skipped, as an empty text would otherwise match one and count as a
    // month.
    if (!locale.month_abbrevs[i].empty() && os::UpperCase1252(locale.month_abbrevs[i]) == wanted) {
      return i + 1;
    }
  }
  return 0;
}

const char* LocaleDateToYmd(const char* text) {
  const os::DateLocale locale = os::UserDateLocale();
  std::string sep;  // the separator as scan text: a '%' stands for itself
  for (char c : locale.date_separator) sep += c == '%' ? "%%" : std::string(1, c);
  int values[3] = {0, 0, 0};
  if (locale.short_date_pattern.find("MMM") != std::string::npos) {
    char month[4] = "";
    const std::string pattern = "%d" + sep + "%3s" + sep + "%d";
    std::sscanf(text, pattern.c_str(), &values[0], month, &values[2]);
    // An unknown name gives month 0, which the test below turns into the empty text.
    values[1] = MonthFromLocaleName(month);
  } else {
    const std::string pattern = "%d" + sep + "%d" + sep + "%d";
    std::sscanf(text, pattern.c_str(), &values[0], &values[1], &values[2]);
  }
  // Values that sscanf did not reach are still 0, so an incomplete entry such as "12.5" ends here.
  if (values[0] <= 0 || values[1] <= 0 || values[2] <= 0) return SetDate("");
  int year, month, day;
  switch (locale.date_order) {
    case 0:
      month = values[0];
      day = values[1];
      year = values[2];
      break;
    case 1:
      day = values[0];
      month = values[1];
      year = values[2];
      break;
    case 2:
      year = values[0];
      month = values[1];
      day = values[2];
      break;
    default:
      return SetDate("");
  }
  // 19 becomes 2019, 20 becomes 1920, and years from 100 up stay as typed.
  if (year < 20) {
    year += 2000;
  } else if (year < 100) {
    year += 1900;
  }
  if (!IsPossibleDate(year, month, day)) return SetDate("");
  char ymd[40];
  std::snprintf(ymd, sizeof ymd, "%04d%02d%02d", year, month, day);
  return SetDate(ymd);
}

}  // namespace skx
