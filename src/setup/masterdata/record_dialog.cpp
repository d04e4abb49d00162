/*
 * Routes the messages of one modal dialog to the callbacks of a RecordDialog, which is held by
 * reference until the dialog ends.
 */
#include "setup/masterdata/record_dialog.h"

#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {

intptr_t RunRecordDialog(const char* resource, const RecordDialog& dialog) {
  return ui::RunModalDialog(
      resource, ShellMainWindow(),
      [&dialog](ui::Window* window, unsigned message, uintptr_t wParam, intptr_t) -> intptr_t {
        if (message == ui::kMsgInitDialog) {
          if (dialog.open) dialog.open(window);
          return 1;
        }
        if (message != ui::kMsgCommand) return 0;
        const int id = ui::CommandId(wParam);
        if (id == ui::kIdOk) {
          // Without a confirm callback OK closes at once.
          if (!dialog.confirm || dialog.confirm(window)) ui::EndDialog(window, ui::kIdOk);
          return 1;
        }
        if (id == ui::kIdCancel) {
          ui::EndDialog(window, ui::kIdCancel);
          return 1;
        }
        // OK and Cancel never get here; an empty callback counts as not handled.
        return dialog.command && dialog.command(window, id, ui::CommandCode(wParam)) ? 1 : 0;
      });
}

}  // namespace skx::setup
