// Timers by (window, id): the window's procedure gets kMsgTimer with the id
// every interval until the timer is killed or the window destroyed. In
// tests a fake clock drives them.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::ui {

// Starts or restarts the timer. False for a window that is gone.
bool SetTimer(Window* window, int id, int milliseconds);
bool KillTimer(Window* window, int id);
bool HasTimer(Window* window, int id);

// Switches all timers to a fake clock that only moves by AdvanceFakeClock
// (tests). Timers already running keep their remaining time.
void UseFakeClock(bool on);
bool FakeClockOn();
// Moves the fake clock on, firing every timer that falls due in order.
void AdvanceFakeClock(int milliseconds);
int64_t FakeClockNow();

}  // namespace skx::ui
