/*
 * Checks the replaceable clock behind NowLocal and MonotonicMs, then the weekday calculation that
 * the real clock's answer is compared with.
 */
#include "platform/os/clock.h"

#include <gtest/gtest.h>

namespace skx::os {
namespace {

TEST(Clock, FixedSourceReplacesSystemClock) {
  LocalTime at;
  at.year = 2022;
  at.month = 1;
  at.day = 2;
  at.hour = 23;
  at.minute = 59;
  at.second = 58;
  at.millisecond = 7;
  at.weekday = 0;
  FixedClock fixed(at);
  SetClockSource(&fixed);
  const LocalTime now = NowLocal();
  fixed.AdvanceTick(250);
  const int64_t tick = MonotonicMs();
  // The source is held by pointer for the whole process, so the system clock is restored before
  // the local object goes away and before any check runs.
  SetClockSource(nullptr);
  EXPECT_EQ(now.year, 2022);
  EXPECT_EQ(now.day, 2);
  EXPECT_EQ(now.millisecond, 7);
  EXPECT_EQ(tick, 250);

  const LocalTime real = NowLocal();
  EXPECT_GE(real.year, 2024);
  EXPECT_LE(real.millisecond, 999);
  EXPECT_EQ(real.weekday, WeekdayOf(real.year, real.month, real.day));
  const int64_t t1 = MonotonicMs();
  EXPECT_GE(MonotonicMs(), t1);
}

TEST(Clock, WeekdayOfKnownDates) {
  struct Case {
    int y, m, d, weekday;
  };
  // Sunday is 0. The century years differ: 2000 has a 29 February, while 1900 goes from 28
  // February to 1 March, a Thursday.
  const Case cases[] = {
      {2022, 1, 2, 0}, {2022, 1, 5, 3}, {2000, 2, 29, 2}, {1900, 3, 1, 4}, {2024, 12, 31, 2}};
  for (const auto& c : cases) EXPECT_EQ(WeekdayOf(c.y, c.m, c.d), c.weekday) << c.y << c.m << c.d;
}

}  // namespace
}  // namespace skx::os
