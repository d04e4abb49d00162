// Shared places of the loaded entries, for the "RankEqual" marks of the
// ranking and result messages.
#pragma once

#include <cstdint>

namespace skx::feeds {

// True when another loaded entry (status neither empty nor 'W') holds the
// same category place; false at once for place 0.
bool HasEqualCategoryPlace(int32_t entryId, int16_t place);

}  // namespace skx::feeds
