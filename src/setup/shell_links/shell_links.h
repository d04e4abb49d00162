// What the setup dialogs need of the program's main window: the window that
// owns their lists, dialogs and boxes, and its title, which shows the chosen
// event. Start-up registers the main window's services; tests register their
// own. Without them dialogs have no owner and the title stays as it is.
#pragma once

#include <functional>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

struct ShellLinks {
  std::function<ui::Window*()> mainWindow;
  // Sets the title for the event short name (with the data folder and the
  // instance marks the main window knows).
  std::function<void(const char* eventShortName)> updateMainTitle;
};

// Returns the links it replaces.
ShellLinks SetShellLinks(ShellLinks links);

// The main window, or null.
ui::Window* ShellMainWindow();
void UpdateShellTitle(const char* eventShortName);

}  // namespace skx::setup
