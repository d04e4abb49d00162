#include "program/startup/run_menus.h"

#include "platform/ui/menu.h"
#include "program/startup/main_window.h"
#include "program/startup/menu_commands.h"

namespace skx {
namespace {

// Usable at all times.
constexpr int kAlwaysEnabled[] = {CMD_ABOUT, CMD_HELP_CONTENTS, CMD_RECONNECT_SCORING,
                                  CMD_EDIT_INI_FILE};

// Greyed during a run (40050, 40056 and 40084 have no menu item).
constexpr int kGreyedDuringRun[] = {
    40010, 40009, 40069, 40068, 40067, 40070, 40071, 40072, 40254, 40008, 40004, 40006, 40005,
    40081, 40054, 40013, 40125, 40128, 40175, 40131, 40076, 40127, 40133, 40065, 40296, 40046,
    40174, 40156, 40157, 40158, 40172, 40176, 40159, 40048, 40050, 40056, 40084};

constexpr int kOutputMenuEnd = 61000;

}  // namespace

void SetRunMenus(int enable) {
  const bool grey = enable == 0;
  for (int command = CMD_OUTPUT_MENU_BASE; command < kOutputMenuEnd; ++command) {
    if (ui::EnableMenuItem(MainMenu, command, ui::By::Command, true) < 0) continue;  // no item
    const bool warmup = ui::GetMenuText(MainMenu, command, ui::By::Command) == "Warmup Printer";
    ui::EnableMenuItem(MainMenu, command, ui::By::Command, warmup || !grey);
  }
  for (int command : kAlwaysEnabled) ui::EnableMenuItem(MainMenu, command, ui::By::Command, true);
  ui::EnableMenuItem(MainMenu, CMD_RESEND_OSIS_INIT, ui::By::Command, grey);
  if (OsisInterfacesPopup) ui::EnableMenuPopup(MainMenu, OsisInterfacesPopup, grey);
  for (int command : kGreyedDuringRun)
    ui::EnableMenuItem(MainMenu, command, ui::By::Command, !grey);
  ui::DrawMenuBar(MainWindow);
}

}  // namespace skx
