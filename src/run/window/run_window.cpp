/*
 * Opens, runs and closes the run window with its two list windows, and owns the one RunState and
 * the one clock. StartRunEvent lets the user choose segment and competitor, StartRunEventFor gets
 * them as arguments; both load the segment, sort it by start number and end in OpenWindows. After
 * that EMarks turns timer messages into ticks and buttons into RunCommand calls, while the clock
 * acts on the window through WindowClockPort. The quiet functions issue the same commands as the
 * buttons with RunQuiet set, so callers outside the window follow the same path.
 */
#include "run/window/run_window.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/message_box.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"
#include "run/clock/clock_ids.h"
#include "run/clock/clock_time.h"
#include "run/marks/judge_slot_colour.h"
#include "run/window/judge_slot_menu.h"
#include "run/window/live_copy.h"
#include "run/window/live_html.h"
#include "run/window/neighbour_calls.h"
#include "run/window/result_lists.h"
#include "run/window/run_captions.h"
#include "run/window/run_commands.h"
#include "run/window/run_tick.h"
#include "run/window/scoreboard.h"
#include "scoring/calc/best_score_ranking.h"
#include "scoring/calc/category_ranking.h"
#include "scoring/calc/elements_changed_notice.h"
#include "scoring/calc/segment_calc.h"
#include "scoring/calc/start_order.h"
#include "scoring/segment/segment_load.h"
#include "setup/selection/select_dialogs.h"

namespace skx::run {

int RunWindowOpen = 0;
int InterimCalculationOn = 0;
int LiveTechnicalScoreOn = 0;

namespace {

constexpr int kSegmentCaption = 1001;
constexpr int kCompetitorCaption = 1002;
constexpr int kVerificationMode = 1003;
constexpr int kJudgesHeader = 1007;
constexpr int kSecondScore = 3071, kThirdScore = 3072, kIndividualResult = 2901;
constexpr int kTeamResultButton = 2025, kIndividualTeamButton = 2024;
constexpr int kHiddenOnOpen[] = {3077, 2026, 2022};
constexpr int kReferee = REFEREE_COLUMN;
constexpr int kRefereeSeat = REFEREE_SEAT;  // SCP_JID16
constexpr int kHiddenJudgePositions[] = {12, 13};
constexpr int kTerminalAll = 1;
// The header list starts above judge 1's boxes and its stops step as the
// boxes do (24 dialog units), so each label and nation stands above its
// judge's boxes; the referee's stands above the referee's box.
constexpr int kJudgeBoxStep = 24;
// Twelve stops serve thirteen columns, since the first column starts at the left edge and needs
// none.
constexpr int kJudgesHeaderTabStops[] = {
    1 * kJudgeBoxStep, 2 * kJudgeBoxStep,  3 * kJudgeBoxStep,  4 * kJudgeBoxStep,
    5 * kJudgeBoxStep, 6 * kJudgeBoxStep,  7 * kJudgeBoxStep,  8 * kJudgeBoxStep,
    9 * kJudgeBoxStep, 10 * kJudgeBoxStep, 11 * kJudgeBoxStep, 12 * kJudgeBoxStep};
constexpr int kTickEvery = 1000, kTickTenth = 100;
constexpr int kSegmentsPerCategory = 6;

// Callbacks into the main program. Each is tested before use, so a host may leave out those it
// does not need.
RunWindowHost gHost;
// Replaced when the next run opens and not released when the window closes, so RunClock can return
// a clock while no window is open.
std::unique_ptr<PerformanceClock> gClock;

RunState& State() { return Run(); }

ui::Window* MainWindow() { return gHost.mainWindow ? gHost.mainWindow() : nullptr; }

void SetRunMenus(int enable) {
  if (gHost.setRunMenus) gHost.setRunMenus(enable);
}

void SetMenuSwitch(int item, bool on) {
  if (gHost.setMenuSwitch) gHost.setMenuSwitch(item, on);
}

bool IsHiddenPosition(int j) {
  for (int p : kHiddenJudgePositions)
    if (p == j) return true;
  return false;
}

// The clock reaches the window, the scoreboard and the mirror through here.
class WindowClockPort : public ClockPort {
 public:
  void Letter(char letter) override { SendScoreboardCommand(letter); }
  void Mirror(int command) override { Neighbours().backupButton(command); }
  void MirrorTimeCorrection(int32_t seconds) override {
    Neighbours().backupTimeCorrection(seconds);
  }
  void TerminalBroadcast(int code) override { Neighbours().terminalBroadcast(code); }
  void SendClock() override { Neighbours().osisClock(); }
  void EnableControl(int control, bool enabled) override {
    ui::EnableItem(State().RunWindow, control, enabled);
  }
  void SetField(int control, const char* text) override {
    ui::SetItemText(State().RunWindow, control, text);
  }
  // The pointer refers to text_ and is good until the next call, which overwrites that string.
  const char* FieldText(int control) override {
    text_ = ui::GetItemText(State().RunWindow, control);
    return text_.c_str();
  }
  // Goes through RunCommand like a button, so the clock itself is offered the command first.
  void SelfCommand(int command) override { RunCommand(State(), command); }
  // Starts with full countdowns, so the first calculation comes after a whole interval and not on
  // the next tick.
  void ArmCalculations() override {
    RunState& run = State();
    run.ElsCountdown = run.ElsInterval;
    run.LiveTesCountdown = run.LiveTesInterval;
    run.ElsArmed = run.LiveTesArmed = true;
  }
  // The base values are calculated with this flag, so a new value must also mark them dirty.
  void SetPerformanceInProgress(char inProgress) override {
    State().PerformanceInProgress = inProgress;
    State().BaseValuesDirty = true;
  }
  bool JudgesOff() override { return State().JudgesOff; }

 private:
  std::string text_;
};

WindowClockPort gClockPort;

// Fills two rows, the labels and the nations, and enables the count boxes of the seated judges.
void FillJudgesHeader(ui::Window* dialog) {
  ui::ListSetTabStops(dialog, kJudgesHeader, kJudgesHeaderTabStops,
                      int(std::size(kJudgesHeaderTabStops)));
  ui::ListAddItem(dialog, kJudgesHeader,
                  "  1\t  2\t  3\t  4\t  5\t  6\t  7\t  8\t  9\t  10\t  11\t  12\t   Ref");
  std::string nations;
  for (int j = 0; j < JUDGE_SLOTS; ++j) {
    if (IsHiddenPosition(j)) continue;
    // The referee's column and the referee's seat have different indexes; the other columns use
    // their own number as seat.
    const int seat = j == kReferee ? kRefereeSeat : j;
    if (j == kReferee) nations += "   ";
    const bool seated = block::CurrentSegment->SCP_JIDnn[seat] > 0;
    if (seated) {
      char nation[8];
      // Pads or cuts to three characters and adds a blank, so "US" and a longer code take the same
      // four places.
      std::snprintf(nation, sizeof nation, "%-3.3s ", block::CurrentSegment->SCP_JNATnn[seat]);
      nations += nation;
    }
    ui::EnableItem(dialog, FIRST_JUDGE_ELEMENTS_FIELD + j, seated);
    ui::EnableItem(dialog, FIRST_JUDGE_COMPONENTS_FIELD + j, seated);
    // Added for an empty seat as well, otherwise the nations after it would move one column to the
    // left.
    nations += '\t';
  }
  ui::ListAddItem(dialog, kJudgesHeader, nations);
}

// Needed once at opening, because the tick writes a count only when it differs from the previous
// tick.
void ShowAllCounts(ui::Window* dialog) {
  const block::LiveScoreRecord& live = *block::Live;
  for (int j = 0; j < JUDGE_SLOTS; ++j) {
    ui::SetItemInt(dialog, FIRST_JUDGE_ELEMENTS_FIELD + j, live.JudgeElementCounts[j]);
    ui::SetItemInt(dialog, FIRST_JUDGE_COMPONENTS_FIELD + j, live.JudgeComponentCounts[j]);
  }
  ui::SetItemInt(dialog, CONFIRMED_ELEMENTS_FIELD, live.CountingElementCount);
  ui::SetItemInt(dialog, 5100, live.ComponentCount);
}

// Fills the window from the loaded segment and starts the ticks. The current records must be set
// before the captions and the live copy are made from them, and the timers start last, when
// PreviousTick already holds the filled record.
void InitRunWindow(ui::Window* dialog) {
  RunState& run = State();
  run.RunQuiet = false;
  LogMessage(0, LOG_GROUP_WINDOW, LOG_INFO, 0, "EMarks: Start.");
  for (int id : kHiddenOnOpen) ui::ShowItem(dialog, id, false);
  ui::ShowItem(dialog, kSecondScore, true);
  ui::ShowItem(dialog, kThirdScore, true);
  // The individual result button takes over the place and size of the team result button; the
  // screen position is converted because MoveWindow gets it relative to the dialog.
  const ui::Rect teamResult = ui::GetWindowRect(ui::GetItem(dialog, kTeamResultButton));
  const ui::Point at = ui::ScreenToClient(dialog, {teamResult.left, teamResult.top});
  ui::MoveWindow(ui::GetItem(dialog, kIndividualResult), at.x, at.y, teamResult.Width(),
                 teamResult.Height());
  const bool team = block::Live->LoadedTeamCompetitionId >= 1;
  ui::ShowItem(dialog, kIndividualTeamButton, team);
  ui::ShowItem(dialog, kTeamResultButton, team);
  if (team) {
    ui::ShowItem(dialog, kSecondScore, false);
    ui::ShowItem(dialog, kThirdScore, false);
  }
  const int16_t number = block::CurrentSegment->SCP_NWCAT;
  // A number outside 1 to 6 is logged and the window opens all the same.
  if (number < 1 || number > kSegmentsPerCategory) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_ERROR, 0,
               "EMarks: Invalid Segment Number within Category!");
  }
  block::Live->RunWindowHandle = dialog;
  // Set before the other steps, since the tick, the clock port and the commands find the window
  // through this field.
  run.RunWindow = dialog;
  FillJudgesHeader(dialog);
  UpdateCurrentCompetitor();
  ShowCaptions(dialog);
  block::LiveScoreRecord& live = *block::Live;
  ClearLiveScores(live);
  CopyPerformanceToLive(live, *block::CurrentPerformance, *block::CurrentSegment);
  (void)scoring::UpdateSegmentResult();
  (void)scoring::UpdateCategoryResult();
  if (live.PerformanceStatus == 'L') run.NameCountdownCount = 0;
  for (int kind = 0; kind < 2; ++kind)
    for (int column = 0; column < 4; ++column) (void)scoring::RankBestScores(kind, column);
  RefreshResultLists(run);
  ShowLockCaption(dialog);
  ShowAllCounts(dialog);
  SetJudgeSlotFields(dialog, true);
  *run.PreviousTick = live;
  // Both timers lead to the same tick: one a second and ten a second make eleven.
  ui::SetTimer(dialog, TIMER_SECOND, kTickEvery);
  ui::SetTimer(dialog, TIMER_TENTH, kTickTenth);
  SendScoreboardCommand('I');
  Neighbours().terminalBroadcast(kTerminalAll);
  Neighbours().terminalBroadcast(TERMINAL_BUTTONS);
  for (int j = 0; j < JUDGE_SLOTS; ++j) Neighbours().osisJudgeData(j, 0);
  run.LastScoredPerson = nullptr;
  SendScoreboardCommand('A');
  RunWindowOpen = 1;
}

// Needs the clock that OpenWindows has just created. Both live calculations start disarmed even
// when switched on, and wait for ArmCalculations.
void ReadRunSettings() {
  RunState& run = State();
  run.SecondHalfView = os::IniReadInt(IniFilePath, "GENERAL", "SecondHalfView", 0);
  gClock->SetSecondHalfView(run.SecondHalfView);
  block::CurrentSegment->SCP_START = 1;
  InterimCalculationOn = os::IniReadInt(IniFilePath, "GENERAL", "TmpElsCalculation", 0) == 1;
  SetMenuSwitch(MENU_INTERIM_CALCULATION, InterimCalculationOn);
  // The setting is multiplied by 10 to give ticks: the default of 10 becomes 100, a calculation at
  // every 101st tick, or about nine seconds.
  run.ElsInterval = os::IniReadInt(IniFilePath, "GENERAL", "ElsCalcTime", 10) * 10;
  run.ElsArmed = false;
  LiveTechnicalScoreOn = os::IniReadInt(IniFilePath, "GENERAL", "ShowLiveTes", 0) == 1;
  SetMenuSwitch(MENU_LIVE_TES, LiveTechnicalScoreOn);
  run.LiveTesInterval = os::IniReadInt(IniFilePath, "GENERAL", "TesLiveTime", 1) * 10;
  run.LiveTesArmed = false;
}

// The segment must be loaded and sorted and CurrentStartNumber set beforehand. The state is reset
// first, then the clock is made, then the windows, because initializing the run window uses both.
ui::Window* OpenWindows(int runMode, bool fromMenu) {
  RunState& run = State();
  // Drops what an earlier run left, such as armed flags, countdowns and window handles.
  run = RunState{};
  block::Live->NextStartNumber = NextActiveStart();
  run.RunMode = runMode;
  LogMessage(0, LOG_GROUP_WINDOW, LOG_INFO, 0,
             runMode == RUN_MODE_MANUAL ? "Start Manual Entry %s-%s-%s"
                                        : "Start Entry With Devices %s-%s-%s",
             block::LoadedEvent->EVT_SNAME, block::LoadedCategory->CAT_NAME,
             block::CurrentSegment->SCP_NAME);
  gClock = std::make_unique<PerformanceClock>(*block::Live, gClockPort);
  gClock->SetSegment(block::LoadedCategory, block::CurrentSegment);
  // Filled here, for as long as the window exists: every technical score
  // raises the window's element-list flag.
  scoring::SetElementsChangedNotice(&MarkElementsChanged);
  ui::Window* owner = MainWindow();
  // The two lists are created before the run window, whose initialization fills them;
  // RefreshRankingAndDeductions skips a list window that is still null.
  run.CalcResultWindow = ui::CreateDialogWindow("CALC_RESULT", owner, CalcResultProc);
  run.ElementListWindow = ui::CreateDialogWindow("ELM_LIST", owner, ElementListProc);
  ui::Window* window = ui::CreateDialogWindow("RUNEVENT", owner, EMarks);
  if (fromMenu) {
    Neighbours().setBackupMarksWindow(window);
  } else {
    SetRunMenus(0);
  }
  ReadRunSettings();
  return window;
}

void FinishLineSteps() { Neighbours().finishLineSteps(); }

// The 1st score's delay is over: what the steps before it left reaches the
// performance record first, as a tick between them would bring it (a
// replayed file, a dialog's OK right before); then its work, then the
// tick's steps after the clock once.
void FinishFirstScore(ui::Window* dialog) {
  // Stopped first, so the work runs once: the question in FirstScore may wait for an answer longer
  // than the delay, and FinishPendingSteps takes a live timer for a score still to be done.
  ui::KillTimer(dialog, TIMER_FIRST_SCORE);
  FinishLineSteps();
  RunTick(State(), gClock.get(), false);
  RunCommand(State(), CMD_FIRST_SCORE_WORK);
  // Tested again, as the window may be gone when the command returns.
  if (ui::IsWindow(dialog)) RunTick(State(), gClock.get(), false);
}

// An open run window is brought forward instead of opening a second one.
bool BringOpenWindowForward() {
  // The pointer is used only after both the open flag and IsWindow agree.
  ui::Window* window = State().RunWindow;
  if (!RunWindowOpen || !ui::IsWindow(window)) return false;
  ui::ShowWindow(window, true);
  ui::SetFocus(window);
  LogMessage(0, LOG_GROUP_WINDOW, LOG_INFO, 0, "EMarks: run window already open.");
  return true;
}

}  // namespace

void SetRunWindowHost(const RunWindowHost& host) { gHost = host; }

RunState& Run() {
  static RunState state;
  return state;
}

PerformanceClock* RunClock() { return gClock.get(); }

// Points all current records at one row of the loaded segment. Start positions count from 1 and
// StartOrder from 0, so position 3 reads index 2; position 0 is treated as the first. Must be
// called after each change of CurrentStartNumber, or the commands would go on with the former
// competitor and the clock with the former performance.
void UpdateCurrentCompetitor() {
  int position = block::Live->CurrentStartNumber - 1;
  if (position < 0) position = 0;
  const int row = block::StartOrder[position].row;
  block::CurrentEntry = &block::Entries[row];
  block::CurrentPerson = &block::EntryPersons[row];
  block::CurrentPlannedElements = &block::EntryPlannedElements[row];
  block::CurrentPerformance = &block::Performances[row];
  if (gClock) gClock->SetPerformance(block::CurrentPerformance);
}

// Only raises a flag: the rows are refilled by the next test in the tick, so several technical
// scores in between cost one refill.
void MarkElementsChanged() { State().ElementListDirty = true; }

// Looks behind the current position for an active entry with a start number. With current 3, entry
// 4 without a number and entry 5 active, it returns 5. When there is none it returns the current
// position, which a caller cannot tell from a find except by comparing.
int16_t NextActiveStart() {
  const int16_t current = block::Live->CurrentStartNumber;
  for (int16_t position = int16_t(current + 1); position <= block::Live->EntryCount; ++position) {
    const int row = block::StartOrder[position - 1].row;
    if (block::Entries[row].PAR_STAT == 'A' && block::Performances[row].PRF_STNUM >= 1)
      return position;
  }
  return current;
}

void ShowCaptions(ui::Window* dialog) {
  ui::SetItemText(dialog, kSegmentCaption, SegmentCaption());
  ui::SetItemText(dialog, kCompetitorCaption, CompetitorCaption());
  ui::SetItemText(dialog, kVerificationMode, VerificationModeText());
}

void ShowLockCaption(ui::Window* dialog) {
  ui::SetItemText(dialog, CMD_LOCK_PANEL,
                  block::Live->PanelLocked == 0 ? "Lock Jdg" : "Unlock Jdg");
}

void RefreshRankingAndDeductions(RunState& run) {
  if (run.CalcResultWindow)
    FillCalcResultList(run.CalcResultWindow, CALC_RESULT_ROWS_LIST, block::CurrentEntry->PAR_ID);
  if (run.ElementListWindow) FillScoreList(run.ElementListWindow);
}

void RefreshResultLists(RunState& run) {
  RefreshRankingAndDeductions(run);
  FillPerformanceElementList(0);
}

// Returns 0 on every path, also when a selection is cancelled or the load fails; the run menus are
// then enabled again and no window opens.
int StartRunEvent(int command) {
  if (BringOpenWindowForward()) return 0;
  block::LiveScoreRecord& live = *block::Live;
  char caption[256] = "";
  if (setup::SelectSegment(&live.LoadedEventId, &live.LoadedCategoryId, &live.LoadedSegmentId,
                           caption) != ui::kIdOk) {
    SetRunMenus(1);
    return 0;
  }
  if (scoring::LoadSegment(live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId) != 0) {
    SetRunMenus(1);
    return 0;
  }
  // Positions of the run are positions in the starting order.
  (void)scoring::SortByStartNumber();
  // Asked after the sort, because the chosen number is used as a position in the starting order.
  if (setup::SelectParticipant(&live.CurrentStartNumber) != ui::kIdOk) {
    SetRunMenus(1);
    return 0;
  }
  OpenWindows(command == RUN_COMMAND_MANUAL ? RUN_MODE_MANUAL : RUN_MODE_SCORING_SYSTEM, true);
  return 0;
}

// Opens without asking. position counts from 1 in the starting order. A null result means that the
// segment could not be loaded; a window open before has been closed by then.
ui::Window* StartRunEventFor(int32_t eventId, int32_t categoryId, int32_t segmentId,
                             int16_t position) {
  // Closing comes before the load, since it still saves the old segment from the same shared
  // records.
  if (RunWindowOpen && ui::IsWindow(State().RunWindow)) CloseRunWindowQuietly();
  if (scoring::LoadSegment(eventId, categoryId, segmentId) != 0) return nullptr;
  (void)scoring::SortByStartNumber();
  block::Live->LoadedEventId = eventId;
  block::Live->LoadedCategoryId = categoryId;
  block::Live->LoadedSegmentId = segmentId;
  block::Live->CurrentStartNumber = position;
  return OpenWindows(RUN_MODE_SCORING_SYSTEM, false);
}

// Takes the way of the Cancel button; RunQuiet answers for the user and is cleared again by
// CloseSegment.
int CloseRunWindowQuietly() {
  State().RunQuiet = true;
  RunCommand(State(), ui::kIdCancel);
  return 1;
}

int NextCompetitorQuietly() {
  State().RunQuiet = true;
  RunCommand(State(), CMD_NEXT);
  return 1;
}

int PreviousCompetitorQuietly() {
  State().RunQuiet = true;
  RunCommand(State(), CMD_PREVIOUS);
  return 1;
}

// With WithoutPrompt at 0 the question about missing confirmations may still appear; otherwise the
// score is given without it.
int FirstScoreWithoutPrompt() {
  RunState& run = State();
  run.RunQuiet = os::IniReadInt(IniFilePath, "GENERAL", "WithoutPrompt", 1) != 0;
  RunCommand(run, CMD_FIRST_SCORE);
  // No button's message is to finish first: the work is done before the
  // caller goes on, as the delay's timer would do it.
  if (run.RunWindow != nullptr && ui::HasTimer(run.RunWindow, TIMER_FIRST_SCORE))
    FinishFirstScore(run.RunWindow);
  return 1;
}

// Brings the performance up to date before it is left or saved. The line steps are finished even
// without an open window. A waiting first score is completed with its own ticks; otherwise one
// tick without the clock copies the live record.
void FinishPendingSteps() {
  RunState& run = State();
  FinishLineSteps();
  if (!RunWindowOpen || run.RunWindow == nullptr || !ui::IsWindow(run.RunWindow)) return;
  if (ui::HasTimer(run.RunWindow, TIMER_FIRST_SCORE))
    FinishFirstScore(run.RunWindow);
  else
    RunTick(run, gClock.get(), false);
}

// The list handles are cleared in the state before anything is destroyed, so a refresh during the
// closing finds null and skips them; the local copies keep them for the calls below. The run
// window's own handle is cleared by its destroy message.
void DestroyRunWindows(RunState& run) {
  ui::Window* calc = run.CalcResultWindow;
  ui::Window* elements = run.ElementListWindow;
  run.CalcResultWindow = run.ElementListWindow = nullptr;
  if (run.RunWindow) ui::DestroyWindow(run.RunWindow);
  if (calc) ui::DestroyWindow(calc);
  if (elements) ui::DestroyWindow(elements);
}

void RunWindowHostDialog(int command) {
  if (gHost.runDialog) gHost.runDialog(command);
}

void SetRunMenuSwitchesOff() {
  SetMenuSwitch(MENU_INTERIM_CALCULATION, false);
  SetMenuSwitch(MENU_LIVE_TES, false);
}

// The dialog procedure of the run window; 1 means handled and 0 leaves the message to the default
// treatment.
intptr_t EMarks(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
  RunState& run = State();
  switch (message) {
    case ui::kMsgInitDialog:
      InitRunWindow(dialog);
      return 1;
    case ui::kMsgTimer: {
      const int timer = int(wParam);
      if (timer == TIMER_FIRST_SCORE) {
        FinishFirstScore(dialog);
      } else if (timer == TIMER_SECOND || timer == TIMER_TENTH) {
        // Each of the two timers lets the clock step too; the clock gets the time of day, so it
        // need not know which timer fired.
        RunTick(run, gClock.get(), true);
      }
      return 1;
    }
    case ui::kMsgCommand:
      return RunCommand(run, ui::CommandId(wParam)) ? 1 : 0;
    case ui::kMsgContextMenu:
      return ShowJudgeSlotMenuAt(run, reinterpret_cast<ui::Window*>(wParam), lParam) ? 1 : 0;
    case ui::kMsgCtlColor: {
      auto* request = reinterpret_cast<ui::ColorRequest*>(lParam);
      const SlotColour colour = JudgeSlotColour(*block::Live, *block::CurrentSegment, request->id);
      // With 0 the control keeps its usual colours; the request is filled in only for a slot with
      // a colour of its own.
      if (colour == SlotColour::Default) return 0;
      const Rgb rgb = SlotColourRgb(colour);
      request->back = ui::Rgb(rgb.red, rgb.green, rgb.blue);
      request->setBack = true;
      return 1;
    }
    // Undoes what opening set up, however the window came to be destroyed. The notice is removed
    // so that later calculations no longer call into this window's state, and clearing
    // RunWindowOpen lets StartRunEvent open a new window.
    case ui::kMsgDestroy:
      SetJudgeSlotFields(dialog, false);
      scoring::SetElementsChangedNotice(nullptr);
      block::Live->RunWindowHandle = nullptr;
      run.RunWindow = nullptr;
      SetRunMenus(1);
      RunWindowOpen = 0;
      return 1;
    default:
      return 0;
  }
}

}  // namespace skx::run
