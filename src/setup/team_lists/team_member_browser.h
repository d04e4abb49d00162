// The members of one team ("Team Member"): assigned from the entries of the
// event's team categories, with their qualification and final marks, and the
// check on closing that no category counts two members of the team.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// The closing check of the list: the team entry is written back unchanged;
// for an event of competition type "O" a category that counts two members
// in the qualification or the final is named in a box with OK and Cancel.
// True when the list may close (no conflict, another type, or OK).
bool MayCloseTeamMemberList(ui::Window* dialog, int32_t eventId, int32_t teamEntryId);

// Asks for the team, then lists its members. The end code, or 2 when no team
// was chosen.
intptr_t BrowseTeamMembers();

}  // namespace skx::setup
