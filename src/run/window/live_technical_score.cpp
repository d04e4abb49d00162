/*
 * Brings the totals of a performance up to date, using the live record and a snapshot to choose
 * what needs recalculating. The scoring functions are handed the performance alone, so it must
 * hold the current marks and codes before either function is called. InterimCalculation runs
 * CalcLiveTechnicalScore first and then adds components, deductions and bonus to reach the points.
 */
#include "run/window/live_technical_score.h"

#include <cstring>

#include "scoring/calc/component_scores.h"
#include "scoring/calc/deductions.h"
#include "scoring/calc/element_scores.h"

namespace skx::run {

namespace {
constexpr int kMarksForAScore = 3;
}  // namespace

bool CalcLiveTechnicalScore(store::PrfRecord& performance, const block::LiveScoreRecord& live,
                            const block::LiveScoreRecord& snapshot) {
  performance.PRF_M1TOT = 0;
  bool changed = false;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    const bool codeChanged =
        std::strcmp(live.ExecutedElements[i], snapshot.ExecutedElements[i]) != 0;
    if (codeChanged || live.ElementHalves[i] != snapshot.ElementHalves[i]) changed = true;
    int marks = 0;
    for (int j = 0; j < JUDGE_SLOTS; ++j)
      if (live.GoeMarks[i][j] != block::GOE_EMPTY) ++marks;
    // An emptied code has its GOE recalculated however few marks it has, so that the former
    // element's GOE does not stay.
    const bool removed = codeChanged && live.ExecutedElements[i][0] == '\0';
    if (removed || marks >= kMarksForAScore) {
      scoring::CalcElementGoe(&performance, i);
      changed = true;
    }
    // Runs for each element, because a changed code or half alters the score even without a new
    // GOE.
    scoring::CalcElementScore(&performance, i);
    performance.PRF_M1TOT = int16_t(performance.PRF_M1TOT + performance.PRF_EnnRES[i]);
  }
  return changed;
}

bool InterimCalculation(store::PrfRecord& performance, const block::LiveScoreRecord& live,
                        const block::LiveScoreRecord& snapshot) {
  performance.PRF_M1TOT = performance.PRF_M1RES = performance.PRF_POINTS = 0;
  bool changed = CalcLiveTechnicalScore(performance, live, snapshot);
  performance.PRF_M2TOT = 0;
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    int marks = 0;
    bool differs = false;
    for (int j = 0; j < JUDGE_SLOTS; ++j) {
      if (live.ComponentMarks[c][j] != block::COMPONENT_EMPTY) ++marks;
      if (live.ComponentMarks[c][j] != snapshot.ComponentMarks[c][j]) differs = true;
      // Both conditions can only turn true along the row, so the first judge at which both hold
      // triggers the one calculation. With marks from judges 0 to 2 and a change at judge 5, that
      // is j = 5. Otherwise the earlier PRF_CnnRES goes into the sum.
      if (marks >= kMarksForAScore && differs) {
        scoring::CalcComponentScore(&performance, c);
        changed = true;
        break;
      }
    }
    performance.PRF_M2TOT = int16_t(performance.PRF_M2TOT + performance.PRF_CnnRES[c]);
  }
  if (std::memcmp(live.Deductions, snapshot.Deductions, sizeof live.Deductions) != 0) {
    (void)scoring::CalcDeductions(&performance);
    changed = true;
  }
  if (std::memcmp(live.ElementReviews, snapshot.ElementReviews, sizeof live.ElementReviews) != 0)
    changed = true;
  // The bonus joins after the element sum, so CalcLiveTechnicalScore alone leaves a PRF_M1TOT
  // without it.
  performance.PRF_M1TOT = int16_t(performance.PRF_M1TOT + performance.PRF_BONUSP);
  performance.PRF_M1RES = performance.PRF_M1TOT;
  performance.PRF_M2RES = performance.PRF_M2TOT;
  performance.PRF_POINTS =
      int16_t(performance.PRF_M1RES + performance.PRF_M2RES - performance.DeductionTotal);
  return changed;
}

}  // namespace skx::run
