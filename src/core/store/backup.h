// Backups of the data folder: plain copies of every table's DBF and CDX into
// a folder, by command into the [General] "BackupFolder", and at every exit
// (when [General] "AutomaticBackup" is 1) into a folder of the day and the
// data folder's name. There is no restore: the operator copies back by hand.
#pragma once

#include <cstdint>

namespace skx::store {

// Copies NAME.dbf and NAME.cdx of DataFolder into the folder, overwriting;
// each failed copy of a file that is there, or of a table the program keeps,
// is logged. Returns 0.
int32_t CopyTableFiles(const char* name, const char* folder);

// Creates the folder when missing and copies every table into it; a table
// the program keeps without its file is logged and the backup goes on, the
// tables no data folder holds (MVE, OOU) pass without a word. A folder that
// cannot be made or cannot take a file, or the data folder itself, ends the
// backup there, logged once with the reason. Returns 0.
int32_t BackupDatabase(const char* folder);

// The command "Backup Database": the tables and the INI file into the
// backup folder ("NIX", the unset value, becomes "Backup" and is written
// back; an empty line counts as not set and stays as it is). A folder named
// with letters the program cannot use is no folder to take another in place
// of: nothing is copied and the line stays. When the backup is not made
// (that, a folder that cannot be made or written, or the data folder
// itself), one error box and the log say why, naming the key. Returns 0.
int32_t BackupDatabaseToFolder();

// At exit: with "AutomaticBackup" 1, backs up into
// <BackupFolder>/<yyyymmdd>_<last part of the data folder path>; a backup
// that cannot be made is told in the log alone, once, naming the key.
// Returns 0.
int32_t RunAutomaticBackup(const char* dataFolder);

}  // namespace skx::store
