// The output list: the modeless window OOU_LIST with the output definitions
// of the output level, a status line coloured by the segment's time-schedule
// status, and the commands New, Change, Delete, Show, Distribute and Options.
//
// User-interface thread only.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::outputs {

inline constexpr int OUTPUT_LIST_ROWS = 50;
inline constexpr int OUTPUT_LIST_SHOWN = 48;
inline constexpr int OUTPUT_LIST_VIEW = 9122;
inline constexpr int OUTPUT_LIST_STATUS = 9174;
inline constexpr int OUTPUT_LIST_TIMER = 50;

// The colour of a time-schedule status letter (0xRRGGBB).
uint32_t ScheduleStatusColour(char letter);

// The first start of the feeds' settings: the notification channels open,
// then the TV, PDF and ODF pages are registered. Once per run.
void RegisterOutputFeeds();

// Shows the window again, or makes it (owned by owner): 0, or -1 when OOU
// cannot be opened.
int ShowOutputList(ui::Window* owner);
// The window, or null before the first ShowOutputList.
ui::Window* OutputListWindow();

// Refills the rows from OOU for the output level (nothing with clearOnly).
// 0, or -1 when OOU has no tag OOU_SORT.
int LoadOutputList(bool clearOnly);

intptr_t OutputListProc(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::outputs
