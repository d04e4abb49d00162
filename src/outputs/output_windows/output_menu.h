// The "&Output" menu: built at start-up from the INI sections [OUTPUT-MENU]
// (the built-in menu is written there when it has no entry yet) and
// [OUTPUT-MENU-CUSTOM]. Entry n is command 60000 + n and runs the output
// items OMnnn01-OMnnn99, each naming a report, copies, a destination and a
// file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace skx::ui {
struct Menu;
}

namespace skx::outputs {

inline constexpr int OUTPUT_MENU_COMMAND_BASE = 60000;
inline constexpr int OUTPUT_MENU_ENTRIES = 1000;

// Writes the built-in menu when [OUTPUT-MENU] lacks "OM01000". 0.
int WriteDefaultOutputMenu();
// Empties [OUTPUT-MENU], so that the next start writes the built-in menu. 0.
int ClearOutputMenuSection();

// One menu entry as the INI file holds it.
struct OutputMenuEntry {
  int number;        // 1-1000; the command is 60000 + number
  char kind;         // 'P' popup, 'I' item, 'S' separator, 'E' end of popup
  std::string text;  // caption of 'P' and 'I'
};
// The entries in number order, [OUTPUT-MENU] first, [OUTPUT-MENU-CUSTOM]
// for the numbers it lacks.
std::vector<OutputMenuEntry> ReadOutputMenuEntries();

// The value of key OMnnnii from [OUTPUT-MENU], else [OUTPUT-MENU-CUSTOM];
// nothing when neither has it.
std::optional<std::string> OutputMenuValue(int entry, int item);

// Fills the menu bar's "&Output" popup (its placeholder item goes). 0.
int BuildOutputMenu(ui::Menu* menuBar);

// Runs the output items of entry command - 60000; only the first asks for
// the level, and none in batch mode. 0.
int RunOutputMenuCommand(int command, bool batch);

}  // namespace skx::outputs
