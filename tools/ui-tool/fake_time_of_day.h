// The time of day under --fake-clock: it stands still while real time
// passes and moves with the fake clock of the timers, from the whole second
// before it was installed, so the run window's performance clock counts the
// fake time (wait 70000 shows 1.10). Intervals (MonotonicMs) stay real.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/os/clock.h"

namespace ui_tool {

class FakeTimeOfDay : public skx::os::ClockSource {
 public:
  FakeTimeOfDay();
  skx::os::LocalTime Now() override;
  int64_t TickMs() override;

 private:
  std::chrono::system_clock::time_point start_;
  int64_t fakeAtStart_ = 0;
};

}  // namespace ui_tool
