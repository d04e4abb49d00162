// The seams that lower parts of the program declare and start-up fills once
// the main window exists: the log's boxes and window, the mappers' report of
// a missing field, the element lists loaded with the tables, the UPDATE window of the
// restructuring, the live feed's resend steps and the channel notifications of the log window.
#pragma once

namespace skx::ui {
struct Window;
}

namespace skx {

void InstallProgramHooks(ui::Window* mainWindow);

// The database synchronisation in place of the store's stand-in, applying
// through the main window.
void InstallDatabaseSyncHooks(ui::Window* mainWindow);

// The setup dialogs' owner (the main window) and the title they set.
void InstallSetupShellLinks();

// The run window's owner, run menus, menu switches, the stand-ins of its
// dialogs and the link to the judges' terminals.
void InstallRunWindowHost();

// The run window's calls toward the judges' scoring system go to its link.
void InstallJudgesLink();

// The run window's mirror calls and the judges' lines go to the backup
// mirror's writer.
void InstallBackupMirrorWriter();

// The run window tells the backup reader which window it is.
void InstallBackupMarksWindow();

}  // namespace skx
