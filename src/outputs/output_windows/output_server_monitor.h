// The output-server monitor OUTPUT_SERVER_DLG: the report queue listed with
// report name, status and destination, and the two-second tick that feeds
// the head job to the viewer. Its context menu deletes all jobs.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::outputs {

inline constexpr int OUTPUT_MONITOR_LIST_ID = 2318;
inline constexpr int OUTPUT_MONITOR_TIMER_ID = 5;
inline constexpr int OUTPUT_MONITOR_TICK_MS = 2000;
inline constexpr int DELETE_ALL_JOBS_COMMAND = 40224;

// Creates the monitor once (owned by owner), moves it to the rectangle and
// empties the queue.
void ShowOutputServerMonitor(ui::Window* owner, int x, int y, int width, int height);
ui::Window* OutputServerMonitor();

intptr_t OutputServerMonitorProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                 intptr_t lParam);

}  // namespace skx::outputs
