/*
 * Supplies wall-clock time and a monotonic tick, either from the system or from a source installed
 * in its place. Both readers load the shared source pointer on each call, so a replacement takes
 * effect at the next reading.
 */
#include "platform/os/clock.h"

#include <atomic>
#include <ctime>

namespace skx::os {
namespace {

// Not owned: the installer keeps the object alive while any thread may still read through it.
std::atomic<ClockSource*> g_source{nullptr};

LocalTime SystemNow() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return LocalTimeAt(static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000);
}

int64_t SystemTickMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace

LocalTime NowLocal() {
  ClockSource* source = g_source.load();
  return source ? source->Now() : SystemNow();
}

int64_t MonotonicMs() {
  ClockSource* source = g_source.load();
  return source ? source->TickMs() : SystemTickMs();
}

void SetClockSource(ClockSource* source) { g_source.store(source); }

LocalTime LocalTimeAt(int64_t epochMs) {
  // 1250 ms splits into second 1 and millisecond 250.
  const time_t seconds = static_cast<time_t>(epochMs / 1000);
  tm parts{};
  // The _r form fills the caller's struct, so threads share no static buffer.
  localtime_r(&seconds, &parts);
  LocalTime t;
  t.year = parts.tm_year + 1900;
  t.month = parts.tm_mon + 1;
  t.day = parts.tm_mday;
  t.hour = parts.tm_hour;
  t.minute = parts.tm_min;
  t.second = parts.tm_sec;
  t.millisecond = static_cast<int>(epochMs % 1000);
  t.weekday = parts.tm_wday;
  return t;
}

int WeekdayOf(int year, int month, int day) {
  // Sakamoto's method on the proleptic Gregorian calendar.
  static const int kOffset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, which puts the leap day at the end of the
  // counted year. For 15 March 2024: 2024 + 506 - 20 + 5 + 2 + 15 = 2532, and 2532 % 7 = 5, a
  // Friday.
  if (month < 3) year -= 1;
  return (year + year / 4 - year / 100 + year / 400 + kOffset[(month - 1) % 12] + day) % 7;
}

}  // namespace skx::os
