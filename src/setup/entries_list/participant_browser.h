// The participants list of a category (PAR_BROWSE): its entries with New,
// Edit and Delete, Import of another category's entries, the entries-list
// commands of its context menu, and the entry counts written into the
// category whenever it closes.
#pragma once

#include <cstdint>

namespace skx::setup {

// Context-menu commands of the list.
inline constexpr int CMD_SORT_ENTRIES_IN_LIST = 40193;
inline constexpr int CMD_ASSIGN_DRAW_GROUPS = 40194;
inline constexpr int CMD_DRAW_RANDOM_RANKS = 40195;
inline constexpr int CMD_RESET_RANDOM_RANKS = 40196;
inline constexpr int CMD_RESET_DRAW_GROUPS = 40197;
inline constexpr int CMD_SORT_ENTRIES_BY_RANK = 40198;
inline constexpr int CMD_SET_FNR_STATUS = 40200;
inline constexpr int CMD_RESET_FNR_STATUS = 40201;
inline constexpr int CMD_CALCULATE_NAMES = 40203;
inline constexpr int CMD_IMPORT_WORLD_RANKS = 40207;
inline constexpr int CMD_RESET_WORLD_RANKS = 40208;

// Copies the entries of another category into the category: new ids,
// status "A" and no results; person, nation, club, number, ranks, points and
// draw group stay the source's. The number of entries copied.
int ImportCategoryEntries(int32_t sourceCategoryId, int32_t targetCategoryId);

// Deletes the entry with its performances and old performances, and packs
// the three tables.
void DeleteEntryWithRows(int32_t entryId);

// Asks for the category, opens the list, and after it has closed asks
// "Sort Entries?". 2 when no category was chosen, else the list's end code.
intptr_t BrowseParticipants();

}  // namespace skx::setup
