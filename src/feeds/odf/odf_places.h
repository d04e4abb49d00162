// Places of the loaded entries and teams as the ranking, result and
// medallist messages read them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/block/competition_block.h"

namespace skx::feeds {

// True when another loaded entry (status neither empty nor 'W') holds the
// same category place; false at once for place 0.
bool HasEqualCategoryPlace(int32_t entryId, int16_t place);

// The loaded team entries (CTE_ID above 0) in ascending order of one of
// their places or indexes, entries of equal value in their loaded order; an
// item's row is the team entry's index and its place the value.
std::vector<block::SortItem> LoadedTeamOrder(int16_t store::CteRecord::*key);

}  // namespace skx::feeds
