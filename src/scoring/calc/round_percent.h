// The one rounding rule of the scoring: a percentage applied to points in
// hundredths is (x * p + 50) / 100, a factor in tenths (x * f + 5) / 10, with
// integer division truncating toward zero (so a negative product is rounded
// toward zero after adding 50, exactly as written).
#pragma once

#include <cstdint>

namespace skx::scoring {

inline int32_t RoundPercent(int32_t points, int32_t percent) {
  return (points * percent + 50) / 100;
}

inline int32_t RoundTenths(int32_t points, int32_t tenths) { return (points * tenths + 5) / 10; }

}  // namespace skx::scoring
