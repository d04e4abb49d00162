#include "fake_time_of_day.h"

#include <ctime>

#include "platform/ui/timers.h"

namespace ui_tool {

// From a whole second, so that the seconds a script waits are the seconds
// the program counts.
FakeTimeOfDay::FakeTimeOfDay()
    : start_(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())),
      fakeAtStart_(skx::ui::FakeClockNow()) {}

skx::os::LocalTime FakeTimeOfDay::Now() {
  const auto now = start_ + std::chrono::milliseconds(skx::ui::FakeClockNow() - fakeAtStart_);
  const int64_t ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const time_t seconds = time_t(ms / 1000);
  tm parts{};
  localtime_r(&seconds, &parts);
  skx::os::LocalTime t;
  t.year = parts.tm_year + 1900;
  t.month = parts.tm_mon + 1;
  t.day = parts.tm_mday;
  t.hour = parts.tm_hour;
  t.minute = parts.tm_min;
  t.second = parts.tm_sec;
  t.millisecond = int(ms % 1000);
  t.weekday = parts.tm_wday;
  return t;
}

int64_t FakeTimeOfDay::TickMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace ui_tool
