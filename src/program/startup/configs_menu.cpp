/*
 * Fills the configurations popup from the list of names and keeps the active name in its menu bar
 * title. A switch first selects the configuration, then updates the title, and only then restarts
 * the channels, so that they start under the new choice.
 */
#include "program/startup/configs_menu.h"

#include <string>
#include <vector>

#include "core/channels/conn_status_window.h"
#include "core/channels/named_configs.h"
#include "dbsync/sync_links.h"
#include "osis/osis_transport.h"
#include "platform/ui/menu.h"
#include "program/startup/main_window.h"
#include "program/startup/menu_command_ids.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/performance_sync.h"
#include "run/mirror/backup_transport.h"

namespace skx {
namespace {

// With 9 entries this is position 6. It holds only while the entry exists; after its deletion the
// same count points at another one.
int ConfigsEntryPosition() { return ui::MenuItemCount(MainMenu) - 3; }

}  // namespace

void BuildConfigsMenu() {
  const std::vector<std::string> names = ConfigNames();
  if (names.empty()) {
    ui::DeleteMenuItem(MainMenu, ConfigsEntryPosition(), ui::By::Position);
    ConfigsPopup = nullptr;
    return;
  }
  for (size_t i = 0; i < names.size(); ++i)
    ui::InsertMenuItem(ConfigsPopup, -1, CMD_CONFIG_FIRST + static_cast<int>(i), names[i]);
  // Position 0 is the placeholder only on the first run; a second would delete a name.
  ui::DeleteMenuItem(ConfigsPopup, 0, ui::By::Position);  // the placeholder "_"
  ShowConfigInMenuTitle();
}

void ShowConfigInMenuTitle() {
  ui::SetMenuText(MainMenu, ConfigsEntryPosition(), ui::By::Position,
                  "Configs[" + ActiveConfigName() + "]");
  ui::DrawMenuBar(MainWindow);
}

void SwitchConfig(int index) {
  if (!SelectConfig(index)) return;
  ShowConfigInMenuTitle();
  run::RestartBackupChannels();
  // The backup channels restart on every successful switch, the other links only with mixed
  // configurations.
  if (MixedConfigs != 0) {
    dbsync::ReconnectSyncChannels();
    osis::RestartOsisChannels();
    run::RestartIRJudge();
    RefreshConnStatus();
    BuildOsisInterfacesMenu(false);
  }
}

}  // namespace skx
