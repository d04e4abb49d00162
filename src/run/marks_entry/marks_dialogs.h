// The run window's ways into the marks dialogs.
#pragma once

namespace skx::ui {
struct Window;
}

namespace skx::run {

inline constexpr int JUDGES_DATA_BUTTON = 2010;

// "Jdg Data" (button 2010) with marks typed by hand opens every judge's
// marks for editing; "Show Scores" of a judge slot's menu shows them
// read-only over the main window. False for any other command, and for
// "Jdg Data" with the judges' system (that opens the judges' data dialog).
bool RunMarksDialog(int command, ui::Window* mainWindow);

}  // namespace skx::run
