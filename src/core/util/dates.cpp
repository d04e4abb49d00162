/*
 * Works out ages, following days, years and weekdays from eight-digit date texts. ReadYmd is the
 * common gate: the functions that return text empty their own buffer first, so a date it rejects
 * leaves an empty result. It does not check that month and day are in range. TodayYmd skips the
 * gate and formats the clock's date.
 */
#include "core/util/dates.h"

#include <cstdio>
#include <ctime>

#include "core/util/calendar.h"
#include "core/util/text_copy.h"
#include "platform/os/clock.h"

namespace skx {
namespace {

char AgeBuffer[16];
char NextDayBuffer[9];
char TodayBuffer[16];  // room for any int, though a date takes 8
char WeekdayBuffer[128];

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  // A month outside 1 to 12 counts as 31 days, which keeps the table index in range.
  return month >= 1 && month <= 12 ? kDays[month - 1] : 31;
}

}  // namespace

bool ReadYmd(const char* date, int* year, int* month, int* day) {
  int y = 0, m = 0, d = 0;
  // The widths split the digits, so "20240315" reads as 2024, 3 and 15. The caller's variables are
  // written only when the read succeeds.
  if (date == nullptr || std::sscanf(date, "%4d%2d%2d", &y, &m, &d) != 3) return false;
  if (y == 0 && m == 0 && d == 0) return false;
  *year = y;
  *month = m;
  *day = d;
  return true;
}

const char* AgeOnDate(const char* birthDate, const char* referenceDate) {
  int by, bm, bd, ry, rm, rd;
  AgeBuffer[0] = '\0';
  if (!ReadYmd(birthDate, &by, &bm, &bd) || !ReadYmd(referenceDate, &ry, &rm, &rd)) {
    return AgeBuffer;
  }
  int age = ry - by;
  // Month and day are compared as one number: born 20000315, on 20240314 the test is 314 < 315, so
  // 24 becomes 23.
  if (rm * 100 + rd < bm * 100 + bd) --age;
  std::snprintf(AgeBuffer, sizeof AgeBuffer, "%d", age);
  return AgeBuffer;
}

const char* NextDay(const char* date) {
  int y, m, d;
  NextDayBuffer[0] = '\0';
  if (!ReadYmd(date, &y, &m, &d)) return NextDayBuffer;
  // The carry runs from day to month to year: 20231231 reaches day 32, then month 13, and ends as
  // 20240101.
  if (++d > DaysInMonth(y, m)) {
    d = 1;
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d", y, m, d);
  CopyText(NextDayBuffer, text);
  return NextDayBuffer;
}

int32_t YearOfDate(const char* date) {
  int y, m, d;
  return ReadYmd(date, &y, &m, &d) ? y : 0;
}

const char* WeekdayName(const char* date) {
  int y, m, d;
  WeekdayBuffer[0] = '\0';
  if (!ReadYmd(date, &y, &m, &d)) return WeekdayBuffer;
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0. Noon keeps the date clear of clock changes
  // around midnight.
  tm.tm_year = y - 1900;
  tm.tm_mon = m - 1;
  tm.tm_mday = d;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  // The check must come before tm_wday is used, as that field is still 0 when the conversion
  // fails.
  if (MakeTime64(&tm) == -1) return WeekdayBuffer;
  // The program never changes the C library's locale, so these are English.
  static const char* const kNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::snprintf(WeekdayBuffer, sizeof WeekdayBuffer, "%s", kNames[tm.tm_wday]);
  return WeekdayBuffer;
}

const char* TodayYmd() {
  const os::LocalTime today = os::NowLocal();
  std::snprintf(TodayBuffer, sizeof TodayBuffer, "%04d%02d%02d", today.year % 10000,
                today.month % 100, today.day % 100);
  return TodayBuffer;
}

}  // namespace skx
