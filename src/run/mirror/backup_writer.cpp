#include "run/mirror/backup_writer.h"

#include "run/mirror/backup_messages.h"
#include "run/mirror/backup_transport.h"

namespace skx::run {

void SendBackupEvent(char letter, int value) {
  if (IsBackupClient()) return;
  switch (letter) {
    case 'I':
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

}  // namespace skx::run
