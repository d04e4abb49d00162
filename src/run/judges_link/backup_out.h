// BackupOut files: the whole judges' state of the current performance as
// timing-log entries of kind 'X' in the judges' system's received-line
// format, so that the file can be replayed into a performance on another PC.
#pragma once

#include <string>
#include <vector>

namespace skx::run {

// "QM<start number>_<discipline>_<segment>.tlo" in [IRJudge] BackupOut (the
// working folder when empty); only characters a file name can hold.
std::string BackupOutPath();

// The state lines of the current performance, without line ends.
std::vector<std::string> BackupOutLines();

// Writes the file (replacing one of the same name). 1, or 0 when it cannot
// be created.
int WriteBackupOut();

}  // namespace skx::run
