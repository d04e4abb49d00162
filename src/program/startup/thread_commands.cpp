#include "program/startup/thread_commands.h"

#include <string>

#include "dbsync/sync_dispatch.h"
#include "outputs/output_queue/output_server.h"
#include "run/mirror/backup_reader.h"

namespace skx {

void ApplyThreadCommand(int command, intptr_t lParam) {
  if (lParam == 0) return;
  if (dbsync::ApplySyncCommand(command, lParam)) return;
  if (command == outputs::OUTPUT_SERVER_COMMAND) {
    outputs::ApplyOutputServerTask(lParam);
    return;
  }
  if (command == CMD_BACKUP_TEXT) {
    // The sender keeps its text; the mirror works on a copy.
    run::ApplyBackupMessage(std::string(reinterpret_cast<const char*>(lParam)));
  }
}

}  // namespace skx
