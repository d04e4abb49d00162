/*
 * Brings the live record into the current performance and recalculates what has changed. RunTick
 * lets the clock step first; CopyAndRecalculate then copies judges, elements and deductions,
 * comparing each group with PreviousTick, the live record as the last full tick left it.
 * Differences raise the dirty flags in RunState, and these decide which calculations, feed
 * messages and list refills follow. The copy must precede the calculations, since they read the
 * performance, and PreviousTick is renewed after the comparisons, as otherwise no change would be
 * seen.
 */
#include "run/window/run_tick.h"

#include <cstdio>
#include <cstring>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "platform/os/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "run/clock/clock_ids.h"
#include "run/clock/clock_time.h"
#include "run/marks/judge_slot_colour.h"
#include "run/marks/mark_counts.h"
#include "run/window/live_technical_score.h"
#include "run/window/neighbour_calls.h"
#include "run/window/result_lists.h"
#include "run/window/run_window.h"
#include "run/window/scoreboard.h"
#include "scoring/calc/base_values_loop.h"
#include "scoring/calc/deductions.h"

namespace skx::run {

namespace {

constexpr int kConfirmedElementsField = CONFIRMED_ELEMENTS_FIELD;
constexpr int kComponentTotalField = 5100;
constexpr int kTerminalCounts = 2;
constexpr int kMajorityDeductions = 3;
constexpr int kElementDeductionValues = 11;
constexpr int kClockRunningStates[] = {1, 2, 3};

void ShowCount(ui::Window* window, int field, int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%d", value);
  ui::SetItemText(window, field, text);
}

// States 1, 2 and 3 count as running; in any other state the running-time line is ended.
bool ClockShowsRunningTime(int16_t state) {
  for (int s : kClockRunningStates)
    if (state == s) return true;
  return false;
}

// The feed and the scoreboard may have their live calculations unless the
// interfaces are blocked and the feed is not forced on.
bool LiveCalculationsAllowed() { return !InterfacesBlocked || SendOsisAlways; }

// Copies the judges' marks and shows their counts; tells the feed about a
// judge whose counts or confirmation changed.
bool CopyJudges(RunState& run, block::LiveScoreRecord& live, store::PrfRecord& prf,
                const store::ScpRecord& segment) {
  // Nothing here may write to this snapshot: the comparisons below tell a change by it.
  const block::LiveScoreRecord& previous = *run.PreviousTick;
  bool countsChanged = false;
  for (int j = 0; j < JUDGE_SLOTS; ++j) {
    for (int i = 0; i < PROGRAM_ELEMENTS; ++i) prf.PRF_EnnJnn[i][j] = live.GoeMarks[i][j];
    for (int c = 0; c < PROGRAM_COMPONENTS; ++c) prf.PRF_CnnJnn[c][j] = live.ComponentMarks[c][j];
    for (int m = 0; m < kMajorityDeductions; ++m) prf.PRF_DnnJnn[m][j] = live.JudgeDeductions[m][j];
    live.JudgeElementCounts[j] = char(ElementsEnteredByJudge(live, j));
    live.JudgeComponentCounts[j] = char(ComponentsEnteredByJudge(live, segment, j));
    const bool elementsChanged = live.JudgeElementCounts[j] != previous.JudgeElementCounts[j];
    const bool componentsChanged = live.JudgeComponentCounts[j] != previous.JudgeComponentCounts[j];
    if (elementsChanged)
      ShowCount(run.RunWindow, FIRST_JUDGE_ELEMENTS_FIELD + j, live.JudgeElementCounts[j]);
    if (componentsChanged)
      ShowCount(run.RunWindow, FIRST_JUDGE_COMPONENTS_FIELD + j, live.JudgeComponentCounts[j]);
    const block::JudgeState& now = live.JudgeStates[j];
    const block::JudgeState& before = previous.JudgeStates[j];
    const bool confirmationChanged = now.Confirmed != before.Confirmed;
    if (elementsChanged || componentsChanged || confirmationChanged ||
        now.GoeReceived != before.GoeReceived) {
      // The received flag is cleared once the feed has been told, so the same arrival is not
      // reported again at the next tick.
      Neighbours().osisJudgeData(j, 0);
      live.JudgeStates[j].GoeReceived = 0;
    }
    // A received flag alone informs the feed but does not count as a change here, so it causes no
    // broadcast of the counts.
    countsChanged = countsChanged || elementsChanged || componentsChanged || confirmationChanged;
  }
  return countsChanged;
}

void CopyElements(RunState& run, block::LiveScoreRecord& live, store::PrfRecord& prf) {
  const block::LiveScoreRecord& previous = *run.PreviousTick;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    prf.PRF_XCFEnn[i] = live.ElementConfirmations[i];
    for (int k = 0; k < kElementDeductionValues; ++k)
      prf.PRF_EnnDnn[i][k] = live.ElementDeductions[i][k];
    // The size is taken from the performance's field, so the live field must be at least as large.
    std::memcpy(prf.PRF_INAEnn[i], live.EnteredElements[i], sizeof prf.PRF_INAEnn[i]);
    std::memcpy(prf.PRF_XNAEnn[i], live.ExecutedElements[i], sizeof prf.PRF_XNAEnn[i]);
    std::memcpy(prf.PRF_XTCEnn[i], live.ElementTimes[i], sizeof prf.PRF_XTCEnn[i]);
    std::memcpy(prf.PRF_EnnINF[i], live.ElementInfos[i], sizeof prf.PRF_EnnINF[i]);
    prf.PRF_EnnHLF[i] = live.ElementHalves[i];
    // A change in the executed element, its info, its half or its review calls for new base
    // values. A change in the entered element alone is copied but does not raise the flag.
    if (std::strcmp(live.ExecutedElements[i], previous.ExecutedElements[i]) != 0 ||
        std::strcmp(live.ElementInfos[i], previous.ElementInfos[i]) != 0 ||
        live.ElementHalves[i] != previous.ElementHalves[i] ||
        live.ElementReviews[i] != previous.ElementReviews[i]) {
      run.BaseValuesDirty = true;
    }
  }
}

void CopyDeductions(RunState& run, block::LiveScoreRecord& live, store::PrfRecord& prf) {
  const block::LiveScoreRecord& previous = *run.PreviousTick;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) prf.PRF_EnnBON[i] = live.ElementBonuses[i];
  prf.PRF_BONUSP = live.BonusPoints;
  for (int d = 0; d < DEDUCTION_SLOTS; ++d) {
    prf.PRF_DEDnn[d] = live.Deductions[d];
    if (live.Deductions[d] != previous.Deductions[d]) run.DeductionsDirty = true;
  }
  // The judges' votes are compared by their number per deduction, so a vote that moves from one
  // judge to another leaves the flag down.
  for (int m = 0; m < kMajorityDeductions; ++m) {
    live.DeductionVoteCounts[m] = int16_t(DeductionVotes(live, m));
    if (live.DeductionVoteCounts[m] != previous.DeductionVoteCounts[m]) run.DeductionsDirty = true;
  }
  // A judge's lock is compared as well, so locking or unlocking a judge recalculates the
  // deductions even with equal vote counts.
  for (int j = 0; j < JUDGE_SLOTS; ++j) {
    if (live.JudgeStates[j].Locked != previous.JudgeStates[j].Locked) run.DeductionsDirty = true;
  }
}

void ShowClockAndTime(RunState& run, const block::LiveScoreRecord& live) {
  if (!run.RunWindow) return;
  ui::RedrawWindow(ui::GetItem(run.RunWindow, kConfirmedElementsField));
  ui::SetItemText(run.RunWindow, FIELD_CLOCK, live.ClockText);
  const os::LocalTime now = os::NowLocal();
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%02d", now.hour, now.minute, now.second);
  ui::SetItemText(run.RunWindow, FIELD_TIME_OF_DAY, text);
}

// While the calculations are not allowed both countdowns stand still and go on later from where
// they stopped.
void RunLiveCalculations(RunState& run, block::LiveScoreRecord& live, store::PrfRecord& prf) {
  if (!LiveCalculationsAllowed()) return;
  if (LiveTechnicalScoreOn && run.LiveTesArmed) {
    // Counts ticks, not time. An interval of 10 takes ten ticks down to 0 and calculates on the
    // eleventh, which is about one second at eleven ticks a second.
    if (run.LiveTesCountdown < 1) {
      // Runs before the interim calculation, so when both fall on one tick it still gets the older
      // snapshot.
      CalcLiveTechnicalScore(prf, live, *run.ElsSnapshot);
      SendScoreboardCommand('!');
      run.LiveTesCountdown = run.LiveTesInterval;
    } else {
      --run.LiveTesCountdown;
    }
  }
  if (InterimCalculationOn && run.ElsArmed) {
    if (run.ElsCountdown < 1) {
      // The letter goes out only when the calculation returns true, but the interval restarts and
      // the snapshot is renewed in either case.
      if (InterimCalculation(prf, live, *run.ElsSnapshot)) SendScoreboardCommand('z');
      run.ElsCountdown = run.ElsInterval;
      *run.ElsSnapshot = live;
    } else {
      --run.ElsCountdown;
    }
  }
}

}  // namespace

void CopyAndRecalculate(RunState& run) {
  block::LiveScoreRecord& live = *block::Live;
  store::PrfRecord& prf = *block::CurrentPerformance;
  const store::ScpRecord& segment = *block::CurrentSegment;
  const block::LiveScoreRecord& previous = *run.PreviousTick;
  const NeighbourCalls& to = Neighbours();

  // Sent at each tick while time runs, then once with 1 when it ends; RunningTimeLinesActive
  // remembers that the end is still to be sent.
  if (ClockShowsRunningTime(live.ClockState)) {
    to.runningTimeLine(0);
    run.RunningTimeLinesActive = true;
  } else if (run.RunningTimeLinesActive) {
    to.runningTimeLine(1);
    run.RunningTimeLinesActive = false;
  }
  bool judgesChanged = CopyJudges(run, live, prf, segment);
  CopyElements(run, live, prf);
  live.CountingElementCount = char(ConfirmedElementCount(live));
  if (live.CountingElementCount != previous.CountingElementCount) {
    ShowCount(run.RunWindow, kConfirmedElementsField, live.CountingElementCount);
    judgesChanged = true;
  }
  if (live.ComponentCount != previous.ComponentCount)
    ShowCount(run.RunWindow, kComponentTotalField, live.ComponentCount);
  if (live.ElementsConfirmed != previous.ElementsConfirmed) run.ElementListDirty = true;
  // The flag may come from CopyElements just above or from the clock port, which raises it when
  // PerformanceInProgress is set, as that value goes into the calculation.
  if (run.BaseValuesDirty) {
    scoring::CalcBaseValues(&prf, run.PerformanceInProgress);
    run.ElementListDirty = true;
    run.BaseValuesDirty = false;
  }
  if (run.ElementListDirty) to.osisElementList();
  CopyDeductions(run, live, prf);
  if (run.DeductionsDirty) {
    (void)scoring::CalcDeductions(&prf);
    scoring::CalcLiveMajorityDeductions(&prf);
    to.osisDeductionList();
  }
  // The live record decides about the lock and the calculated mark; values set in the performance
  // alone are overwritten here.
  prf.PRF_LOCK = live.PanelLocked;
  prf.Calculated = live.Calculated;
  ShowClockAndTime(run, live);
  if (judgesChanged) to.terminalBroadcast(kTerminalCounts);
  RunLiveCalculations(run, live, prf);
  *run.PreviousTick = live;
  // Tested after the live calculations, because a technical score made there can raise the flag
  // through MarkElementsChanged; the rows then follow in the same tick.
  if (run.ElementListDirty) {
    FillPerformanceElementList(0);
    run.ElementListDirty = false;
  }
  if (run.DeductionsDirty) {
    FillScoreList(run.ElementListWindow);
    run.DeductionsDirty = false;
  }
}

void RunTick(RunState& run, PerformanceClock* clock, bool withClock) {
  // Returning early loses no change: PreviousTick is not renewed, so the next tick still compares
  // with the older record.
  if (withClock && clock && clock->Step(TimeOfDayMs())) return;
  CopyAndRecalculate(run);
}

}  // namespace skx::run
