/*
 * Puts a Yes/No question before a fixed run of four restart calls, made one after the other on the
 * calling thread, and brings the displays up to date at the end.
 */
#include "program/startup/interfaces_restart.h"

#include "core/channels/conn_status_window.h"
#include "dbsync/sync_links.h"
#include "osis/osis_transport.h"
#include "platform/ui/message_box.h"
#include "program/startup/main_window.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/performance_sync.h"
#include "run/mirror/backup_transport.h"

namespace skx {

void RestartAllInterfaces() {
  if (ui::ShowMessageBox(MainWindow,
                         "All interfaces will be disconnect and restart.\n"
                         "Do you wish to continue anyway?",
                         "Restart all Interfaces",
                         ui::kBoxYesNo | ui::kBoxIconWarning | ui::kBoxDefault2) != ui::kIdYes)
    return;
  run::RestartBackupChannels();
  dbsync::ReconnectSyncChannels();
  osis::RestartOsisChannels();
  run::RestartIRJudge();
  // Both refreshes come last, so they run only after the four restart calls have returned.
  RefreshConnStatus();
  BuildOsisInterfacesMenu(false);
}

}  // namespace skx
