// Places of the loaded entries and teams as the ranking, result and
// medallist messages read them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/block/competition_block.h"

namespace skx::feeds {

// An entry that the messages list: its status is neither empty nor 'W'.
bool IsListedEntry(const store::ParRecord& entry);

// True when the place is above 0 and another listed entry of the segment
// order (another PAR_ID) has the same place by placeOf (of the entry slot).
bool HasEqualEntryPlace(int32_t entryId, int16_t place,
                        const std::function<int16_t(int entry)>& placeOf);

// The same with the category place (PAR_TPLACE), the segment place
// (PRF_PLACE) and the place in segment slot 0-5 (PAR_PLACEn).
bool HasEqualCategoryPlace(int32_t entryId, int16_t place);
bool HasEqualSegmentPlace(int32_t entryId, int16_t place);
bool HasEqualSlotPlace(int32_t entryId, int16_t place, int slot);

// The loaded team entries (CTE_ID above 0) in ascending order of one of
// their places or indexes, entries of equal value in their loaded order; an
// item's row is the team entry's index and its place the value.
std::vector<block::SortItem> LoadedTeamOrder(int16_t store::CteRecord::*key);

}  // namespace skx::feeds
