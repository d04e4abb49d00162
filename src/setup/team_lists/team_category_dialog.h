// TCC_DLG ("Team Competition Categories"): the position of a category on the
// team standing report.
#pragma once

#include <cstdint>

namespace skx::store {
struct TccRecord;
}
namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int TEAM_CATEGORY_POSITION_ID = 9112;

// Runs the dialog modally over the main window on the record: OK (1) stores a
// position from 1 to 8; another position is refused with a box and the dialog
// stays open. Cancel (2) leaves the record.
int EditTeamCategory(store::TccRecord* link);

intptr_t TeamCategoryDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                intptr_t lParam);

}  // namespace skx::setup
