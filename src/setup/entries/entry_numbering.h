// The commands that order the loaded category's entries and renumber them:
// entry numbers from the entry-list order, world-rank positions and
// draw-group positions; and the index arrays they build.
#pragma once

#include <cstdint>

namespace skx::setup {

// The selected position of the starting-order list; the renumbering
// commands put it back on the first row.
extern int32_t StartingOrderSelection;

// EntryOrder := the loaded entries sorted by CompareEntriesForEntryList.
void BuildEntryIndexBySortRule();
// EntryOrder := the loaded entries sorted by CompareEntriesByEntryNumber.
void BuildEntryIndexByEntryNumber();

// Reads the sort settings, reloads the loaded category without segment, sets
// PAR_ENTNUM of every entry to its position in the entry-list order (withdrawn
// entries last) and saves the category. 0; a category that cannot be loaded
// changes nothing.
int32_t SortEntries();
// The same with the world-rank order (unranked last) into PAR_IDXWR, without
// reading the settings. 0.
int32_t NumberEntriesByWorldRank();
// The same with the draw-group order into PAR_IDXDL. 0.
int32_t NumberEntriesByDrawGroup();

}  // namespace skx::setup
