/*
 * Checks date and time helpers that work on texts: dates as eight digits, times as hours, minutes
 * and seconds or as minutes and seconds with a dot. The conversions to seconds accept loose input,
 * so HmsFits and HmsReadsWhole are separate questions about the same text, and a text can pass one
 * and fail the other. Empty input has a defined answer throughout. The expected values are worked
 * out by hand, with cases on both sides of a limit.
 */
#include <gtest/gtest.h>

#include <climits>

#include <string>

#include "core/util/dates.h"
#include "core/util/times.h"

namespace skx {
namespace {

TEST(Dates, NextDayAcrossMonthsYearsAndLeapYears) {
  struct Case {
    const char* date;
    const char* next;
  };
  // 2000 is a leap year and 1900 is not, since a century year has to be divisible by 400. A date
  // that is empty or all zeros has no next day and gives an empty text.
  const Case cases[] = {{"19991231", "20000101"},
                        {"20000228", "20000229"},
                        {"19000228", "19000301"},
                        {"20240229", "20240301"},
                        {"20230430", "20230501"},
                        {"20230115", "20230116"},
                        {"", ""},
                        {"00000000", ""}};
  for (const Case& c : cases) EXPECT_STREQ(NextDay(c.date), c.next) << c.date;
}

TEST(Dates, AgeYearAndWeekday) {
  // The day before the birthday still counts the lower age. The age is a text, so a missing date
  // can give an empty one instead of a false 0.
  EXPECT_STREQ(AgeOnDate("20000615", "20180614"), "17");
  EXPECT_STREQ(AgeOnDate("20000615", "20180615"), "18");
  EXPECT_STREQ(AgeOnDate("", "20180615"), "");
  EXPECT_STREQ(AgeOnDate("20000615", "00000000"), "");
  EXPECT_EQ(YearOfDate("20220105"), 2022);
  EXPECT_EQ(YearOfDate("abc"), 0);
  EXPECT_STREQ(WeekdayName("20220105"), "Wed");
  EXPECT_STREQ(WeekdayName("20000101"), "Sat");
  EXPECT_STREQ(WeekdayName(""), "");
}

TEST(Times, TextToSeconds) {
  EXPECT_EQ(HmsToSeconds("01:02:03"), 3723);
  // Two parts are hours and minutes, not minutes and seconds: 1:30 is 3600 + 1800.
  EXPECT_EQ(HmsToSeconds("1:30"), 5400);
  EXPECT_EQ(HmsToSeconds(""), 0);
  EXPECT_EQ(HmsToSeconds(" 2: 3: 4x"), 7384) << "read as sscanf reads it";
  EXPECT_EQ(HmsToSeconds("99999999999:00:00"), INT32_MAX) << "saturated, never overflowing";
  EXPECT_EQ(HmsToSeconds("-99999999999"), INT32_MIN);
  // The limit is on the total, not on each part: 10:75 is 40500 seconds and fits, while 99:60:00
  // comes to a full 100 hours and does not. A negative part is refused even where the total is
  // positive, as in 1:-5.
  for (const char* fits : {"", "99:59:59", "0:0:0", "10:75"}) EXPECT_TRUE(HmsFits(fits)) << fits;
  for (const char* unfit : {"100:00:00", "99:60:00", "99999999999:00:00", "-1:00:00", "1:-5"})
    EXPECT_FALSE(HmsFits(unfit)) << unfit;
  for (const char* whole : {"10:00:00", " 9:30", "10", "1: 2: 3 ", "+1:00:00"})
    EXPECT_TRUE(HmsReadsWhole(whole)) << whole;
  // The letter o in 10:3o:00 or a trailing x ends the reading early. An empty text is not a whole
  // time either, although HmsFits accepts it.
  for (const char* part : {"", " ", "xx:yy:zz", "10:3o:00", " 2: 3: 4x", "10:", "1:2:3:4", "1.5"})
    EXPECT_FALSE(HmsReadsWhole(part)) << part;
  // The dot separates minutes from seconds and is no decimal point: 1.5 is 60 + 5.
  EXPECT_EQ(MinSecToSeconds("1.5"), 65);
  EXPECT_EQ(MinSecToSeconds("2.01"), 121);
  EXPECT_EQ(MinSecToSeconds(""), 0);
  struct Case {
    const char* text;
    int32_t seconds;
  };
  // A lone number is hours, so 2 gives 7200, and parts after the third are ignored.
  const Case fields[] = {{"", 0},     {"0:0:0", 0}, {"2:30", 150}, {"1:02:03", 3723},
                         {"2", 7200}, {"x", 0},     {"0:0:5", 5},  {"1:2:3:4:5:6:7", 3723}};
  for (const Case& c : fields) EXPECT_EQ(TimeFieldToSeconds(c.text), c.seconds) << c.text;
}

TEST(Times, SecondsToText) {
  EXPECT_STREQ(SecondsToHms(3723), "01:02:03");
  EXPECT_STREQ(SecondsToHms(-5), "00:00:00");
  // Minutes are not carried into hours: 3723 is 62 * 60 + 3. Negative values are shown as zero.
  EXPECT_STREQ(SecondsToMinSec(3723), "62:03");
  EXPECT_STREQ(SecondsToMinSec(-1), "00:00");
  // Hours can grow to six digits, which makes twelve characters; the room for the result has to
  // allow for that.
  EXPECT_STREQ(SecondsToHms(INT32_MAX), "596523:14:07");
}

TEST(Times, ElementHalfByTime) {
  // 2.01 is 121 seconds, past the 120 given, so the second half; exactly 120 still belongs to the
  // first. No time gives 0, and a limit of 0 puts even 3.00 in the first half.
  EXPECT_EQ(ElementHalfByTime(120, "2.01"), 2);
  EXPECT_EQ(ElementHalfByTime(120, "2.00"), 1);
  EXPECT_EQ(ElementHalfByTime(120, "0.30"), 1);
  EXPECT_EQ(ElementHalfByTime(120, ""), 0);
  EXPECT_EQ(ElementHalfByTime(0, "3.00"), 1);
}

}  // namespace
}  // namespace skx
