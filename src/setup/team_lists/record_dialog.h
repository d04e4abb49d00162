// The message flow the small edit dialogs of team events share: the record
// arrives with the init message and stays with the dialog as a property; OK
// hands it to confirm, which ends the dialog when the fields are valid;
// Cancel ends it with 2 and leaves the record.
#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {

template <typename Record>
struct RecordDialog {
  const char* property;
  void (*open)(ui::Window* dialog, Record& record);
  void (*confirm)(ui::Window* dialog, Record& record);
  // Other commands of the dialog (may be null); true when handled.
  bool (*command)(ui::Window* dialog, int id, int code) = nullptr;
};

template <typename Record>
intptr_t RecordDialogMessage(const RecordDialog<Record>& form, ui::Window* dialog, unsigned message,
                             uintptr_t wParam, intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    ui::SetProp(dialog, form.property, lParam);
    form.open(dialog, *reinterpret_cast<Record*>(lParam));
    return 1;
  }
  auto* record = reinterpret_cast<Record*>(ui::GetProp(dialog, form.property));
  if (message != ui::kMsgCommand || record == nullptr) return 0;
  const int id = ui::CommandId(wParam);
  if (id == ui::kIdOk) {
    form.confirm(dialog, *record);
    return 1;
  }
  if (id == ui::kIdCancel) {
    ui::EndDialog(dialog, ui::kIdCancel);
    return 1;
  }
  return form.command != nullptr && form.command(dialog, id, ui::CommandCode(wParam)) ? 1 : 0;
}

// Runs the dialog modally over the main window on the record: 1 or 2.
template <typename Record>
int RunRecordDialog(const char* resource, ui::Procedure proc, Record* record) {
  return static_cast<int>(
      ui::RunModalDialog(resource, ShellMainWindow(), proc, reinterpret_cast<intptr_t>(record)));
}

}  // namespace skx::setup
