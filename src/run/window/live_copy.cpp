/*
 * Fills the scoring part of the live record from a stored performance, or empties it. In both
 * functions the counts and sums are derived from the live record itself, so they are computed only
 * after the fields they count have been written. Marks are stored by element or component first
 * and by judge second, while the loops run judge by judge so that each judge's count can follow
 * that judge's marks.
 */
#include "run/window/live_copy.h"

#include <cstring>
#include <string>

#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"
#include "run/marks/mark_counts.h"
#include "scoring/calc/segment_calc.h"

namespace skx::run {

namespace {
constexpr int kElementDeductionValues = 11;
// Values 0 to 10 are the single deductions; slot 11 behind them holds their sum.
constexpr int kElementDeductionSumSlot = 11;
// One column more than the 15 judge slots, which is why components have a loop of their own.
constexpr int kComponentColumns = 16;
constexpr int kMajorityDeductions = 3;
}  // namespace

bool HasTransitionCode(const char* code) {
  // Upper case makes the search ignore case, so a code ending in +trans is found too. A null code
  // counts as empty.
  return os::UpperAscii(code ? code : "").find("+TRANS") != std::string::npos;
}

void CopyPerformanceToLive(block::LiveScoreRecord& live, const store::PrfRecord& performance,
                           const store::ScpRecord& segment) {
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    live.ElementConfirmations[i] = performance.PRF_XCFEnn[i];
    for (int k = 0; k < kElementDeductionValues; ++k)
      live.ElementDeductions[i][k] = performance.PRF_EnnDnn[i][k];
    // The sum is taken from live, so the eleven values must already be copied.
    live.ElementDeductions[i][kElementDeductionSumSlot] = int16_t(ElementDeductionSum(live, i));
    CopyText(live.EnteredElements[i], performance.PRF_INAEnn[i]);
    CopyText(live.ExecutedElements[i], performance.PRF_XNAEnn[i]);
    CopyText(live.ElementTimes[i], performance.PRF_XTCEnn[i]);
    CopyText(live.ElementInfos[i], performance.PRF_EnnINF[i]);
    live.ElementHalves[i] = performance.PRF_EnnHLF[i];
    live.ElementBonuses[i] = performance.PRF_EnnBON[i];
    live.ElementTransitions[i] = HasTransitionCode(performance.PRF_XNAEnn[i]) ? 1 : 0;
  }
  live.BonusPoints = performance.PRF_BONUSP;
  // The size is that of the live array; the stored one must be at least as long.
  std::memcpy(live.Deductions, performance.PRF_DEDnn, sizeof live.Deductions);
  for (int j = 0; j < JUDGE_SLOTS; ++j) {
    for (int i = 0; i < PROGRAM_ELEMENTS; ++i) live.GoeMarks[i][j] = performance.PRF_EnnJnn[i][j];
    live.JudgeElementCounts[j] = char(ElementsEnteredByJudge(live, j));
  }
  for (int j = 0; j < kComponentColumns; ++j) {
    for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
      live.ComponentMarks[c][j] = performance.PRF_CnnJnn[c][j];
    // The segment is passed as well because the count of a judge's components depends on it.
    live.JudgeComponentCounts[j] = char(ComponentsEnteredByJudge(live, segment, j));
  }
  std::memcpy(live.JudgeDeductions, performance.PRF_DnnJnn, sizeof live.JudgeDeductions);
  live.PerformanceStatus = performance.PRF_STAT;
  live.PanelLocked = performance.PRF_LOCK;
  // Counts the confirmations copied in the first loop.
  live.CountingElementCount = char(ConfirmedElementCount(live));
  live.ComponentCount = char(SegmentComponentCount(segment));
  for (int m = 0; m < kMajorityDeductions; ++m)
    live.DeductionVoteCounts[m] = int16_t(DeductionVotes(live, m));
  (void)scoring::UpdateSegmentResult();
  // Set whatever UpdateSegmentResult returned, since its result is dropped.
  live.Calculated = 1;
}

// Empties elements, marks and deductions but leaves each judge's Locked as it is, so a lock lasts
// beyond the performance being cleared.
void ClearLiveScores(block::LiveScoreRecord& live) {
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    live.ElementConfirmations[i] = ' ';
    live.EnteredElements[i][0] = '\0';
    live.ExecutedElements[i][0] = '\0';
    live.ElementTimes[i][0] = '\0';
    live.ElementInfos[i][0] = '\0';
    live.ElementHalves[i] = 0;
    live.ElementBonuses[i] = 0;
    // CopyPerformanceToLive does not write the reviews or the pending updates, so loading another
    // performance does not reset them; this function does.
    live.ElementReviews[i] = 0;
    live.ElementTransitions[i] = 0;
    live.ElementUpdatePending[i] = 0;
    for (int16_t& value : live.ElementDeductions[i]) value = 0;
  }
  // Derived from the confirmations just blanked, not set to 0 directly.
  live.CountingElementCount = char(ConfirmedElementCount(live));
  live.BonusPoints = 0;
  for (int16_t& value : live.Deductions) value = 0;
  for (auto& row : live.ComponentMedians)
    for (int16_t& value : row) value = 0;
  for (int j = 0; j < JUDGE_SLOTS; ++j) {
    block::JudgeState& state = live.JudgeStates[j];
    state.EnterSignal = 0;
    state.Confirmed = 0;
    state.MarksPending = 0;
    state.NewPerformance = 0;
    // Each kind of mark has its own constant for empty, which must be used here instead of a plain
    // 0.
    for (int i = 0; i < PROGRAM_ELEMENTS; ++i) live.GoeMarks[i][j] = block::GOE_EMPTY;
    live.JudgeElementCounts[j] = 0;
    for (int m = 0; m < kMajorityDeductions; ++m)
      live.JudgeDeductions[m][j] = block::JUDGE_DEDUCTION_EMPTY;
  }
  for (int j = 0; j < kComponentColumns; ++j) {
    for (int c = 0; c < PROGRAM_COMPONENTS; ++c) live.ComponentMarks[c][j] = block::COMPONENT_EMPTY;
    live.JudgeComponentCounts[j] = 0;
  }
  // Counted again only now, when every judge's deductions have been emptied.
  for (int m = 0; m < kMajorityDeductions; ++m)
    live.DeductionVoteCounts[m] = int16_t(DeductionVotes(live, m));
  live.PerformanceStatus = 'L';
  live.PanelLocked = 0;
  live.ElementsConfirmed = 0;
}

}  // namespace skx::run
