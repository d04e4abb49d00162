#include "fake_time_of_day.h"

#include "platform/ui/timers.h"

namespace ui_tool {

// From a whole second, so that the seconds a script waits are the seconds
// the program counts.
FakeTimeOfDay::FakeTimeOfDay()
    : start_(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())),
      fakeAtStart_(skx::ui::FakeClockNow()) {}

skx::os::LocalTime FakeTimeOfDay::Now() {
  const auto now = start_ + std::chrono::milliseconds(skx::ui::FakeClockNow() - fakeAtStart_);
  return skx::os::LocalTimeAt(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
}

int64_t FakeTimeOfDay::TickMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace ui_tool
