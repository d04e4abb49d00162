/*
 * Recomputes the performances of the loaded segment that are not final and then ranks the whole
 * field. RecalculateSegment hands each such row to ScorePerformance, which combines technical
 * score, components, deductions and segment factor into the stored points. Placing comes last
 * because it sorts by those points.
 */
#include "scoring/calc/segment_calc.h"

#include <algorithm>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "scoring/calc/component_scores.h"
#include "scoring/calc/deductions.h"
#include "scoring/calc/element_scores.h"
#include "scoring/calc/points_math.h"
#include "scoring/calc/round_percent.h"
#include "scoring/calc/segment_placing.h"

namespace skx::scoring {

namespace {

void ScorePerformance(int row) {
  store::PrfRecord& performance = block::Performances[row];
  // Cleared before the 'I' test so that an invalid performance does not keep the score of an
  // earlier run.
  performance.PRF_POINTS = 0;
  performance.PRF_M2RES = 0;
  if (performance.PRF_STAT == 'I') return;

  CalcTechnicalScore(&performance);
  CalcComponentsTotal(&performance);
  performance.PRF_M2RES = performance.PRF_M2TOT;
  // Summed and factored in 32 bits: a high score under a large segment
  // factor must not wrap around in the 16-bit member.
  int32_t points = performance.PRF_M2RES + performance.PRF_M1RES;
  CalcDeductions(&performance);
  points -= performance.DeductionTotal;
  const int16_t factor = block::CurrentSegment->SCP_FACTOR;
  // Deductions are already off at this point, so the factor scales them too: 5000 less 100 at
  // factor 160 gives (4900 * 160 + 50) / 100 = 7840.
  if (factor != 100) points = RoundPercent(points, factor);
  performance.PRF_POINTS = StoredPoints(points);
  if (performance.PRF_POINTS != points) {
    // The stored score is wrong from here on: the operator has to know.
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "RecalculateSegment: the segment score %.2f of start number %d (%s) cannot be "
               "stored; %.2f is held",
               points / 100.0, static_cast<int>(performance.PRF_STNUM),
               block::EntryPersons[row].PCT_FNAMEC, performance.PRF_POINTS / 100.0);
  }

  // Without a positive technical or component result the performance stays open and is scored
  // again on the next run.
  if (performance.PRF_M1RES > 0 || performance.PRF_M2RES > 0) {
    performance.Calculated = 1;
    performance.PRF_STAT = 'O';
  }
}

}  // namespace

int UpdateSegmentResult() {
  if (block::LoadedEvent->EVT_TYPE != 'T') return 0;
  return RecalculateSegment();
}

int RecalculateSegment() {
  // Clamping keeps a count outside the array bounds from leading the loop past the loaded rows.
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  for (int n = 0; n < count; ++n) {
    store::PrfRecord& performance = block::Performances[n];
    if (performance.Calculated == 1) continue;
    ScorePerformance(n);
  }
  PlaceSegment();
  return 0;
}

}  // namespace skx::scoring
