// The run window's buttons "Read Bck." and "Write Bck.": a timing log or
// BackupOut file replayed into the current performance, and the current
// performance written to its BackupOut file.
#pragma once

namespace skx::ui {
struct Window;
}

namespace skx::run {

inline constexpr int READ_BACKUP_BUTTON = 2011;
inline constexpr int WRITE_BACKUP_BUTTON = 2012;

// Asks before the scores are overwritten, then lets the operator choose the
// file; the dialog's result, or 0 when the operator said No.
int ReadBackupButton(ui::Window* runWindow);

// Writes the BackupOut file; the backup instance repeats the button.
int WriteBackupButton();

}  // namespace skx::run
