/*
 * Holds the ids a browse list shares with its edit dialog, each -1 at first, and turns check boxes
 * into 'T' or 'F' and back.
 */
#include "setup/browse/browse_context.h"

#include "platform/ui/controls.h"

namespace skx::setup {

int32_t BrowseCurrentId = BROWSE_NO_ROW;
int32_t BrowseEventId = -1;
int32_t BrowseCategoryId = -1;
int32_t BrowseTeamCompetitionId = -1;
int32_t BrowseTeamEntryId = -1;

char GetCheckChar(ui::Window* dialog, int id) {
  return ui::IsItemChecked(dialog, id) != 0 ? 'T' : 'F';
}

int SetCheckChar(ui::Window* dialog, int id, char value) {
  ui::CheckItem(dialog, id, value == 'T' ? 1 : 0);
  return 0;
}

}  // namespace skx::setup
