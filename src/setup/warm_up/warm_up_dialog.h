// The operator's editor of a segment's warm-up group sizes (menu "Warm-Up
// Groups").
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// Asks for the segment (the live record takes the choice), shows its 25
// sizes in WARM_UP_GROUPS and, on OK, stores them, loads the segment, gives
// its performances their groups and saves it. 0 when no segment was chosen,
// -1 when storing, loading or saving failed, else the dialog's result (1 OK,
// 2 Cancel).
int EditWarmUpGroups();

// The procedure of WARM_UP_GROUPS over that segment record: shows the
// selection caption and the sizes; OK reads the sizes back (an unreadable
// field gives 0).
intptr_t WarmUpGroupsDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                intptr_t lParam, store::ScpRecord& segment);

}  // namespace skx::setup
