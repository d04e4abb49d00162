/*
 * Fills the per-judge part of a row in two passes over PanelPositionOrder, which must already be
 * set for this performance. The first pass finds the lowest grade position of each element and the
 * highest mark of each component; the second writes every position and compares its values with
 * those extremes. Both passes have to skip the same empty positions, because the extremes are set
 * from the first shown judge on and hold nothing before that.
 */
#include "scoring/judges/judges_marks_columns.h"

#include "core/util/code_tables.h"
#include "core/util/competition_counts.h"
#include "scoring/calc/judge_totals.h"
#include "scoring/judges/panel_position_order.h"

namespace skx::scoring {

namespace {

constexpr int DEDUCTION_VOTES = 3;
constexpr int16_t EMPTY_MARK = -9;
constexpr int16_t EMPTY_VOTE = -99;
constexpr int16_t NO_GRADE_POSITION = 13;
constexpr int GRADE_SPREAD = 3;   // grade steps
constexpr int MARK_SPREAD = 250;  // hundredths of a point

// Translates the stored grade code into its position on the grade scale, so that differences
// between two results count in grade steps.
int GradePosition(const store::PrfRecord& performance, int element, int column) {
  return GoeCodeIndex(performance.PRF_EnnJnn[element][column]);
}

void FillDeductionVotes(const store::PrfRecord& performance, int position, int column,
                        store::JesRecord* row) {
  // The referee's votes always print at the last position.
  if (position == REFEREE_COLUMN) column = REFEREE_COLUMN;
  for (int k = 0; k < DEDUCTION_VOTES; ++k) {
    const int16_t vote = column < 0 ? 0 : performance.PRF_DnnJnn[k][column];
    // An empty vote, a vote of 0 and a position without a judge all come out as -1.
    row->JES_JnnDnn[position][k] = vote == 0 || vote == EMPTY_VOTE ? int16_t{-1} : vote;
  }
}

}  // namespace

void FillJudgesMarkColumns(const store::CatRecord& category, const store::ScpRecord& segment,
                           const store::PrfRecord& performance, store::JesRecord* row) {
  // The lowest grade and the highest mark among the shown judges; empty
  // grades and marks take part as they are stored.
  int lowestGrade[PROGRAM_ELEMENTS];
  int highestMark[PROGRAM_COMPONENTS];
  bool anyJudge = false;
  for (int p = 0; p < JUDGE_SLOTS; ++p) {
    const int column = PanelPositionOrder[p];
    if (column < 0) continue;
    for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
      const int grade = GradePosition(performance, e, column);
      if (!anyJudge || grade < lowestGrade[e]) lowestGrade[e] = grade;
    }
    for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
      const int mark = performance.PRF_CnnJnn[c][column];
      if (!anyJudge || mark > highestMark[c]) highestMark[c] = mark;
    }
    anyJudge = true;
  }

  for (int p = 0; p < JUDGE_SLOTS; ++p) {
    const int column = PanelPositionOrder[p];
    FillDeductionVotes(performance, p, column, row);
    if (column < 0) {
      for (int e = 0; e < PROGRAM_ELEMENTS; ++e) row->JES_JnnEnn[p][e] = -1;
      for (int c = 0; c < PROGRAM_COMPONENTS; ++c) row->JES_JnnCnn[p][c] = 0;
      row->JES_JnnTES[p] = 0;
      row->JES_JnnTCS[p] = 0;
      row->JES_JnnTSS[p] = 0;
      continue;
    }
    for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
      const int16_t grade = performance.PRF_EnnJnn[e][column];
      // An element without a base value shows 13 even when a judge entered a grade, and such a
      // grade cannot raise the spread flag.
      const bool graded = IsGoeCode(grade) && performance.PRF_XBVEnn[e] != 0;
      const int position = GradePosition(performance, e, column);
      row->JES_JnnEnn[p][e] = static_cast<int16_t>(graded ? position : NO_GRADE_POSITION);
      // The flag belongs to the element, not to the judge: with a lowest position of 4, a grade at
      // 7 sets it and one at 6 does not.
      if (graded && position - lowestGrade[e] >= GRADE_SPREAD) row->JES_MINEnn[e] = 1;
    }
    for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
      const int16_t mark = performance.PRF_CnnJnn[c][column];
      row->JES_JnnCnn[p][c] = mark == EMPTY_MARK ? int16_t{0} : mark;
      // With a highest mark of 800, a mark of 550 sets the flag and one of 575 does not.
      if (mark != EMPTY_MARK && highestMark[c] - mark >= MARK_SPREAD) row->JES_MINCnn[c] = 1;
    }
    const int16_t technical = JudgeTechnicalTotal(category, segment, performance, column);
    const int16_t components = JudgeComponentTotal(segment, performance, column);
    row->JES_JnnTES[p] = technical;
    row->JES_JnnTCS[p] = components;
    row->JES_JnnTSS[p] = JudgeSegmentTotal(segment, performance, technical, components);
  }
}

}  // namespace skx::scoring
