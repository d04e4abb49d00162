/*
 * Carries out the commands of the run window. RunCommand offers an id to the performance clock
 * first, then looks it up among the letter buttons and the dialog buttons, and last in a switch
 * that leads to the larger steps: scoring, changing competitor, locking, closing. These work on
 * the shared block records and on the RunState passed in, whose RunQuiet flag suppresses their
 * questions. The first score takes two commands: the button starts a timer, and a second command
 * does the work after the delay. Leaving a competitor or the segment finishes such waiting steps
 * first.
 */
#include "run/window/run_commands.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "core/block/competition_block.h"
#include "core/block/loaded_segment_state.h"
#include "core/fields/number_fields.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/letter_codes.h"
#include "platform/os/ini.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"
#include "run/clock/clock_ids.h"
#include "run/clock/clock_time.h"
#include "run/window/live_copy.h"
#include "run/window/live_html.h"
#include "run/window/neighbour_calls.h"
#include "run/window/rerank.h"
#include "run/window/run_tick.h"
#include "run/window/run_window.h"
#include "run/window/scoreboard.h"
#include "scoring/verify/verify_program.h"

namespace skx::run {

namespace {

constexpr int kTerminalAll = 1;
constexpr int kElementsButton = 2009;  // has the focus after Next in manual mode
// Seconds after PRF_STRTIM; a competitor left at or after this gets no new PRF_JDGTIM.
constexpr int kJudgingTimeWindow = 600;
constexpr char kUnofficialStatus = 'g';
constexpr int kCorrectionField = 8001;
constexpr int kCorrectionClock = 1008;

// Buttons that only issue their letter.
struct LetterButton {
  int command;
  char letter;
  bool terminals;  // terminal broadcast 4
  bool liveHtml;
  bool afterFirstScore;  // only once the 1st score was given
};
// RunCommand takes the first match, so a command id belongs here once, while a letter may serve
// several buttons, as 'W' does for 2007 and 2015.
constexpr LetterButton kLetterButtons[] = {
    {3071, '2', true, false, true},   {3072, '3', true, false, true},
    {2901, '4', true, false, false},  {2008, 'C', true, false, false},
    {2020, 'G', true, false, false},  {2359, 'D', true, false, false},
    {2007, 'W', true, true, false},   {2015, 'W', true, true, false},
    {2006, 'R', true, false, false},  {2352, 'Q', true, false, false},
    {3053, 'Q', true, false, false},  {2358, 'L', true, false, false},
    {2363, 'F', true, false, false},  {2024, 'i', true, false, false},
    {2025, 'j', true, false, false},  {2016, 'm', false, false, false},
    {2022, 'w', false, false, false}, {2026, 'y', false, false, false},
    {3077, 'x', false, false, false}, {2003, 'M', true, false, false},
};

// Buttons that open dialogs of other parts of the run.
constexpr int kDialogButtons[] = {2005, 2469, 2940, 2941, 2942, 2009, 2010, 2011, 2012, 2943};
constexpr int kNoEffect = 2023;  // "clr. &Help"

const NeighbourCalls& To() { return Neighbours(); }

// Called after a question was answered with Yes, so a declined button is not mirrored.
void Mirror(int command) { To().backupButton(command); }

// No is the default button, and any answer but Yes counts as a refusal.
bool Ask(const char* text, const char* caption) {
  return ui::ShowMessageBox(Run().RunWindow, text, caption,
                            ui::kBoxYesNo | ui::kBoxIconQuestion | ui::kBoxDefault2) == ui::kIdYes;
}

// The run window is disabled while the dialog runs, so no other button can start a second step
// meanwhile. It is enabled again before it gets the focus, which a disabled window could not take.
void RunDialog(int command) {
  LogMessage(0, LOG_GROUP_WINDOW, LOG_INFO, 0, "EMarks: dialog of button %d", command);
  ui::Window* window = Run().RunWindow;
  ui::EnableWindow(window, false);
  RunWindowHostDialog(command);
  ui::EnableWindow(window, true);
  ui::SetFocus(window);
}

// Acts in clock state 2 alone; states 1 and 3, which the tick also treats as running time, are
// left as they are.
void StopRunningClock() {
  PerformanceClock* clock = RunClock();
  if (clock && block::Live->ClockState == 2) {
    clock->Stop();
    clock->Clear();
  }
}

bool Recalculate() { return RecalculateAndSave(); }

// Counts the seats that need no further waiting; FirstScore compares the result with JudgeCount +
// 1, the extra one being the referee. With 9 judges the full count is 10: 8 confirmed, a ninth
// seat with a code in SCP_JWDRnn, and the referee still give 10.
int ConfirmationCount() {
  const block::LiveScoreRecord& live = *block::Live;
  const store::ScpRecord& segment = *block::CurrentSegment;
  int count = 0;
  for (int j = 0; j < live.JudgeCount && j < JUDGE_SEATS; ++j) {
    // True while SCP_JWDRnn is empty; a seat with a code there is counted without its
    // confirmation.
    const bool present = store::IsEmptyCode(segment.SCP_JWDRnn[j]);
    if (!present || live.JudgeStates[j].Confirmed) ++count;
  }
  // A segment without a referee id, or with RefereeIsJudge set, gets this one for free, as
  // otherwise the full count could not be reached.
  if (live.JudgeStates[REFEREE_COLUMN].Confirmed || segment.SCP_JIDnn[REFEREE_SEAT] <= 0 ||
      block::RefereeIsJudge)
    ++count;
  return count;
}

void FirstScore(RunState& run) {
  block::LiveScoreRecord& live = *block::Live;
  LogMessage(0, LOG_GROUP_WINDOW, LOG_NOTICE, 0, "EMarks: 1st Score issued for Stno %d",
             live.CurrentStartNumber);
  // Comes before the question, so the clock stays stopped even when the answer is No.
  StopRunningClock();
  const bool allConfirmed = ConfirmationCount() >= live.JudgeCount + 1 && live.ElementsConfirmed;
  if (!allConfirmed && !IsBackupInstance && run.RunMode != RUN_MODE_MANUAL && !run.RunQuiet &&
      !Ask("Not all judges have confirmed marks or elements are not confirmed. Do you want to "
           "continue?",
           "Calculate result")) {
    return;
  }
  Mirror(CMD_FIRST_SCORE);
  run.RunQuiet = false;
  store::PrfRecord& prf = *block::CurrentPerformance;
  // Both locks are needed: the tick copies PanelLocked over PRF_LOCK, so a lock set in the
  // performance alone would be lost at the next tick.
  prf.PRF_LOCK = 1;
  live.PanelLocked = 1;
  // The button says what it does next, also for a panel locked by a score.
  ShowLockCaption(run.RunWindow);
  live.LastStartNumber = prf.PRF_STNUM;
  prf.Calculated = 0;
  // The line that says the score is in the tables: "issued" above is
  // written also when the question then holds the score.
  if (Recalculate())
    LogMessage(0, LOG_GROUP_WINDOW, LOG_NOTICE, 0, "EMarks: 1st Score stored for Stno %d",
               live.CurrentStartNumber);
  // The element rows follow on the tick that runs right after this command.
  RefreshRankingAndDeductions(run);
  SendScoreboardCommand('1');
  // Lets buttons 3071 and 3072 take effect; until then RunCommand accepts them without doing
  // anything.
  run.FirstScoreGiven = true;
  To().terminalBroadcast(kTerminalAll);
  To().terminalBroadcast(TERMINAL_BUTTONS);
  run.LastScoredPerson = block::CurrentPerson;
  TriggerLiveHtml();
}

// Saves the performance being left, moves the start position, and loads the new performance into
// the live record. When no later active entry exists, Next loads the same competitor again.
void MoveToCompetitor(RunState& run, bool next) {
  block::LiveScoreRecord& live = *block::Live;
  // The performance being left is whole before it is saved: what waits on a
  // timer (a 1st Score, a re-evaluation) is done, the live record copied.
  FinishPendingSteps();
  if (next && run.RunMode == RUN_MODE_SCORING_SYSTEM && !IsBackupInstance && !run.RunQuiet &&
      block::CurrentPerformance->PRF_STAT == 'L' &&
      !Ask("No result calculated for current competitor. Do you want to continue?",
           "Change to NEXT competitor")) {
    return;
  }
  run.RunQuiet = false;
  To().backupEvent(next ? 'N' : 'Z');
  StopRunningClock();
  run.FirstScoreGiven = false;
  (void)Recalculate();
  if (next) {
    store::PrfRecord& left = *block::CurrentPerformance;
    // Seconds since midnight. The judging time is what has passed since the program ended: start
    // 36000, duration 160 and now 36250 give 90. Without a duration PRF_JDGTIM stays unchanged.
    const int32_t now = TimeOfDayMs() / 1000;
    if (left.PRF_DURTIM > 0 && now < left.PRF_STRTIM + kJudgingTimeWindow)
      left.PRF_JDGTIM = now - left.PRF_STRTIM - left.PRF_DURTIM;
    // NextActiveStart searches from CurrentStartNumber, so it is called once for the new position
    // and again from there for the one that follows.
    live.CurrentStartNumber = NextActiveStart();
    UpdateCurrentCompetitor();
    live.NextStartNumber = NextActiveStart();
  } else {
    // Steps back to the nearest active entry with a start number: from 5, with 4 inactive and 3
    // active, it stops at 3. If none is found it ends at position 1, whatever that entry's status.
    while (live.CurrentStartNumber >= 2) {
      --live.CurrentStartNumber;
      UpdateCurrentCompetitor();
      live.NextStartNumber = NextActiveStart();
      if (block::CurrentEntry->PAR_STAT == 'A' && block::CurrentPerformance->PRF_STNUM != 0) break;
    }
    UpdateCurrentCompetitor();
  }
  // Clearing must come before the copy; the other way round it would wipe what the new performance
  // has just brought in.
  ClearLiveScores(live);
  for (int j = 0; j < JUDGE_SLOTS; ++j) {
    live.JudgeStates[j].NewPerformance = 1;
    To().osisJudgeData(j, 1);
  }
  CopyPerformanceToLive(live, *block::CurrentPerformance, *block::CurrentSegment);
  ShowLockCaption(run.RunWindow);
  RefreshResultLists(run);
  SendScoreboardCommand(next ? 'N' : 'Z');
  ShowCaptions(run.RunWindow);
  ui::SetFocusItem(run.RunWindow,
                   run.RunMode == RUN_MODE_SCORING_SYSTEM ? CMD_NAME : kElementsButton);
  run.NameCountdownCount = 0;
  To().terminalBroadcast(kTerminalAll);
  To().terminalBroadcast(TERMINAL_BUTTONS);
}

// Entries without a start number are ignored, and a segment in which nobody has one does not count
// as finished.
bool SegmentFinished() {
  bool anyNumbered = false;
  for (int p = 0; p < block::Live->EntryCount; ++p) {
    const store::PrfRecord& prf = block::Performances[block::StartOrder[p].row];
    if (prf.PRF_STNUM <= 0) continue;
    anyNumbered = true;
    if (prf.PRF_STAT == 'L') return false;
  }
  return anyNumbered;
}

// Saves the segment, sends the closing letters and takes the windows down. After a No everything
// stays open, but the waiting steps are already done by then.
void CloseSegment(RunState& run, int command) {
  // The segment is saved whole: the steps still waiting on a timer are done
  // first, and the performance record takes what the live record holds.
  FinishPendingSteps();
  if (!run.RunQuiet) {
    char text[256];
    std::snprintf(text, sizeof text, "Close Competition: %s - %s ?",
                  block::LoadedCategory->CAT_NAME, block::CurrentSegment->SCP_NAME);
    const bool yes = Ask(text, block::LoadedEvent->EVT_NAME);
    run.RunQuiet = false;
    if (!yes) return;
  }
  run.RunQuiet = false;
  (void)Recalculate();
  // An unfinished segment closes too, but without the letter 'B' and with its time row unchanged.
  if (!IsBackupInstance && SegmentFinished()) {
    if (os::IniReadInt(IniFilePath, "IRJudge", "JudgeOffWhenSegmentClosed", 1) == 1)
      SendScoreboardCommand('B');
    store::TimRecord* row = block::CurrentTimeRow;
    // The status is compared by character order and is not lowered: 'c' becomes 'g', 'h' stays. A
    // failed write is logged and the closing goes on.
    if (row && row->TIM_ID > 0 && row->TIM_STATUS < kUnofficialStatus) {
      row->TIM_STATUS = kUnofficialStatus;
      if (store::TimAccessBySegment(block::CurrentSegment->SCP_ID, store::ACCESS_WRITE, row) < 0)
        LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0,
                   "EMarks: time schedule status not written.");
    }
  }
  SendScoreboardCommand('S');
  To().terminalBroadcast(kTerminalAll);
  To().terminalBroadcast(TERMINAL_BUTTONS);
  block::Live->CurrentStartNumber = 0;
  block::Live->RunWindowHandle = nullptr;
  DestroyRunWindows(run);
  InterimCalculationOn = LiveTechnicalScoreOn = 0;
  SetRunMenuSwitchesOff();
  Mirror(command);
  To().clearBackupMarksWindow();
}

void Name(RunState& run) {
  run.PerformanceInProgress = 1;
  SendScoreboardCommand('P');
  To().terminalBroadcast(TERMINAL_BUTTONS);
  // The counter keeps a second press for the same competitor from issuing the count-up again;
  // MoveToCompetitor sets it back to 0.
  if (os::IniReadInt(IniFilePath, "General", "RunEvent_StartCountDownWithName", 0) == 1 &&
      run.NameCountdownCount == 0) {
    RunCommand(run, CMD_COUNT_UP_NOW);
    ++run.NameCountdownCount;
  }
  TriggerLiveHtml();
  Mirror(CMD_NAME);
}

// Locking also disarms both live calculations. Unlocking does not arm them again; ArmCalculations
// of the clock port does that.
void LockPanel(RunState& run) {
  block::LiveScoreRecord& live = *block::Live;
  if (live.PanelLocked == 0) {
    live.PanelLocked = 1;
    run.ElsArmed = run.LiveTesArmed = false;
    SendScoreboardCommand('l');
  } else {
    live.PanelLocked = 0;
    SendScoreboardCommand('k');
  }
  ShowLockCaption(run.RunWindow);
  To().terminalBroadcast(TERMINAL_BUTTONS);
  Mirror(CMD_LOCK_PANEL);
}

// fromPosition is an index from 0 while start positions count from 1, so passing the current
// position 3 begins with the fourth entry, the one after the current.
bool AnyPerformanceWithStatus(char status, int fromPosition) {
  for (int p = fromPosition; p < block::Live->EntryCount; ++p) {
    if (block::Performances[block::StartOrder[p].row].PRF_STAT == status) return true;
  }
  return false;
}

void AdjustClock(RunState& run) {
  PerformanceClock* clock = RunClock();
  ui::EnableWindow(run.RunWindow, false);
  (void)ui::RunModalDialog("TIME_CORRECT_DLG", run.RunWindow, TimeCorrectProc);
  // Reached after OK and Cancel alike; after OK the new correction is already in the clock.
  clock->FinishAdjust();
  ui::EnableWindow(run.RunWindow, true);
}

}  // namespace

// Shows the clock's correction and writes it back on OK. Cancel closes the dialog and leaves the
// clock's value alone.
intptr_t TimeCorrectProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  PerformanceClock* clock = RunClock();
  if (message == ui::kMsgInitDialog) {
    ui::SetItemText(dialog, kCorrectionClock, block::Live->ClockText);
    skx::SetHundredthsFieldInt(
        dialog, kCorrectionField,
        CorrectionFieldFromSeconds(clock ? clock->TimeCorrectionSeconds : 0));
    return 1;
  }
  if (message != ui::kMsgCommand) return 0;
  const int id = ui::CommandId(wParam);
  if (id == ui::kIdOk && clock) {
    clock->TimeCorrectionSeconds =
        CorrectionSecondsFromField(skx::ReadHundredthsFieldInt(dialog, kCorrectionField, 0));
  }
  if (id == ui::kIdOk || id == ui::kIdCancel) {
    ui::EndDialog(dialog, id);
    return 1;
  }
  return 0;
}

// A command the clock accepts does not reach the tables or the switch. True means that the id is
// known, not that it had an effect.
bool RunCommand(RunState& run, int command) {
  if (PerformanceClock* clock = RunClock(); clock && clock->Command(command)) return true;
  for (const LetterButton& button : kLetterButtons) {
    if (button.command != command) continue;
    if (button.afterFirstScore && !run.FirstScoreGiven) return true;
    SendScoreboardCommand(button.letter);
    if (button.terminals) To().terminalBroadcast(TERMINAL_BUTTONS);
    if (button.liveHtml) TriggerLiveHtml();
    Mirror(command);
    return true;
  }
  for (int dialogButton : kDialogButtons) {
    if (dialogButton == command) {
      RunDialog(command);
      return true;
    }
  }
  switch (command) {
    case CMD_CLOCK_ADJUST:
      AdjustClock(run);
      return true;
    case CMD_NAME:
      Name(run);
      return true;
    case CMD_FIRST_SCORE:
      run.ElsArmed = run.LiveTesArmed = false;
      // Nothing is calculated yet: the timer leads to FinishFirstScore, which issues
      // CMD_FIRST_SCORE_WORK between two ticks.
      ui::SetTimer(run.RunWindow, TIMER_FIRST_SCORE, FIRST_SCORE_DELAY_MS);
      return true;
    case CMD_FIRST_SCORE_WORK:
      FirstScore(run);
      return true;
    case CMD_NEXT:
      MoveToCompetitor(run, true);
      return true;
    case CMD_PREVIOUS:
      MoveToCompetitor(run, false);
      return true;
    case CMD_JUDGES_ON:
      run.JudgesOff = false;
      SendScoreboardCommand('A');
      To().terminalBroadcast(TERMINAL_BUTTONS);
      Mirror(command);
      return true;
    case CMD_JUDGES_OFF: {
      run.JudgesOff = true;
      SendScoreboardCommand('B');
      To().terminalBroadcast(TERMINAL_BUTTONS);
      const int position = block::Live->CurrentStartNumber;
      if (AnyPerformanceWithStatus('L', position) && AnyPerformanceWithStatus('O', 0))
        TriggerLiveHtml();
      Mirror(command);
      return true;
    }
    case CMD_LOCK_PANEL:
      LockPanel(run);
      return true;
    case CMD_VERIFY:
      verify::StripVerificationMarks();
      verify::VerifyProgram();
      Mirror(command);
      return true;
    case kNoEffect:
      return true;
    // Both ids close the segment; they differ just in what is mirrored.
    case ui::kIdOk:
    case ui::kIdCancel:
      CloseSegment(run, command);
      return true;
    default:
      return false;
  }
}

}  // namespace skx::run
