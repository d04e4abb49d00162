// Stand-in for the recalculation of a whole category, until the segment
// loader's recalculation is part of the program. Only logs the call.
#pragma once

#include <cstdint>

namespace skx::scoring {

// 0.
int32_t RecalculateCategory();

}  // namespace skx::scoring
