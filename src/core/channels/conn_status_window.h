// The "Connection Status" window: every registered channel with its address,
// role, port and a lamp for its TCP link, refreshed twice a second. One per
// run; once closed it is not opened again.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
struct Menu;
}  // namespace skx::ui

namespace skx {

inline constexpr int CONN_STATUS_LIST_ID = 2318;
inline constexpr int CONN_STATUS_TIMER_ID = 5;
inline constexpr int CONN_STATUS_REFRESH_MS = 500;
inline constexpr int OSIS_INTERFACE_COMMAND = 52000;

// Creates the window owned by the main window and places both; nothing
// when it was created before. 0.
int OpenConnStatusWindow(ui::Window* mainWindow);

// The window, or null before it was opened.
ui::Window* ConnStatusWindow();

// Fills the rows again and repaints the list. 0.
int RefreshConnStatus();

intptr_t ConnStatusDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                              intptr_t lParam);

// The menu of the live feed's interfaces; the program offers none, so it
// stays null and BuildOsisInterfacesMenu changes nothing.
void SetOsisInterfacesMenu(ui::Menu* menu);

// Rebuilds the interfaces menu: one item per registered OSIS channel, command
// 52000 + slot, unless clearOnly.
void BuildOsisInterfacesMenu(bool clearOnly);

}  // namespace skx
