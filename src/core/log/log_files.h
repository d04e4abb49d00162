// Names of the daily log files and the purge of old ones.
#pragma once

#include <string>

namespace skx {

// A day of the local calendar.
struct CalendarDay {
  int year;
  int month;  // 1..12
  int day;    // 1..31
};

// Today's log file name: kind 0 "QEVSkorix_%4d%2d%2d.log", kind 1
// "Calc_%4d%2d%2d.log". Month and day are padded with blanks, not zeros.
std::string LogFileName(int kind);
std::string LogFileName(int kind, const CalendarDay& today);

// Deletes the dated "*.log" files of the folder (not its sub-folders) that are
// older than days (below 1 counts as 1): every file of an earlier year, and of
// this year those whose day of the year lies more than days before today's.
// Files without a date after their last '_', and future ones, stay.
void PurgeLogFiles(const char* folder, int days);
void PurgeLogFiles(const char* folder, int days, const CalendarDay& today);

}  // namespace skx
