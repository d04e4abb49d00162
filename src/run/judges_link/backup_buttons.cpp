/*
 * Puts a confirmation in front of the timing log import, with No as the preselected answer, and
 * pairs the BackupOut write with a call to the neighbours.
 */
#include "run/judges_link/backup_buttons.h"

#include "platform/ui/message_box.h"
#include "run/judges_link/backup_out.h"
#include "run/judges_link/timing_import.h"
#include "run/window/neighbour_calls.h"

namespace skx::run {

int ReadBackupButton(ui::Window* runWindow) {
  if (ui::ShowMessageBox(
          runWindow,
          "Do you want to overwrite scores of the current performance with the timing log file?",
          "Enter Scores", ui::kBoxYesNo | ui::kBoxIconQuestion | ui::kBoxDefault2) == ui::kIdNo)
    return 0;
  return ImportTimingLog(runWindow);
}

int WriteBackupButton() {
  const int written = WriteBackupOut();
  // Made even after a failed write; the result speaks for the local file only.
  Neighbours().backupButton(WRITE_BACKUP_BUTTON);
  return written;
}

}  // namespace skx::run
