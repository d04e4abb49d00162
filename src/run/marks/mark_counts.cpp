/*
 * Counts and sums marks by scanning the fixed-size arrays of the live score record, with the
 * segment record telling which components are in use. Each function is a plain pass that changes
 * nothing and keeps no state, so they can be called in any order.
 */
#include "run/marks/mark_counts.h"

#include "core/util/competition_counts.h"

namespace skx::run {

int ElementsEnteredByJudge(const block::LiveScoreRecord& live, int judge) {
  int count = 0;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    if (live.GoeMarks[i][judge] != block::GOE_EMPTY && live.ElementTransitions[i] == 0) ++count;
  }
  return count;
}

int ComponentsEnteredByJudge(const block::LiveScoreRecord& live, const store::ScpRecord& segment,
                             int judge) {
  int count = 0;
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    // A mark left in a column whose component has no name is not counted.
    if (live.ComponentMarks[c][judge] != block::COMPONENT_EMPTY && segment.SCP_CRITnn[c][0] != '\0')
      ++count;
  }
  return count;
}

int DeductionVotes(const block::LiveScoreRecord& live, int deduction) {
  int count = 0;
  for (int j = 0; j < JUDGE_SLOTS; ++j) {
    // Counts the judges, not the points: votes of 50 and 100 add 2.
    if (live.JudgeDeductions[deduction][j] > 0) ++count;
  }
  return count;
}

int ElementDeductionSum(const block::LiveScoreRecord& live, int element) {
  constexpr int kOwnDeductionSlots = 11;  // D01-D10 and the element's own deduction
  int sum = 0;
  for (int k = 0; k < kOwnDeductionSlots; ++k) sum += live.ElementDeductions[element][k];
  return sum;
}

int SegmentComponentCount(const store::ScpRecord& segment) {
  int count = 0;
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    if (segment.SCP_CRITnn[c][0] != '\0') ++count;
  }
  return count;
}

int ConfirmedElementCount(const block::LiveScoreRecord& live) {
  int count = 0;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    if (live.ElementConfirmations[i] == 'X' && live.ElementTransitions[i] == 0) ++count;
  }
  return count;
}

}  // namespace skx::run
