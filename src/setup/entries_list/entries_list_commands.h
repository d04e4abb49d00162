// The commands of the participants list's context menu that prepare a
// category's entries for the draw and for later segments: world ranks from
// the persons' standings, random ranks for the unranked, draw groups from the
// world-rank order, the final-not-reached status after a qualifying segment,
// and the entries' names. Each loads the category of the live record
// (LoadedEventId, LoadedCategoryId), changes the loaded records and stores
// them; a category that cannot be loaded changes nothing. Each returns 0.
#pragma once

#include <cstdint>

namespace skx::setup {

// Random ranks start above this value.
inline constexpr int32_t RANDOM_RANK_BASE = 1000;

// Draw groups of PAR_DGROUP.
inline constexpr int16_t DRAW_GROUP_NONE = 0;
inline constexpr int16_t DRAW_GROUP_LAST = 1;
inline constexpr int16_t DRAW_GROUP_SECOND_LAST = 2;
inline constexpr int16_t DRAW_GROUP_RANKED = 3;
inline constexpr int16_t DRAW_GROUP_UNRANKED = 4;
inline constexpr int16_t DRAW_GROUP_REMAINING = 5;

// PAR_WRANK and PAR_WSPTS from the entry's bests record; reset: both 0.
int32_t ImportWorldRanks(bool reset);

// Every entry without world rank gets a different random rank from 1001 to
// 1000 + the number of such entries, after "Re-draw random world ranks?"
// when some entry holds one already (No changes nothing). Reset: every
// PAR_WRANKR of 1000 or more becomes 0.
int32_t DrawRandomWorldRanks(bool reset);

// PAR_DGROUP from the position in the world-rank order and the category's
// three group sizes; reset: every draw group 0.
int32_t AssignDrawGroups(bool reset);

// The draw group of the entry at position (from 0) of the world-rank order.
int16_t DrawGroupAt(int position, char status, int32_t worldRank, int32_t randomRank,
                    int16_t lastSize, int16_t secondLastSize, int16_t remainingSize);

// Looks at the last segment with places (the first when none has any); when
// it qualifies, active entries not marked as qualified there become "N".
// Reset: every "N" becomes "A". Leaves that segment loaded.
int32_t SetFinalNotReachedStatus(bool reset);

// Recalculates and writes the names of every entry's person.
int32_t CalcEntryNames();

}  // namespace skx::setup
