// The ids the open browse list shares with its edit dialog, and the check-box
// helpers of the edit dialogs.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// The current row of the open list: -1 none yet, 0 a new record being
// prepared, above 0 the row's id.
extern int32_t BrowseCurrentId;
// The owners the list filters by and new records take; the launchers keep
// them equal to the loaded ids of the live record.
extern int32_t BrowseEventId;
extern int32_t BrowseCategoryId;
extern int32_t BrowseTeamCompetitionId;
extern int32_t BrowseTeamEntryId;

inline constexpr int BROWSE_NO_ROW = -1;
inline constexpr int BROWSE_NEW_ROW = 0;

// 'T' unless the check box is unchecked (an indeterminate box gives 'T').
char GetCheckChar(ui::Window* dialog, int id);
// Checks the box for 'T' and unchecks it for any other character. 0.
int SetCheckChar(ui::Window* dialog, int id, char value);

}  // namespace skx::setup
