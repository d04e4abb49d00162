/*
 * Holds the small steps shared by the run window's dialogs: finding an owner, asking, ending and
 * nesting.
 */
#include "run/dialogs/run_dialog_base.h"

#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

namespace skx::run {

ui::Window* RunDialogOwner() {
  ui::Window* runWindow = Run().RunWindow;
  ui::Window* owner = runWindow ? ui::GetParentWindow(runWindow) : nullptr;
  // Still null when there is no run window at all.
  return owner ? owner : runWindow;
}

bool AskYesNo(ui::Window* owner, std::string_view text, std::string_view caption, unsigned icon) {
  // Any answer other than Yes counts as No.
  return ui::ShowMessageBox(owner, text, caption, ui::kBoxYesNo | icon | ui::kBoxDefault2) ==
         ui::kIdYes;
}

bool EndOnOkOrCancel(ui::Window* dialog, int id) {
  if (id != ui::kIdOk && id != ui::kIdCancel) return false;
  ui::EndDialog(dialog, id);
  return true;
}

intptr_t RunNestedDialog(ui::Window* dialog, std::string_view templateName, ui::Window* owner,
                         const ui::Procedure& proc) {
  // The owner may be another window than this dialog, so the dialog is disabled explicitly and
  // cannot take input meanwhile.
  ui::EnableWindow(dialog, false);
  const intptr_t result = ui::RunModalDialog(templateName, owner, proc);
  ui::EnableWindow(dialog, true);
  ui::SetFocus(dialog);
  return result;
}

}  // namespace skx::run
