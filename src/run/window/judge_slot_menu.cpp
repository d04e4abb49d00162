/*
 * Shows the shortcut menu over a judge's slot and carries out the chosen command.
 * ShowJudgeSlotMenuAt turns the control's field number into a judge position and passes it with
 * the command to JudgeSlotCommand, which messages the judge or changes the live state and then
 * redraws the slot. The live record and the current segment are globals that must be loaded before
 * a command runs.
 */
#include "run/window/judge_slot_menu.h"

#include "core/block/competition_block.h"
#include "core/util/competition_counts.h"
#include "platform/ui/controls.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"
#include "run/marks/judge_slot_colour.h"
#include "run/window/neighbour_calls.h"
#include "run/window/run_commands.h"

namespace skx::run {

namespace {

constexpr const char* kShortcutMenu = "SHORTCUT_MENU";
// With 15 slots starting at field 5001, the last one is 5015.
constexpr int kLastSlotField = FIRST_JUDGE_ELEMENTS_FIELD + JUDGE_SLOTS - 1;

void ToggleLock(int judge) {
  block::JudgeState& state = block::Live->JudgeStates[judge];
  // A reference into the segment record, so the assignments below change the segment itself.
  int16_t& out = block::CurrentSegment->SCP_JOUTnn[judge];
  if (state.Locked == 0) {
    Neighbours().judgeMessage(judge, "Judges panel is locked.");
    state.Locked = 1;
    // The lock is kept in two places: the flag in the live record, and in the segment the start
    // number from which the judge is out. Both must change together; 0 in the segment means not
    // locked out.
    out = block::Live->CurrentStartNumber;
  } else {
    Neighbours().judgeMessage(judge, "Judges panel is unlocked.");
    state.Locked = 0;
    out = 0;
  }
}

}  // namespace

bool ShowJudgeSlotMenuAt(RunState& run, ui::Window* control, intptr_t screenPoint) {
  const int field = ui::GetItemId(control);
  if (field < CONFIRMED_ELEMENTS_FIELD || field > kLastSlotField) return false;
  // The count of confirmed elements belongs to no judge: it has no menu.
  if (field == CONFIRMED_ELEMENTS_FIELD) return true;
  const ui::Point at = ui::UnpackPoint(screenPoint);
  const ui::Point inside = ui::ScreenToClient(control, at);
  const ui::Rect client = ui::GetClientRect(control);
  // The right and bottom edges lie outside: in a client area 40 wide, x may be 0 to 39.
  if (inside.x < 0 || inside.y < 0 || inside.x >= client.right || inside.y >= client.bottom)
    return false;
  ui::Menu* menu = ui::LoadMenu(kShortcutMenu);
  if (menu == nullptr) return false;
  // The menu is placed in screen coordinates, hence at and not inside. The result is 0 when
  // nothing was chosen.
  const int command = ui::TrackPopupMenu(ui::GetSubMenu(menu, 0), at.x, at.y, run.RunWindow, true);
  ui::DestroyMenu(menu);
  if (command != 0) JudgeSlotCommand(run, field - FIRST_JUDGE_ELEMENTS_FIELD, command);
  // The click counts as handled even when the menu was closed without a choice.
  return true;
}

void SetJudgeSlotFields(ui::Window* runWindow, bool on) {
  for (int field = CONFIRMED_ELEMENTS_FIELD; field <= kLastSlotField; ++field) {
    ui::Window* slot = ui::GetItem(runWindow, field);
    if (slot == nullptr) continue;
    // Typed characters are taken and dropped; keys that type nothing
    // (Tab, the arrows) keep their work.
    ui::KeyFilter dropTyped = [](ui::Window*, const ui::KeyPress& key) {
      // Backspace is tested by its key as well, so it is dropped whether or not it comes with a
      // character.
      return key.ch != 0 || key.key == ui::kKeyBack;
    };
    // An empty filter takes the earlier one away.
    ui::SetKeyFilter(slot, on ? dropTyped : ui::KeyFilter());
  }
}

void JudgeSlotCommand(RunState& run, int judge, int command) {
  if (judge < 0 || judge >= JUDGE_SLOTS) return;
  const NeighbourCalls& to = Neighbours();
  switch (command) {
    case SLOT_SEND_HURRY_UP:
      to.judgeHurryUp(judge);
      break;
    case SLOT_CHECK_ELEMENTS:
      to.judgeMessage(judge, "Please check the element list.");
      break;
    case SLOT_CHECK_COMPONENTS:
      to.judgeMessage(judge, "Please check the components.");
      break;
    case SLOT_RESET_HELP:
      to.judgeHelpRequest(judge, 0);
      // Clears the help request in the live record too, so the redraw below works from the new
      // state.
      block::Live->JudgeStates[judge].MarksPending = 0;
      break;
    case SLOT_LOCK:
      ToggleLock(judge);
      break;
    case SLOT_SHOW_SCORES:
      // The judges' scores, read-only, in the marks dialog of the run.
      if (run.RunMode == RUN_MODE_SCORING_SYSTEM) RunWindowHostDialog(command);
      break;
    default:
      // An unknown command returns here and skips the redraw.
      return;
  }
  ui::RedrawWindow(ui::GetItem(run.RunWindow, FIRST_JUDGE_ELEMENTS_FIELD + judge));
}

}  // namespace skx::run
