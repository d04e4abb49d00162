// The dispatcher of the main window's menu commands: each command opens the
// dialog of another subsystem or starts its command.
#pragma once

namespace skx::ui {
struct Window;
}

namespace skx {

// Commands that more than the dispatcher names.
inline constexpr int CMD_DATABASE_OUT_OF_DATE = 102;  // posted with lParam 0
inline constexpr int CMD_ABOUT = 40001;
inline constexpr int CMD_EXIT = 40031;
inline constexpr int CMD_MANUAL_DATA_ENTRY = 40009;
inline constexpr int CMD_DATA_ENTRY_SCORING = 40010;
inline constexpr int CMD_EDIT_INI_FILE = 40047;
inline constexpr int CMD_ACTUALIZE_DATABASE = 40048;
inline constexpr int CMD_HELP_CONTENTS = 40073;
inline constexpr int CMD_RECONNECT_SCORING = 40165;
inline constexpr int CMD_RESEND_OSIS_INIT = 40186;
inline constexpr int CMD_INTERIM_CALCULATION = 40273;
inline constexpr int CMD_OUTPUT_DEFINITIONS = 40298;
inline constexpr int CMD_LOAD_OUTPUT_LIST = 40345;
inline constexpr int CMD_LIVE_TES = 40381;
inline constexpr int CMD_CONFIG_FIRST = 51000;          // + index of a configuration name
inline constexpr int CMD_OSIS_INTERFACE_FIRST = 52000;  // + interface slot
inline constexpr int CMD_OUTPUT_MENU_BASE = 60000;      // output-menu items lie above it

// Runs the command. -1 for Exit (the caller then closes the window), else 0;
// every action reports its own failures.
int HandleMenuCommand(ui::Window* window, int command);

}  // namespace skx
