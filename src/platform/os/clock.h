// The time of day as the program reads it (log stamps, log file names, the
// purge of old logs) and a monotonic tick for intervals. Both come from a
// replaceable source so that tests run at a fixed time without sleeping.
#pragma once

#include <atomic>
#include <cstdint>

namespace skx::os {

struct LocalTime {
  int year = 0;   // four digits
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
  int millisecond = 0;  // 0..999
  int weekday = 0;      // 0 = Sunday .. 6 = Saturday
};

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual LocalTime Now() = 0;
  virtual int64_t TickMs() = 0;
};

// The local time now, with milliseconds.
LocalTime NowLocal();

// Milliseconds from an arbitrary start; never goes back.
int64_t MonotonicMs();

// Replaces the source of both; nullptr restores the system clock. The
// source must outlive its use.
void SetClockSource(ClockSource* source);

// A clock standing still at a given moment until a test moves it.
class FixedClock : public ClockSource {
 public:
  explicit FixedClock(const LocalTime& now) : now_(now) {}
  LocalTime Now() override { return now_; }
  int64_t TickMs() override { return tick_; }
  void Set(const LocalTime& now) { now_ = now; }
  void AdvanceTick(int64_t ms) { tick_ += ms; }

 private:
  LocalTime now_;
  std::atomic<int64_t> tick_{0};  // read by worker threads while a test moves it
};

// The local time of a moment given in milliseconds since 1970 (UTC).
LocalTime LocalTimeAt(int64_t epochMs);

// The weekday (0 = Sunday) of a Gregorian date.
int WeekdayOf(int year, int month, int day);

}  // namespace skx::os
