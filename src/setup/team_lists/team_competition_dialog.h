// TEC_DLG ("Edit Team Competiton"): the names, type, status, counts and the
// qualification criteria of a team competition.
#pragma once

#include <cstdint>

namespace skx::store {
struct TecRecord;
}
namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int TEAM_COMPETITION_CRITERIA_ID = 2315;
inline constexpr int TEAM_COMPETITION_QUALIFIED_ID = 2037;

// Runs the dialog modally over the main window on the record: OK (1) copies
// the fields into it, Cancel (2) leaves it.
int EditTeamCompetition(store::TecRecord* competition);

intptr_t TeamCompetitionDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                   intptr_t lParam);

}  // namespace skx::setup
