/*
 * Shows the officials' seats in three dialogs that share the same control ids, where seat n has
 * its name, nation and button at fixed offsets from the first ones. SendJudgeProc stores the
 * chosen official in the live record and then sends a scoreboard letter. JudgesDataProc sets
 * CurrentJudgePosition and runs the entry dialog for that judge. SelectJudgeProc changes no record
 * and ends with the id of the pressed button.
 */
#include "run/dialogs/officials_dialogs.h"

#include <cstdio>

#include "core/block/competition_block.h"
#include "core/store/letter_codes.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "run/dialogs/run_dialog_base.h"
#include "run/marks_entry/enter_judge.h"
#include "run/window/scoreboard.h"

namespace skx::run {

namespace {

constexpr int kTitleField = 1001;
constexpr int kSendAllJudges = 2437;
constexpr int kAllButton = 2556;
constexpr int kClearScoreboard = 2008;
constexpr int kLastJudgesDataSeat = 15;  // the referee
constexpr int kSelectJudgeSeats = 17;    // the judges, the coordinator, the referee, the controller
constexpr int kSelectJudgeButtons = 14;  // the buttons that end Select Judge
constexpr int32_t kAllJudges = -1;

void ShowTitle(ui::Window* dialog) {
  char title[200];
  std::snprintf(title, sizeof title, "%s - %s - %s", block::LoadedEvent->EVT_SNAME,
                block::LoadedCategory->CAT_NAME, block::CurrentSegment->SCP_NAME);
  ui::SetItemText(dialog, kTitleField, title);
}

// A seat is held when its person has a positive id. For a vacant seat both fields are emptied,
// whatever the record contains.
void ShowSeat(ui::Window* dialog, int seat) {
  const store::PctRecord& person = block::Officials[seat];
  const bool held = person.PCT_ID > 0;
  ui::SetItemText(dialog, FIRST_SEAT_NAME + seat, held ? person.PCT_PSNAME : "");
  ui::SetItemText(dialog, FIRST_SEAT_NATION + seat, held ? person.PCT_NAT : "");
}

// The number of seats differs by dialog, so each caller passes how many buttons it answers to.
bool IsSeatButton(int id, int seats) {
  return id >= FIRST_SEAT_BUTTON && id < FIRST_SEAT_BUTTON + seats;
}

}  // namespace

intptr_t SendJudgeProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  if (message == ui::kMsgInitDialog) {
    ShowTitle(dialog);
    for (int seat = 0; seat < block::OFFICIAL_SEATS; ++seat)
      if (block::Officials[seat].PCT_ID > 0) ShowSeat(dialog, seat);
    return 1;
  }
  if (message != ui::kMsgCommand) return 0;
  const int id = ui::CommandId(wParam);
  if (IsSeatButton(id, block::OFFICIAL_SEATS)) {
    // The scoreboard letter carries no official, so the choice has to be in the live record before
    // it is sent.
    block::Live->SelectedOfficialId = block::Officials[id - FIRST_SEAT_BUTTON].PCT_ID;
    SendScoreboardCommand('J');
    return 1;
  }
  switch (id) {
    case kSendAllJudges:
      // The value -1 in place of a person's id stands for all judges.
      block::Live->SelectedOfficialId = kAllJudges;
      SendScoreboardCommand('J');
      return 1;
    case kAllButton:
      SendScoreboardCommand('5');
      return 1;
    case kClearScoreboard:
      SendScoreboardCommand('C');
      return 1;
    default:
      return EndOnOkOrCancel(dialog, id) ? 1 : 0;
  }
}

intptr_t JudgesDataProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  if (message == ui::kMsgInitDialog) {
    ui::SetWindowText(dialog, "Judges Data");
    ShowTitle(dialog);
    for (int seat = 0; seat < block::OFFICIAL_SEATS; ++seat) {
      ShowSeat(dialog, seat);
      // All seats are listed, but only held ones up to the referee's can be opened.
      ui::EnableItem(dialog, FIRST_SEAT_BUTTON + seat,
                     seat <= kLastJudgesDataSeat && block::Officials[seat].PCT_ID > 0);
    }
    return 1;
  }
  if (message != ui::kMsgCommand) return 0;
  const int id = ui::CommandId(wParam);
  if (IsSeatButton(id, kLastJudgesDataSeat + 1)) {
    // The referee's button, 2545, leads to REFEREE_COLUMN instead of seat number 15. For the
    // others the seat is the position: button 2532 gives 2.
    CurrentJudgePosition = id == REFEREE_BUTTON ? REFEREE_COLUMN : id - FIRST_SEAT_BUTTON;
    // The entry dialog belongs to the run dialogs' owner, not to this dialog, so this one is
    // disabled by hand while it runs.
    ui::EnableWindow(dialog, false);
    (void)RunEnterJudgeDialog(RunDialogOwner());
    ui::EnableWindow(dialog, true);
    ui::SetFocus(dialog);
    return 1;
  }
  return EndOnOkOrCancel(dialog, id) ? 1 : 0;
}

intptr_t SelectJudgeProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  if (message == ui::kMsgInitDialog) {
    const store::ScpRecord& segment = *block::CurrentSegment;
    ui::SetItemText(dialog, kTitleField, block::LoadedCategory->CAT_NAME);
    for (int seat = 0; seat < kSelectJudgeSeats; ++seat) {
      ui::SetItemText(dialog, FIRST_SEAT_NAME + seat, block::Officials[seat].PCT_PSNAME);
      // The nation comes from the segment's own row here, not from the person's record as in
      // ShowSeat.
      ui::SetItemText(dialog, FIRST_SEAT_NATION + seat, segment.SCP_JNATnn[seat]);
      // Only the judges' seats can be withdrawn.
      if (seat < JUDGE_SEATS && !store::IsEmptyCode(segment.SCP_JWDRnn[seat]))
        ui::SetItemText(dialog, FIRST_SEAT_BUTTON + seat, "Restore");
    }
    return 1;
  }
  if (message != ui::kMsgCommand) return 0;
  const int id = ui::CommandId(wParam);
  if (IsSeatButton(id, kSelectJudgeButtons)) {
    // The id itself is the result, 2530 to 2543, so the seat can be told from it by subtracting
    // FIRST_SEAT_BUTTON.
    ui::EndDialog(dialog, id);
    return 1;
  }
  return EndOnOkOrCancel(dialog, id) ? 1 : 0;
}

}  // namespace skx::run
