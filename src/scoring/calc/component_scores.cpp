/*
 * Turns the judges' component marks into a panel mark and a factored score for each component,
 * then adds the scores up. Each calculation fills the shared mark accumulator through
 * GatherCountingMarks and reads it back at once through TrimmedPanelMean.
 */
#include "scoring/calc/component_scores.h"

#include "core/block/competition_block.h"
#include "core/block/live_score_record.h"
#include "core/util/competition_counts.h"
#include "scoring/calc/counting_judges.h"
#include "scoring/calc/points_math.h"
#include "scoring/calc/round_percent.h"

namespace skx::scoring {

namespace {

bool IsMark(int16_t mark) { return mark > 0; }
int32_t MarkAsItIs(int16_t mark, const void*) { return mark; }

}  // namespace

void CalcComponentScore(store::PrfRecord* performance, int component) {
  if (component < 0 || component >= PROGRAM_COMPONENTS) return;
  performance->PRF_CnnRES[component] = 0;
  performance->PRF_CnnPNL[component] = 0;
  const int n = GatherCountingMarks(performance->PRF_CnnJnn[component], block::COMPONENT_EMPTY,
                                    IsMark, MarkAsItIs, nullptr);
  // Both results were cleared above, so a component without marks ends at 0 instead of keeping an
  // earlier score.
  if (n == 0) return;
  const store::ScpRecord& segment = *block::CurrentSegment;
  const int32_t panel = TrimmedPanelMean(n);
  performance->PRF_CnnPNL[component] = StoredPoints(panel);
  // The two factors are applied one after the other with a rounding after each. A panel mark of
  // 725 with 80 percent becomes 580, and a general factor of 16 tenths makes that 928.
  const int32_t factored = RoundPercent(panel, segment.SCP_CRFRnn[component]);
  performance->PRF_CnnRES[component] = StoredPoints(RoundTenths(factored, segment.SCP_CRFRGN));
}

void CalcComponentsTotal(store::PrfRecord* performance) {
  int32_t total = 0;
  for (int component = 0; component < PROGRAM_COMPONENTS; ++component) {
    CalcComponentScore(performance, component);
    // The sum uses the stored, already rounded scores, so it agrees with the single components.
    total += performance->PRF_CnnRES[component];
  }
  performance->PRF_M2TOT = StoredPoints(total);
}

}  // namespace skx::scoring
