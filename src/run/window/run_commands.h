// The commands of the run window: every button with its scoreboard letter,
// terminal broadcast and mirror, the 1st score, Next and Prev., and the
// closing of the segment.
#pragma once

#include "platform/ui/messages.h"
#include "run/window/run_state.h"

namespace skx::run {

inline constexpr int CMD_NAME = 2004;
inline constexpr int CMD_FIRST_SCORE = 2001;
inline constexpr int CMD_FIRST_SCORE_WORK = 9153;
inline constexpr int CMD_NEXT = 1110;
inline constexpr int CMD_PREVIOUS = 2021;
inline constexpr int CMD_JUDGES_OFF = 2360;
inline constexpr int CMD_LOCK_PANEL = 2362;
inline constexpr int CMD_VERIFY = 1902;
inline constexpr int FIRST_SCORE_DELAY_MS = 50;

// Runs the run window's command; false for a command it does not know.
bool RunCommand(RunState& run, int command);

// Shared by the window and its commands.
PerformanceClock* RunClock();
void ShowCaptions(ui::Window* dialog);
// "Lock Jdg" while the panel is open, "Unlock Jdg" while it is locked.
void ShowLockCaption(ui::Window* dialog);
// CALC_RESULT and the deductions of ELM_LIST filled anew; the element rows
// are left to the next tick, which refills them when the element-list flag
// is raised (every technical score raises it).
void RefreshRankingAndDeductions(RunState& run);
// The same, and the element rows at once.
void RefreshResultLists(RunState& run);
void DestroyRunWindows(RunState& run);
void SetRunMenuSwitchesOff();
void RunWindowHostDialog(int command);
intptr_t TimeCorrectProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::run
