// What the run window's dialogs share: their owner, the current competitor's
// records and the questions they ask.
#pragma once

#include <string_view>

#include "platform/ui/messages.h"
#include "run/window/run_state.h"

namespace skx::run {

// The owner of the dialogs that the design runs with the main window as
// owner: the run window's own owner, or the run window when it has none.
ui::Window* RunDialogOwner();

// A Yes/No question with No as the default button; true for Yes.
bool AskYesNo(ui::Window* owner, std::string_view text, std::string_view caption, unsigned icon);

// OK and Cancel end the dialog with their ids; false for any other command.
bool EndOnOkOrCancel(ui::Window* dialog, int id);

// Disables the dialog while a dialog of its own runs, then enables and
// focuses it again.
intptr_t RunNestedDialog(ui::Window* dialog, std::string_view templateName, ui::Window* owner,
                         const ui::Procedure& proc);

}  // namespace skx::run
