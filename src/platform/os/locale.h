// What the user's locale says about dates: the short date pattern, its
// separator and field order, and the month names. They come from the C
// library's locale data for the user's settings (LC_ALL, LC_TIME, LANG),
// read without changing the program's own C locale, so weekday names and
// number formats stay as the program expects. Tests put their own in place.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace skx::os {

struct DateLocale {
  // Pattern letters: d, dd day; M, MM month number; MMM, MMMM month name;
  // y, yy, yyyy year; text in single quotes is literal. Years from the
  // locale data always come as yyyy.
  std::string short_date_pattern = "MM/dd/yyyy";
  std::string date_separator = "/";
  // 0 month-day-year, 1 day-month-year, 2 year-month-day.
  int date_order = 0;
  // Program text (Windows-1252).
  std::array<std::string, 12> month_abbrevs;
  std::array<std::string, 12> month_names;
};

// The user's date settings (read once), or the ones a test put in place.
DateLocale UserDateLocale();

// Puts settings in place of the user's; nothing restores them.
void SetUserDateLocale(std::optional<DateLocale> locale);

// The date settings of a named locale ("" = the user's environment); the C
// locale's when the name is unknown.
DateLocale ReadDateLocale(const char* name);

// Sets pattern, separator and order from a C library date format
// ("%d.%m.%y" gives "dd.MM.yyyy", ".", day-month-year).
void ApplyDateFormat(std::string_view c_format, DateLocale& out);

// A date written with a pattern of the letters above ("dd.MM.yyyy" of
// 2022-01-05 is "05.01.2022").
std::string FormatDate(const DateLocale& locale, std::string_view pattern, int year, int month,
                       int day);

}  // namespace skx::os
