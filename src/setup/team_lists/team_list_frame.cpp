/*
 * Holds the start and the button set-up that team lists share, keeping the chosen ids equal in the
 * live block and the browse context.
 */
#include "setup/team_lists/team_list_frame.h"

#include "core/block/competition_block.h"
#include "platform/ui/controls.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"

namespace skx::setup {

bool ChooseTeamCompetition(int32_t& eventId, int32_t& teamCompetitionId) {
  eventId = block::Live->LoadedEventId;
  teamCompetitionId = block::Live->LoadedTeamCompetitionId;
  // The loaded ids go in as the starting choice. A cancel returns before any shared id is changed.
  if (SelectTeamCompetition(&eventId, &teamCompetitionId, SelectionCaption) != 1) return false;
  block::Live->LoadedEventId = BrowseEventId = eventId;
  block::Live->LoadedTeamCompetitionId = BrowseTeamCompetitionId = teamCompetitionId;
  // A row id left from another list must not count as the current row here.
  BrowseCurrentId = BROWSE_NO_ROW;
  return true;
}

void SetUpAssignButtons(ui::Window* dialog, bool listView) {
  if (listView) {
    ui::SetItemText(dialog, BROWSE_CAPTION_ID, SelectionCaption);
    ui::ShowItem(dialog, BROWSE_IMPORT_ID, false);
  }
  ui::SetItemText(dialog, BROWSE_NEW_ID, "Assign");
  ui::SetItemText(dialog, BROWSE_DELETE_ID, "Remove");
}

}  // namespace skx::setup
