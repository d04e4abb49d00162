// The main window: a small top-level window that carries the program's menu.
// Its procedure hands menu commands to HandleMenuCommand and applies the
// data that receive threads send it on the user-interface thread.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
struct Menu;
}  // namespace skx::ui

namespace skx {

inline constexpr const char* MAIN_MENU_NAME = "QEVSKORIX_MENU";
inline constexpr int MAIN_WINDOW_WIDTH = 520;
inline constexpr int MAIN_WINDOW_HEIGHT = 200;
inline constexpr int MAIN_LARGE_ICON = 224;
inline constexpr int MAIN_SMALL_ICON = 223;

// Null before CreateMainWindow and after the window is destroyed.
extern ui::Window* MainWindow;
extern ui::Menu* MainMenu;
// Popups taken from the menu before start-up removes any entry.
extern ui::Menu* RunCompetitionPopup;
extern ui::Menu* ConfigsPopup;
// The live feed's interfaces popup; the program builds none, so it stays null.
extern ui::Menu* OsisInterfacesPopup;

// Creates MainWindow with MainMenu and the title, shows it unless show is
// false, and paints it. 1, or 0 when the window cannot be created.
int CreateMainWindow(bool show, const char* title);

// Removes the menu entries the program does not offer (their handlers stay)
// and greys the two run switches; the menu bar then ends with "&Configs",
// "&Help", "E&xit".
void PruneMainMenu();

intptr_t MainWindowProc(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam);

// True once the main window has been destroyed in this run: the message loop
// then has nothing left to do.
bool MainWindowDestroyed();

// Start-up marks the time its message loop runs: destroying the main window
// ends that loop, and only that loop.
void SetMessageLoopRunning(bool running);
bool MessageLoopRunning();

}  // namespace skx
