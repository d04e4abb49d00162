// CTE_DLG ("Edit team"): the team's name (kept in its person row), code,
// status, world standing and entry number, with its results shown read-only.
#pragma once

#include <cstdint>

namespace skx::store {
struct CteRecord;
}
namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int TEAM_ENTRY_NAME_ID = 9131;
inline constexpr int TEAM_ENTRY_STATUS_ID = 9113;

// Runs the dialog modally over the main window on the record. OK (1) copies
// the fields, writes the name into the team's person row (when it exists)
// and, for a new status, asks whether the members follow and stores the
// status of the team entry BrowseCurrentId. Cancel (2) changes nothing.
int EditTeamEntry(store::CteRecord* entry);

intptr_t TeamEntryDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                             intptr_t lParam);

}  // namespace skx::setup
