/*
 * Maps a button of the run window to its modal dialog and does the follow-up work once that dialog
 * has closed. A true result means the command was dealt with, whatever the operator chose in the
 * dialog; false leaves it to the caller.
 */
#include "run/dialogs/run_dialogs.h"

#include "core/util/competition_counts.h"
#include "platform/ui/dialog.h"
#include "run/dialogs/ceremony_dialogs.h"
#include "run/dialogs/edit_elements.h"
#include "run/dialogs/officials_dialogs.h"
#include "run/dialogs/run_dialog_base.h"
#include "run/dialogs/status_dialogs.h"
#include "run/marks_entry/marks_dialogs.h"
#include "run/window/neighbour_calls.h"

namespace skx::run {

namespace {
constexpr int kTerminalAll = 1;
}

bool RunDialogButton(int command) {
  switch (command) {
    case SEND_JUDGES_BUTTON:
      (void)ui::RunModalDialog("SEND_JDG_DLG", RunDialogOwner(), SendJudgeProc);
      return true;
    case VICTORY_BUTTON:
      (void)ui::RunModalDialog("SEND_VICTORY_DLG", RunDialogOwner(), SendVictoryProc);
      return true;
    case TEXT_BLOCK_BUTTON:
      ShowTextBlocks();
      return true;
    case SEGMENT_STATUS_BUTTON:
      ShowSegmentStatus();
      return true;
    case PARTICIPANT_STATUS_BUTTON:
      ShowParticipantStatus();
      // Broadcast after Cancel too, since statuses entered in the dialog are stored at once.
      Neighbours().terminalBroadcast(kTerminalAll);
      return true;
    case EDIT_ELEMENTS_BUTTON:
      (void)ui::RunModalDialog("RUNEVENT_ELMTS", Run().RunWindow, EditElementsProc);
      return true;
    case JUDGES_DATA_BUTTON:
      // In other modes the button is passed back to the caller before anything is opened.
      if (Run().RunMode != RUN_MODE_SCORING_SYSTEM) return false;
      (void)ui::RunModalDialog("SEND_JDG_DLG", RunDialogOwner(), JudgesDataProc);
      return true;
    case SELECT_JUDGE_BUTTON:
      (void)ui::RunModalDialog("SELECT_JDG_DLG", RunDialogOwner(), SelectJudgeProc);
      // The dialog's result is ignored: the data of every judge slot goes out after each closing,
      // and the broadcast follows it.
      for (int j = 0; j < JUDGE_SLOTS; ++j) Neighbours().osisJudgeData(j, 0);
      Neighbours().terminalBroadcast(kTerminalAll);
      return true;
    default:
      return false;
  }
}

}  // namespace skx::run
