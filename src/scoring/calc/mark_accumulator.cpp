/*
 * Collects marks in one shared accumulator and reduces them to a trimmed mean. The order is
 * ResetMarks, AddMark per mark, then TrimmedMean, which leaves the marks unchanged and keeps its
 * own list of dropped slots.
 */
#include "scoring/calc/mark_accumulator.h"

namespace skx::scoring {

MarkAccumulator Marks = {};

void ResetMarks(int32_t emptyValue) {
  for (int32_t& value : Marks.values) value = emptyValue;
  Marks.count = 0;
  Marks.emptyValue = emptyValue;
}

void AddMark(int32_t value) {
  if (Marks.count < 0 || Marks.count >= MARK_SLOTS) return;
  Marks.values[Marks.count++] = value;
}

namespace {

// The slot of the greatest (or smallest) value still in play, scanning from
// the last added mark, so that the later of equal values wins; -1 when none.
int PickExtreme(const bool* dropped, bool greatest) {
  int picked = -1;
  for (int i = Marks.count - 1; i >= 0; --i) {
    // A real mark equal to emptyValue is never dropped either, but it still counts in the sum.
    if (dropped[i] || Marks.values[i] == Marks.emptyValue) continue;
    if (picked < 0 || (greatest ? Marks.values[i] > Marks.values[picked]
                                : Marks.values[i] < Marks.values[picked])) {
      picked = i;
    }
  }
  return picked;
}

}  // namespace

int32_t TrimmedMean(int32_t highest, int32_t lowest, int32_t divisor) {
  if (highest < 0 || lowest < 0 || divisor < 1) return 0;
  const int32_t count = Marks.count;
  // The sum is divided by d, not by the number of marks kept, so the result is a true mean only if
  // highest and lowest bring a larger count down to divisor.
  const int32_t d = count < divisor ? count : divisor;
  if (d < 1) return 0;

  bool dropped[MARK_SLOTS] = {};
  int32_t highDropped = 0;
  // Marks 100, 200, 300, 400, 500 with 1, 1, 3 lose 500, then 100; the rest give 900 / 3 = 300.
  for (int32_t k = 0; k < highest && count - k > divisor; ++k) {
    const int picked = PickExtreme(dropped, true);
    if (picked < 0) break;
    dropped[picked] = true;
    ++highDropped;
  }
  for (int32_t k = 0; k < lowest && count - k - highDropped > divisor; ++k) {
    const int picked = PickExtreme(dropped, false);
    if (picked < 0) break;
    dropped[picked] = true;
  }

  int64_t sum = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (!dropped[i]) sum += Marks.values[i];
  }
  // Integer division cuts toward zero, so half is added with the sign of the sum: -5 over 2
  // becomes -6 / 2 = -3.
  const int64_t half = d / 2;
  return static_cast<int32_t>(sum >= 0 ? (sum + half) / d : (sum - half) / d);
}

}  // namespace skx::scoring
