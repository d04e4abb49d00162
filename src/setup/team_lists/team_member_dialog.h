// TEM_DLG ("Team Member"): the category type, status, entry number and ODF
// sort order of one member of a team; a substitute keeps TEM_SUB 1.
#pragma once

#include <cstdint>

namespace skx::store {
struct TemRecord;
}
namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int TEAM_MEMBER_TYPE_ID = 2027;
inline constexpr int TEAM_MEMBER_STATUS_ID = 9121;

// TEM_SUB after the status: 1 for "S", 0 for "A", unchanged for any other.
void SetSubstituteFlag(store::TemRecord& member);

// Runs the dialog modally over the main window on the record: OK (1) copies
// the fields, Cancel (2) leaves them (TEM_SUB follows the stored status).
int EditTeamMember(store::TemRecord* member);

intptr_t TeamMemberDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                              intptr_t lParam);

}  // namespace skx::setup
