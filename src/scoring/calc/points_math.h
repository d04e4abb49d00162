// The limits of stored points. Points are hundredths; intermediate values
// are kept in 32 bits so that a large factor on a high score cannot wrap,
// and only the value that goes into a 16-bit record member (a 5-digit table
// field) is held to that range.
#pragma once

#include <cstdint>

namespace skx::scoring {

// The range of a points member: 16 bits, and a numeric field of 5 digits.
inline constexpr int32_t STORED_POINTS_MIN = -9999;
inline constexpr int32_t STORED_POINTS_MAX = 32767;

// A computed value as it can be stored: held to the member's range.
inline int16_t StoredPoints(int32_t value) {
  if (value < STORED_POINTS_MIN) return static_cast<int16_t>(STORED_POINTS_MIN);
  if (value > STORED_POINTS_MAX) return static_cast<int16_t>(STORED_POINTS_MAX);
  return static_cast<int16_t>(value);
}

}  // namespace skx::scoring
