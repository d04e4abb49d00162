// The run window's buttons that open the dialogs of this folder.
#pragma once

namespace skx::run {

// Runs the dialog of the run window's button; false for a button whose
// dialog lives elsewhere (in manual mode "Jdg Data" is the marks entry's).
bool RunDialogButton(int command);

}  // namespace skx::run
