/*
 * Merges the record a terminal sent into the live record, limited to what that terminal is
 * responsible for. TakeTerminalMarks checks the terminal number and then hands over to the panel's
 * or the judge's part. A judge's terminal number is also its index into the judge arrays, so the
 * check keeps those accesses in range.
 */
#include "run/terminals/terminal_marks.h"

#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"

namespace skx::run {

bool TerminalMayMark(int terminal) {
  return (terminal >= 0 && terminal < JUDGE_SLOTS) || terminal == TECHNICAL_PANEL_TERMINAL;
}

namespace {

void TakePanelMarks(block::LiveScoreRecord& live, const block::LiveScoreRecord& image) {
  live.TerminalPanelState = image.TerminalPanelState;
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    live.ElementConfirmations[e] = image.ElementConfirmations[e];
    // The source size is passed as well, because a sent text may lack its ending zero.
    CopyTextN(live.ExecutedElements[e], sizeof live.ExecutedElements[e], image.ExecutedElements[e],
              sizeof image.ExecutedElements[e]);
  }
}

void TakeJudgeMarks(block::LiveScoreRecord& live, int judge, const block::LiveScoreRecord& image) {
  block::JudgeState& state = live.JudgeStates[judge];
  const block::JudgeState& sent = image.JudgeStates[judge];
  // Copied one by one, since assigning the whole state would also overwrite Locked.
  state.EnterSignal = sent.EnterSignal;
  state.MarksPending = sent.MarksPending;  // the judge asks for help
  state.Confirmed = sent.Confirmed;
  state.GoeReceived = sent.GoeReceived;
  state.NewPerformance = sent.NewPerformance;
  live.JudgeTerminalStatus[judge] = image.JudgeTerminalStatus[judge];
  live.JudgeTerminalValue[judge] = image.JudgeTerminalValue[judge];
  // Marks are indexed by element and then judge, so only this judge's column changes.
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) live.GoeMarks[e][judge] = image.GoeMarks[e][judge];
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    live.ComponentMarks[c][judge] = image.ComponentMarks[c][judge];
  }
}

}  // namespace

void TakeTerminalMarks(block::LiveScoreRecord& live, int terminal,
                       const block::LiveScoreRecord& image) {
  if (!TerminalMayMark(terminal)) return;
  if (terminal == TECHNICAL_PANEL_TERMINAL) {
    TakePanelMarks(live, image);
  } else {
    TakeJudgeMarks(live, terminal, image);
  }
}

}  // namespace skx::run
