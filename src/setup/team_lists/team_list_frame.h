// What the lists of team events share around the browse frame: the choice
// of the team competition they work on, and the buttons of lists whose New
// assigns an existing row of another table and whose Delete removes it.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// SelectTeamCompetition on the loaded event and team competition; on OK
// both become the loaded and the browse ids. False when cancelled.
bool ChooseTeamCompetition(int32_t& eventId, int32_t& teamCompetitionId);

// New reads "Assign" and Delete "Remove"; a list-view list also shows the
// selection's caption and hides Import.
void SetUpAssignButtons(ui::Window* dialog, bool listView);

}  // namespace skx::setup
