// The roster of a skating team (PTS) or a team of a team competition (TEA):
// its members in the table MOT, each with a function, listed in the shared
// browse list and edited in the member dialog MOT_DLG.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int ROSTER_TYPE_ID = 2462;
inline constexpr int ROSTER_SKATER_ID = 2319;
inline constexpr int ROSTER_TAB_STOP = 180;

// The team whose roster is open.
extern int32_t RosterTeamId;

// Opens the roster of the team modally over the main window; the team's name
// becomes the selection caption (and stays it). The list's end code.
intptr_t BrowseRoster(int32_t teamId, const char* teamName);

// Fills the open roster list: the member's complete name, a tab and the
// function, or "Member not assigned". 0, or -1 when MOT lacks a tag.
int FillRosterList(ui::Window* dialog);

// The member dialog, opened on a MotRecord.
intptr_t RosterMemberDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                intptr_t lParam);

}  // namespace skx::setup
