// The run window (RUNEVENT "Run Event"): the desk from which the operator
// runs one segment, competitor after competitor. At most one exists; asking
// for it again brings the open one forward.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/messages.h"

namespace skx::run {

inline constexpr int RUN_COMMAND_MANUAL = 40009;
inline constexpr int RUN_COMMAND_SCORING_SYSTEM = 40010;
inline constexpr int MENU_INTERIM_CALCULATION = 40273;
inline constexpr int MENU_LIVE_TES = 40381;

// What the run window needs of the main window, filled at start-up.
struct RunWindowHost {
  std::function<ui::Window*()> mainWindow;
  std::function<void(int enable)> setRunMenus;  // 0 greys the run menus, 1 enables them
  // Checks and enables (or unchecks and greys) a main-menu switch.
  std::function<void(int menuItem, bool on)> setMenuSwitch;
  // A dialog of another part of the run (judges' data, elements, status,
  // ...) that is not built yet; command is the run window's button.
  std::function<void(int command)> runDialog;
};
void SetRunWindowHost(const RunWindowHost& host);

// 1 while the run window exists.
extern int RunWindowOpen;
// The interim calculation and the live technical score are switched on
// (menu 40273 and 40381, read from the INI file when the window opens).
extern int InterimCalculationOn;
extern int LiveTechnicalScoreOn;

// Menu command 40009 (marks typed by hand) or 40010 (the judges' scoring
// system): chooses the segment and the competitor, loads the segment and
// opens the run window with its two lists. Cancel or a failed load enables
// the run menus again. 0.
int StartRunEvent(int command);

// Opens the windows without a dialog (scoring system mode); null when the
// segment cannot be loaded. An open run window is closed quietly first.
ui::Window* StartRunEventFor(int32_t eventId, int32_t categoryId, int32_t segmentId,
                             int16_t position);

int CloseRunWindowQuietly();
int NextCompetitorQuietly();
int PreviousCompetitorQuietly();
// 1st Score as the button gives it, its work done before the call returns
// (without the button's delay, which only lets a pressed button's message
// finish).
int FirstScoreWithoutPrompt();

// Every step still waiting on a timer is done now, so that the next step
// finds it whole: the judges' line's (a re-evaluation after "V1", a review
// action), then a 1st Score waiting for its delay; then the tick's steps
// after the clock run once: the performance record takes what the live
// record holds, as the ticks between two steps of the operator make it.
// Only the judges' line's while no run window is open.
void FinishPendingSteps();

// Points the current entry, person, planned elements and performance at the
// entry of position CurrentStartNumber of the starting order.
void UpdateCurrentCompetitor();
// The first active position with a start number after the current one; the
// current one when there is none.
int16_t NextActiveStart();

// Raises the element-list flag: the run window refills its element list on
// its next tick. The technical-score calculation calls it (through its
// notice, filled while the run window exists) after every performance.
void MarkElementsChanged();

intptr_t EMarks(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::run
