// What the backup instance does with a received CalcBackup text: checks
// that it names the loaded event, category and segment, writes the
// statuses, marks and elements it carries, then runs its command in the run
// window (open it, press a button, next, previous, re-rank, time
// correction, a judges' line, one judge's marks). A text that fails a check
// is logged and dropped whole; a primary drops every text it receives.
#pragma once

#include <string>

namespace skx::ui {
struct Window;
}

namespace skx::run {

// The main window's CMD_BACKUP_TEXT, on the user-interface thread.
void ApplyBackupMessage(const std::string& text);

// The run window opened from the menu, and closing.
void SetBackupMarksWindow(ui::Window* runWindow);
void ClearBackupMarksWindow();

}  // namespace skx::run
