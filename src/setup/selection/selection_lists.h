// The lists of the selection dialogs: event, category and segment
// (SELECT_EVT, SELECT_CAT, SELECT_SCP) or event, team competition and team
// (SELECT_TEC, SELECT_CTE), filled from the chosen ids of Selection. A list
// the dialog lacks is skipped, but the choice of its level still defaults to
// the first row, so every lower list shows the children of the choice.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int EVENT_LIST_ID = 1092;
inline constexpr int CATEGORY_LIST_ID = 1093;
inline constexpr int SEGMENT_LIST_ID = 1094;
inline constexpr int TEAM_COMPETITION_LIST_ID = 9107;
inline constexpr int TEAM_LIST_ID = 9116;
inline constexpr int PARTICIPANT_LIST_ID = 1090;
inline constexpr int SELECTION_TAB_STOP = 300;  // dialog units

void FillEventSelectionLists(ui::Window* dialog);
void FillTeamSelectionLists(ui::Window* dialog);

// The row text of a category: a category of a team competition shows its
// type (and for singles the gender) in parentheses.
void CategorySelectionText(const char* name, int32_t teamCompetitionId, char type, char gender,
                           char* text, int size);

}  // namespace skx::setup
