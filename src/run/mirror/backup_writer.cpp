#include "run/mirror/backup_writer.h"

#include "core/log/log.h"
#include "run/mirror/backup_messages.h"
#include "run/mirror/backup_transport.h"
#include "run/window/run_window.h"

namespace skx::run {

void SendBackupEvent(char letter, int value) {
  if (IsBackupClient()) return;
  switch (letter) {
    case 'I':
      // A backup that linked lacking what this instance held got no state
      // then, since no segment was loaded: it gets it now, before the INI
      // (which the state holds itself while the run window counts as open).
      if (TakeOwedBackupState()) {
        SendBackupState();
        if (RunWindowOpen != 0) return;
      }
      SendBackupIni();
      return;
    case 'U':
      SendBackupSta();
      return;
    case '_':
      SendBackupCst(true);
      return;
    case 'E':
      SendBackupElm();
      return;
    case 'f':
      SendBackupDed();
      return;
    case 'g':
      SendBackupEjg();
      return;
    case '7':
      SendBackupRrk();
      return;
    case '#':
      SendBackupJda(value);
      return;
    case 'N':
      SendBackupNxt();
      return;
    case 'Z':
      SendBackupPrv();
      return;
    case ';':
      SendBackupTcr(value);
      return;
    default:
      return;  // the other scoreboard letters are nothing to the backup
  }
}

void SendBackupButton(int command) {
  if (IsBackupClient()) return;
  SendBackupBtn(command);
}

void SendBackupScoreCommand(const std::string& line) {
  if (IsBackupClient()) return;
  SendBackupScr(line);
}

void SendBackupState() {
  if (IsBackupClient()) return;
  if (!SendBackupSegmentState())
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
               "Backup: no segment is loaded: the backup gets no state of the run, only the "
               "texts kept for it");
}

}  // namespace skx::run
