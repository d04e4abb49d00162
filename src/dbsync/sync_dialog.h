// The dialog DBSYNC: the operator chooses a segment and a sync channel and
// asks the peer for the segment's start list and time schedule. The choice
// of event, category and segment is the one the selection dialogs share.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::dbsync {

inline constexpr int SYNC_START_LIST_BOX_ID = 9125;
inline constexpr int SYNC_TIME_SCHEDULE_BOX_ID = 9124;
inline constexpr int SYNC_TIMETABLE_BOX_ID = 9126;
inline constexpr int SYNC_DEVICE_COMBO_ID = 9150;
inline constexpr int SYNC_BUTTON_ID = 9149;
inline constexpr int SYNC_CLOSE_BUTTON_ID = 2912;
inline constexpr int SYNC_STATUS_TEXT_ID = 9151;

// Shows DBSYNC modally over the owner; the dialog's end value.
intptr_t ShowDatabaseSync(ui::Window* owner);
intptr_t DatabaseSyncDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                intptr_t lParam);

// The defined sync channels by alias (data: the channel number), the first
// selected; "No Active DBSync" (data -1) when none is defined. 1.
int FillSyncDeviceCombo(ui::Window* dialog, int id);

// Shows the text in the open dialog's status line; nothing when it is closed.
void ShowSyncDialogStatus(const char* text);

}  // namespace skx::dbsync
