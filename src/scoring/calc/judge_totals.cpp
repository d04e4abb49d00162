/*
 * Recomputes totals from the view of a single judge, as if that judge's marks alone decided the
 * performance. Grades become points through the same conversion as the panel score, with the
 * category and segment passed in instead of taken from the loaded state. The segment total is put
 * together from technical and component sums that the caller supplies, and the trimmed total
 * combines the grade totals of several judges.
 */
#include "scoring/calc/judge_totals.h"

#include "core/util/code_tables.h"
#include "core/util/competition_counts.h"
#include "scoring/calc/element_kind.h"
#include "scoring/calc/goe_points.h"
#include "scoring/calc/mark_accumulator.h"
#include "scoring/calc/points_math.h"
#include "scoring/calc/round_percent.h"

namespace skx::scoring {

namespace {

// An element counts for a judge only with a valid grade code and a base value; both grade-based
// totals rely on this same test.
bool Graded(const store::PrfRecord& performance, int element, int judge) {
  return IsGoeCode(performance.PRF_EnnJnn[element][judge]) && performance.PRF_XBVEnn[element] != 0;
}

int32_t GradePoints(const store::CatRecord& category, const store::ScpRecord& segment,
                    const store::PrfRecord& performance, int element, int judge) {
  return GoePointsOfMark(category.CAT_TYPE, segment.SCP_TYPE, performance.PRF_XNAEnn[element],
                         EffectiveDanceCode(segment, performance),
                         performance.ElementKinds[element], performance.PRF_EnnJnn[element][judge]);
}

bool ValidJudge(int judge) { return judge >= 0 && judge < JUDGE_SLOTS; }

}  // namespace

int16_t JudgeGoeTotal(const store::CatRecord& category, const store::ScpRecord& segment,
                      const store::PrfRecord& performance, int judge) {
  if (!ValidJudge(judge)) return 0;
  int32_t total = 0;
  for (int element = 0; element < PROGRAM_ELEMENTS; ++element) {
    if (Graded(performance, element, judge))
      total += GradePoints(category, segment, performance, element, judge);
  }
  return StoredPoints(total);
}

int16_t JudgeComponentTotal(const store::ScpRecord& segment, const store::PrfRecord& performance,
                            int judge) {
  if (judge < 0 || judge >= 16) return 0;
  int32_t total = 0;
  for (int component = 0; component < PROGRAM_COMPONENTS; ++component) {
    const int16_t mark = performance.PRF_CnnJnn[component][judge];
    if (mark <= 0) continue;
    // The percent factor is rounded and stored before the general factor is applied, the same
    // order as in the panel's component score. A mark of 650 at 100 percent and 20 tenths adds
    // 1300.
    const int16_t factored = StoredPoints(RoundPercent(mark, segment.SCP_CRFRnn[component]));
    total += RoundTenths(factored, segment.SCP_CRFRGN);
  }
  return StoredPoints(total);
}

int16_t JudgeTechnicalTotal(const store::CatRecord& category, const store::ScpRecord& segment,
                            const store::PrfRecord& performance, int judge) {
  if (!ValidJudge(judge)) return 0;
  int32_t total = 0;
  for (int element = 0; element < PROGRAM_ELEMENTS; ++element) {
    // An element this judge did not grade loses its base value too, not just the grade points.
    if (!Graded(performance, element, judge)) continue;
    total += performance.PRF_XBVEnn[element] +
             GradePoints(category, segment, performance, element, judge);
  }
  // The performance bonus is added once and does not depend on how many elements the judge graded.
  return StoredPoints(total + performance.PRF_BONUSP);
}

int32_t TrimmedGoeTotal(const store::CatRecord& category, const store::ScpRecord& segment,
                        const store::PrfRecord& performance) {
  // This clears the shared accumulator, so a set of marks gathered earlier must be used up before
  // the call.
  ResetMarks(-999);
  for (int judge = 0; judge < JUDGE_SLOTS; ++judge) {
    // An official who graded nothing still enters with a total of 0 and takes part in the
    // trimming.
    if (segment.SCP_JIDnn[judge] > 0) AddMark(JudgeGoeTotal(category, segment, performance, judge));
  }
  const int32_t n = Marks.count;
  // Up to 10 totals lose one at each end, more lose two: 9 totals are averaged over 7, and 12 over
  // 8.
  return n <= 10 ? TrimmedMean(1, 1, n - 2) : TrimmedMean(2, 2, n - 4);
}

int16_t JudgeSegmentTotal(const store::ScpRecord& segment, const store::PrfRecord& performance,
                          int32_t technical, int32_t components) {
  int32_t total = technical + components;
  // Deductions come off before the segment factor, so the factor scales them as well. With 4000
  // technical, 3000 components, 100 deducted and a factor of 50, the result is 3450.
  for (int16_t deduction : performance.PRF_DEDnn) total -= deduction;
  if (segment.SCP_FACTOR != 100) total = RoundPercent(total, segment.SCP_FACTOR);
  return StoredPoints(total);
}

}  // namespace skx::scoring
