/*
 * Averages the marks that judges gave for a component or an element, with or without the referee's
 * mark. Component averages are summed locally with integer weights, while grade averages go
 * through the shared mark accumulator and so replace whatever it held. The four public functions
 * differ only in which average they take and whether the referee is included.
 */
#include "scoring/calc/judge_averages.h"

#include "core/util/code_tables.h"
#include "core/util/competition_counts.h"
#include "scoring/calc/mark_accumulator.h"

namespace skx::scoring {

namespace {

int32_t ComponentAverage(const store::ScpRecord& segment, const store::PrfRecord& performance,
                         int c, bool withReferee) {
  if (c < 0 || c >= PROGRAM_COMPONENTS) return 0;
  int64_t sum = 0;
  int32_t n = 0;
  for (int seat = 0; seat < JUDGE_SEATS; ++seat) {
    const int16_t mark = performance.PRF_CnnJnn[c][seat];
    // A seat without an official or a mark of 0 is left out of both sum and count, so it does not
    // lower the average.
    if (segment.SCP_JIDnn[seat] > 0 && mark > 0) {
      // Marks are weighted in tenths, so a plain mark counts 10 and the divisor below is n * 10.
      sum += mark * 10;
      n += 1;
    }
  }
  const int16_t referee = performance.PRF_CnnJnn[c][REFEREE_COLUMN];
  if (withReferee && segment.SCP_JIDnn[REFEREE_SEAT] > 0 && referee > 0 && referee <= 1000) {
    // The threshold looks at judges who actually marked, not at seats filled. The referee then
    // weighs 20 and raises n by 2.
    if (n >= 7) {
      sum += referee * 20;
      n += 2;
    } else {
      sum += referee * 15;
      n += 1;
    }
  }
  if (n == 0) return 0;
  // Half the divisor is added to round to nearest. Seven marks of 700 and a referee's 800 give
  // 65000 with n = 9, and (65000 + 45) / 90 is 722.
  return static_cast<int32_t>((sum + (n * 10) / 2) / (n * 10));
}

int32_t GoeAverage(const store::ScpRecord& segment, const store::PrfRecord& performance, int e,
                   bool withReferee) {
  if (e < 0 || e >= PROGRAM_ELEMENTS || performance.PRF_XBVEnn[e] == 0) return 0;
  ResetMarks(-999);
  for (int seat = 0; seat < JUDGE_SEATS; ++seat) {
    const int16_t mark = performance.PRF_EnnJnn[e][seat];
    if (segment.SCP_JIDnn[seat] > 0 && IsGoeCode(mark)) {
      // The position in the grade scale is averaged, not the points the grade is worth; the factor
      // 100 keeps two decimals.
      AddMark(GoeCodeIndex(mark) * 100);
    }
  }
  const int16_t referee = performance.PRF_EnnJnn[e][REFEREE_COLUMN];
  if (withReferee && segment.SCP_JIDnn[REFEREE_SEAT] > 0 && IsGoeCode(referee)) {
    const int32_t position = GoeCodeIndex(referee);
    // The count is read before the referee's mark goes in, so it covers the judges alone. Adding
    // the mark twice also raises the count by 2.
    if (Marks.count >= 7) {
      AddMark(position * 100);
      AddMark(position * 100);
    } else {
      AddMark(position * 150);
    }
  }
  // Nothing is trimmed here: all marks gathered above enter the mean.
  return TrimmedMean(0, 0, Marks.count);
}

}  // namespace

int32_t PanelComponentAverage(const store::ScpRecord& segment, const store::PrfRecord& performance,
                              int c) {
  return ComponentAverage(segment, performance, c, true);
}

int32_t JudgesComponentAverage(const store::ScpRecord& segment, const store::PrfRecord& performance,
                               int c) {
  return ComponentAverage(segment, performance, c, false);
}

int32_t PanelGoeAverage(const store::ScpRecord& segment, const store::PrfRecord& performance,
                        int e) {
  return GoeAverage(segment, performance, e, true);
}

int32_t JudgesGoeAverage(const store::ScpRecord& segment, const store::PrfRecord& performance,
                         int e) {
  return GoeAverage(segment, performance, e, false);
}

}  // namespace skx::scoring
