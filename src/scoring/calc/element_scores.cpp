/*
 * Builds the technical score of a performance from base values, bonuses, panel grades and
 * deductions. For each element the grade step writes PRF_EnnPNL and the score step then reads it,
 * so the two run in that order, after the base values and jump bonuses are in place. The element
 * scores are summed into the technical total, and the run window is told last.
 */
#include "scoring/calc/element_scores.h"

#include "core/block/competition_block.h"
#include "core/block/live_score_record.h"
#include "core/util/code_tables.h"
#include "core/util/competition_counts.h"
#include "scoring/calc/base_values_loop.h"
#include "scoring/calc/counting_judges.h"
#include "scoring/calc/element_kind.h"
#include "scoring/calc/elements_changed_notice.h"
#include "scoring/calc/goe_points.h"
#include "scoring/calc/jump_bonus.h"
#include "scoring/calc/points_math.h"

namespace skx::scoring {

namespace {

// Carries the element's data through the const void* of GatherCountingMarks, whose callbacks are
// plain function pointers and cannot capture. It lives on the caller's stack and is used only
// during that call.
struct GoeContext {
  const store::PrfRecord* performance;
  int element;
  int16_t dance;
};

bool IsMark(int16_t mark) { return IsGoeCode(mark) != 0; }

int32_t PointsOfGrade(int16_t mark, const void* context) {
  const auto& c = *static_cast<const GoeContext*>(context);
  return GoePointsOfMark(block::LoadedCategory->CAT_TYPE, block::CurrentSegment->SCP_TYPE,
                         c.performance->PRF_XNAEnn[c.element], c.dance,
                         c.performance->ElementKinds[c.element], mark);
}

}  // namespace

void CalcElementGoe(store::PrfRecord* performance, int element) {
  if (element < 0 || element >= PROGRAM_ELEMENTS) return;
  // Cleared before the early return, so that an element which lost its base value does not keep an
  // old panel grade.
  performance->PRF_EnnPNL[element] = 0;
  if (performance->PRF_XBVEnn[element] <= 0) return;
  const GoeContext context{performance, element,
                           EffectiveDanceCode(*block::CurrentSegment, *performance)};
  const int n = GatherCountingMarks(performance->PRF_EnnJnn[element], block::GOE_EMPTY, IsMark,
                                    PointsOfGrade, &context);
  if (n > 0) performance->PRF_EnnPNL[element] = StoredPoints(TrimmedPanelMean(n));
}

void CalcElementScore(store::PrfRecord* performance, int element) {
  if (element < 0 || element >= PROGRAM_ELEMENTS) return;
  int16_t* deductions = performance->PRF_EnnDnn[element];
  performance->PRF_EnnRES[element] = 0;
  // Entries 0 to 10 are the single deductions and entry 11 is their sum, so the loop below must
  // stop before it.
  deductions[11] = 0;
  if (performance->PRF_XBVEnn[element] <= 0) return;
  int32_t deductionTotal = 0;
  for (int d = 0; d < 11; ++d) deductionTotal += deductions[d];
  deductions[11] = StoredPoints(deductionTotal);
  // Base 600, panel 120, deductions 100 and jump bonus 60 give 680. Base 100 with panel -150 would
  // give -50 and is raised to 0.
  int32_t score = performance->PRF_XBVEnn[element] + performance->PRF_EnnPNL[element] -
                  deductionTotal + performance->PRF_EnnBON[element] +
                  performance->PRF_EnnJBO[element];
  if (score < 0) score = 0;
  performance->PRF_EnnRES[element] = StoredPoints(score);
}

void CalcTechnicalScore(store::PrfRecord* performance) {
  performance->PRF_M1TOT = 0;
  performance->PRF_M1RES = 0;
  // The base values come first because both element steps skip an element whose PRF_XBVEnn is not
  // above 0. The jump bonuses must also be ready, since CalcElementScore adds PRF_EnnJBO.
  CalcBaseValues(performance, 0);
  CalcJumpBonuses(performance);
  int32_t total = 0;
  for (int element = 0; element < PROGRAM_ELEMENTS; ++element) {
    performance->PRF_EnnRES[element] = 0;
    CalcElementGoe(performance, element);
    CalcElementScore(performance, element);
    total += performance->PRF_EnnRES[element];
  }
  // PRF_BONUSP belongs to the whole performance, so it is added once, outside the element loop.
  total += performance->PRF_BONUSP;
  performance->PRF_M1TOT = StoredPoints(total);
  performance->PRF_M1RES = performance->PRF_M1TOT;
  MarkElementsChanged();
}

}  // namespace skx::scoring
