#include "program/startup/thread_commands.h"

#include <string>

#include "dbsync/sync_dispatch.h"
#include "program/standins/run_link_standin.h"

namespace skx {

void ApplyThreadCommand(int command, intptr_t lParam) {
  if (lParam == 0) return;
  if (dbsync::ApplySyncCommand(command, lParam)) return;
  if (command == CMD_BACKUP_TEXT) {
    // The sender keeps its text; the mirror works on a copy.
    std::string copy(reinterpret_cast<const char*>(lParam));
    run::ApplyBackupMessage(copy.c_str());
  }
}

}  // namespace skx
