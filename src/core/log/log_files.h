// Names of the daily log files and the purge of old ones.
#pragma once

#include <string>

namespace skx {

// Today's (os::NowLocal) log file name: kind 0 "QEVSkorix_%4d%2d%2d.log", kind 1
// "Calc_%4d%2d%2d.log". Month and day are padded with blanks, not zeros.
std::string LogFileName(int kind);

// Deletes the dated "*.log" files of the folder (not its sub-folders) that are
// older than days (below 1 counts as 1): every file of an earlier year, and of
// this year those whose day of the year lies more than days before today's.
// Files without a date after their last '_', and future ones, stay.
void PurgeLogFiles(const char* folder, int days);

}  // namespace skx
