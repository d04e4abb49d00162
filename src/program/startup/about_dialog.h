// The About box and the two "please wait" windows (WAIT while a long command
// runs, UPDATE while the tables are restructured), all run by one procedure.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx {

inline constexpr int ABOUT_VERSION_ID = 2914;
inline constexpr int ABOUT_DB_VERSION_ID = 2915;
inline constexpr int ABOUT_TEXT_ID = 9197;

// The modeless WAIT window while it is up, else null.
extern ui::Window* WaitWindow;

intptr_t AboutDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

// The modal About box over owner.
void ShowAboutDialog(ui::Window* owner);

// WAIT over the main window; closing sends it the close message.
void ShowWaitWindow();
void CloseWaitWindow();

// UPDATE over the main window while the tables are restructured.
void ShowUpdateWindow();
void CloseUpdateWindow();

}  // namespace skx
