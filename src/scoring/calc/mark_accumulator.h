// The mark accumulator: every panel GOE and panel component mark is the
// trimmed mean of the marks added since the last reset. One program-wide
// accumulator, used on the user-interface thread only; a caller resets it,
// adds its marks and takes the mean before anyone else uses it.
#pragma once

#include <cstdint>

namespace skx::scoring {

inline constexpr int MARK_SLOTS = 22;

struct MarkAccumulator {
  int32_t values[MARK_SLOTS];  // in the order added
  int32_t count;
  int32_t emptyValue;  // fills unused slots; never picked as highest or lowest
};

extern MarkAccumulator Marks;

// Every slot := emptyValue, count := 0.
void ResetMarks(int32_t emptyValue);

// Appends a mark. Marks beyond the 22 slots are not kept.
void AddMark(int32_t value);

// Mean of the marks after dropping up to `highest` highest and `lowest`
// lowest ones (never below `divisor` marks kept), rounded half away from
// zero. Of equal values the one added last is dropped. The divisor is the
// smaller of count and `divisor`; 0 for negative arguments, a divisor below 1
// or no marks.
int32_t TrimmedMean(int32_t highest, int32_t lowest, int32_t divisor);

}  // namespace skx::scoring
