/*
 * Opens the judges' marks dialog for two commands, each only in its matching run mode: editable in
 * manual mode, read-only with the scoring system; true means the command was handled here,
 * whatever the dialog returned.
 */
#include "run/marks_entry/marks_dialogs.h"

#include "run/marks_entry/enter_manual.h"
#include "run/window/judge_slot_menu.h"
#include "run/window/run_state.h"

namespace skx::run {

bool RunMarksDialog(int command, ui::Window* mainWindow) {
  const RunState& run = Run();
  if (command == JUDGES_DATA_BUTTON && run.RunMode == RUN_MODE_MANUAL) {
    (void)RunEnterManualDialog(run.RunWindow, false);
    return true;
  }
  if (command == SLOT_SHOW_SCORES && run.RunMode == RUN_MODE_SCORING_SYSTEM) {
    (void)RunEnterManualDialog(mainWindow, true);
    return true;
  }
  return false;
}

}  // namespace skx::run
