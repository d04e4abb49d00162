/*
 * Checks how date settings are obtained and used: read from a named locale, derived from a C
 * library date format, or set by a test, and then applied by FormatDate. The date order is 0 for
 * month first, 1 for day first and 2 for year first. SetUserDateLocale changes state that outlasts
 * the call, so a test has to undo it.
 */
#include "platform/os/locale.h"

#include <gtest/gtest.h>

namespace skx::os {
namespace {

TEST(Locale, CLocaleDatesWithFourDigitYears) {
  // A locale name the system does not know must give the same dates as "C".
  for (const char* name : {"C", "C.UTF-8", "POSIX", "xx_NOWHERE.UTF-8"}) {
    const DateLocale c = ReadDateLocale(name);
    EXPECT_EQ(c.short_date_pattern, "MM/dd/yyyy") << name;
    EXPECT_EQ(c.date_separator, "/") << name;
    EXPECT_EQ(c.date_order, 0) << name;
    EXPECT_EQ(c.month_abbrevs[0], "Jan") << name;
    EXPECT_EQ(c.month_names[11], "December") << name;
  }
}

TEST(Locale, DateFormatsOfTheCLibrary) {
  struct Case {
    const char* format;
    const char* pattern;
    const char* separator;
    int order;
  };
  // A two-digit %y still becomes "yyyy", while %e and %-d give a single "d".
  const Case cases[] = {
      {"%d.%m.%Y", "dd.MM.yyyy", ".", 1}, {"%d/%m/%y", "dd/MM/yyyy", "/", 1},
      {"%Y-%m-%d", "yyyy-MM-dd", "-", 2}, {"%F", "yyyy-MM-dd", "-", 2},
      {"%D", "MM/dd/yyyy", "/", 0},       {"%e-%b-%y", "d-MMM-yyyy", "-", 1},
      {"%-d.%-m.%Y", "d.M.yyyy", ".", 1},
  };
  for (const auto& c : cases) {
    DateLocale got;
    ApplyDateFormat(c.format, got);
    EXPECT_EQ(got.short_date_pattern, c.pattern) << c.format;
    EXPECT_EQ(got.date_separator, c.separator) << c.format;
    EXPECT_EQ(got.date_order, c.order) << c.format;
  }
}

TEST(Locale, TestsReplaceTheUsersSettings) {
  DateLocale german;
  german.short_date_pattern = "dd.MM.yyyy";
  german.date_separator = ".";
  german.date_order = 1;
  german.month_abbrevs = {"Jan", "Feb", "M\xE4r", "Apr", "Mai", "Jun",
                          "Jul", "Aug", "Sep",    "Okt", "Nov", "Dez"};
  german.month_names[2] = "M\xE4rz";
  SetUserDateLocale(german);
  const DateLocale got = UserDateLocale();
  // Reset before the checks, so that no failure leaves the German settings to later tests.
  SetUserDateLocale(std::nullopt);
  EXPECT_EQ(got.date_order, 1);
  EXPECT_EQ(got.month_abbrevs[2], "M\xE4r");
  EXPECT_EQ(UserDateLocale().month_abbrevs.size(), 12u);

  struct Case {
    const char* pattern;
    const char* expected;
  };
  // Text in single quotes is copied as it is, and two quotes together give one: "MM''dd" yields
  // 03'05.
  const Case cases[] = {
      {"dd.MM.yyyy", "05.03.2022"},      {"d.M.yy", "5.3.22"},
      {"dd-MMM-yyyy", "05-M\xE4r-2022"}, {"d. MMMM yyyy", "5. M\xE4rz 2022"},
      {"yyyy'-W'MM", "2022-W03"},        {"MM''dd", "03'05"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDate(german, c.pattern, 2022, 3, 5), c.expected) << c.pattern;
}

}  // namespace
}  // namespace skx::os
