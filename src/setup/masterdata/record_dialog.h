// The plumbing of the small modal edit dialogs of the master data: what
// happens when the dialog opens, on OK and on the dialog's other commands.
// Cancel ends the dialog with 2 and copies nothing back.
#pragma once

#include <cstdint>
#include <functional>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

struct RecordDialog {
  std::function<void(ui::Window* dialog)> open;
  // Copies the fields back; false keeps the dialog open.
  std::function<bool(ui::Window* dialog)> confirm;
  // Commands beyond OK and Cancel (may be empty); true when handled.
  std::function<bool(ui::Window* dialog, int id, int code)> command;
};

// Runs the dialog resource modally over the main window: 1 (OK) or 2
// (Cancel); -1 when the resource is missing.
intptr_t RunRecordDialog(const char* resource, const RecordDialog& dialog);

}  // namespace skx::setup
