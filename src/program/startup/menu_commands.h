// The dispatcher of the main window's menu commands: each command opens the
// dialog of another subsystem or starts its command.
#pragma once

#include "program/startup/menu_command_ids.h"

namespace skx::ui {
struct Window;
}

namespace skx {

// Runs the command. -1 for Exit (the caller then closes the window), else 0;
// every action reports its own failures.
int HandleMenuCommand(ui::Window* window, int command);

}  // namespace skx
