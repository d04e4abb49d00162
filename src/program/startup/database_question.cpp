#include "program/startup/database_question.h"

#include "core/settings/settings.h"
#include "core/store/database_actualize.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messaging.h"
#include "platform/ui/screen.h"
#include "program/startup/main_window.h"
#include "program/startup/menu_commands.h"

namespace skx {

void AskDatabaseOutOfDate(ui::Window* window) {
  if (!OfferDatabaseUpdate) return;
  const int answer = ui::ShowMessageBox(
      window,
      "Your database is not up to date. The Appliction will close after actualisation. "
      "Would you like to update it?",
      "Actualize database", ui::kBoxYesNo | ui::kBoxIconQuestion);
  OfferDatabaseUpdate = 0;
  if (answer != ui::kIdYes) return;
  ui::PushWaitCursor();
  store::ActualizeDatabase();
  ui::PopWaitCursor();
  // Ending here through the shutdown sequence (not by leaving the process at
  // once) closes and flushes every table and stops the threads in order.
  ui::DestroyWindow(window);
}

void PostDatabaseOutOfDate(const char*) {
  ui::PostCommand(MainWindow, CMD_DATABASE_OUT_OF_DATE, 0, 0);
}

}  // namespace skx
