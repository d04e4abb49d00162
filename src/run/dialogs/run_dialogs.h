// The run window's buttons that open the dialogs of this folder.
#pragma once

namespace skx::run {

// Runs the dialog of the run window's button; false for a button whose
// dialog lives elsewhere (with marks typed by hand "Jdg Data" opens the
// marks of every judge).
bool RunDialogButton(int command);

}  // namespace skx::run
