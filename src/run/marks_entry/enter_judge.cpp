/*
 * Runs the modal dialog in which one judge position's marks are typed. Opening it installs the
 * fields and fills them from the live record; OK and save-and-check first look for a faulty field,
 * then write the marks to the live record and the current performance. The position comes from
 * CurrentJudgePosition, read again for each command, so it must be set before opening and stay
 * unchanged while the dialog is open.
 */
#include "run/marks_entry/enter_judge.h"

#include <cstdio>
#include <string>

#include "core/block/competition_block.h"
#include "core/util/competition_counts.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "run/marks_entry/marks_fields.h"
#include "run/marks_entry/marks_form.h"
#include "run/window/neighbour_calls.h"

namespace skx::run {

int CurrentJudgePosition = 0;

namespace {

constexpr int kCompetitorCaption = 2233;
constexpr int kJudgeCaption = 2234;
constexpr int kReady = 3076;
constexpr int kLockedFrom = 4254;
// First control ids of the grades, components and deduction votes; the row index is added, so
// element 3 (counted from 0) is 4224.
constexpr JudgeFields kFields{4221, 4241, 4251};
constexpr int kDeductionFields = 3;
constexpr char kMirrorJudgeMarks = '#';

// A position outside the judge slots falls back to 0, so the result can index the per-judge
// arrays.
int Judge() {
  return CurrentJudgePosition >= 0 && CurrentJudgePosition < JUDGE_SLOTS ? CurrentJudgePosition : 0;
}

void ShowCaptions(ui::Window* dialog, int judge) {
  char text[96];
  std::snprintf(text, sizeof text, "Comp: %s", block::CurrentPerson->PCT_PSNAME);
  ui::SetItemText(dialog, kCompetitorCaption, text);
  if (judge == REFEREE_COLUMN) {
    // The referee's marks sit in REFEREE_COLUMN but the name comes from REFEREE_SEAT, so the judge
    // index is not used here.
    std::snprintf(text, sizeof text, "Referee: %s", block::Officials[REFEREE_SEAT].PCT_PSNAME);
  } else {
    std::snprintf(text, sizeof text, "Judge No.%d: %s", judge + 1,
                  block::Officials[judge].PCT_PSNAME);
  }
  ui::SetItemText(dialog, kJudgeCaption, text);
}

void Fill(ui::Window* dialog, int judge) {
  const block::LiveScoreRecord& live = *block::Live;
  FillMarkCaptions(dialog, live, *block::CurrentSegment);
  FillJudgeMarks(dialog, kFields, judge, live);
  ui::CheckItem(dialog, kReady, live.JudgeStates[judge].Confirmed ? 1 : 0);
  ui::SetItemInt(dialog, kLockedFrom, block::CurrentSegment->SCP_JOUTnn[judge]);
}

void Apply(ui::Window* dialog, int judge) {
  block::LiveScoreRecord& live = *block::Live;
  ApplyJudgeMarks(dialog, kFields, judge, live, *block::CurrentPerformance);
  live.JudgeStates[judge].Confirmed = ui::IsItemChecked(dialog, kReady) == 1 ? 1 : 0;
  block::CurrentSegment->SCP_JOUTnn[judge] =
      static_cast<int16_t>(ui::GetItemInt(dialog, kLockedFrom));
  // Cleared on every store, even when no mark changed.
  live.Calculated = 0;
}

bool Colour(ui::Window* dialog, ui::ColorRequest* request) {
  const int id = request->id;
  if (id >= kFields.goe && id < kFields.goe + PROGRAM_ELEMENTS)
    return AnswerMarkFieldColour(dialog, request, MarkFieldKind::Goe,
                                 ElementExecuted(*block::Live, id - kFields.goe), false);
  if (id >= kFields.component && id < kFields.component + PROGRAM_COMPONENTS)
    return AnswerMarkFieldColour(dialog, request, MarkFieldKind::Component,
                                 ComponentUsed(*block::CurrentSegment, id - kFields.component),
                                 false);
  return false;
}

void Init(ui::Window* dialog) {
  const int judge = Judge();
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i)
    InstallMarkField(dialog, kFields.goe + i, MarkFieldKind::Goe);
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    InstallMarkField(dialog, kFields.component + c, MarkFieldKind::Component);
  for (int m = 0; m < kDeductionFields; ++m)
    InstallMarkField(dialog, kFields.deduction + m, MarkFieldKind::Other);
  InstallMarkField(dialog, kReady, MarkFieldKind::Other);
  InstallMarkField(dialog, kLockedFrom, MarkFieldKind::Other);
  ShowCaptions(dialog, judge);
  Fill(dialog, judge);
}

}  // namespace

intptr_t EnterJudgeProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case ui::kMsgInitDialog:
      Init(dialog);
      return 1;
    case ui::kMsgCtlColor:
      return Colour(dialog, reinterpret_cast<ui::ColorRequest*>(lParam)) ? 1 : 0;
    case ui::kMsgCommand: {
      // Notifications of mark fields are consumed here, before their id could be taken for a
      // button's.
      if (MarkFieldNotify(dialog, wParam)) return 1;
      const int id = ui::CommandId(wParam);
      const int judge = Judge();
      if (id == ui::kIdOk || id == SAVE_AND_CHECK) {
        // A fault ends the command before anything is written, and the dialog stays open.
        if (RefuseMarkFault(dialog, FindMarkFault(dialog, kFields, judge, *block::Live,
                                                  *block::CurrentSegment)))
          return 1;
        Apply(dialog, judge);
        if (id == SAVE_AND_CHECK) {
          // Refilling shows the marks as they were stored; the dialog stays open, and the backup
          // and GoeReceived wait for OK.
          Fill(dialog, judge);
          return 1;
        }
        Neighbours().backupEventValue(kMirrorJudgeMarks, judge);
        block::Live->JudgeStates[judge].GoeReceived = 1;
        ui::EndDialog(dialog, id);
        return 1;
      }
      if (id == ui::kIdCancel) {
        // Only closes the dialog: marks already stored by save-and-check stay.
        ui::EndDialog(dialog, id);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

intptr_t RunEnterJudgeDialog(ui::Window* owner) {
  return ui::RunModalDialog("RUNEVENT_ENTERJUDGE", owner, EnterJudgeProc);
}

}  // namespace skx::run
