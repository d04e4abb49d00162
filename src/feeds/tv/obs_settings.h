// The TV feed's session settings: its two output folders and the session's
// name, number and date, read from the INI file once and changed only by the
// "TV" page.
#pragma once

#include <cstdint>
#include <string>

#include "core/localpaths/folder_setting.h"

namespace skx::feeds {

// A calendar date; all 0 when no session date is set.
struct SessionDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

struct ObsSettings {
  FolderSetting firstFolder;   // [Messages] OBSFilePath, default the working folder
  FolderSetting secondFolder;  // [Messages] OBSBackupFilePath, empty: none
  std::string sessionName = "Session";
  int32_t sessionNumber = 1;
  SessionDate sessionDate;
};

// The program's settings (defaults until ReadObsSettings).
ObsSettings& CurrentObsSettings();

// Reads the five keys. An empty session date leaves the date as it is; one
// that does not read as day.month.year of a real date gives the zero date.
void ReadObsSettings();
// Writes the five keys; the date as "7.2.2022".
void WriteObsSettings();

// "%u.%u.%u" of day, month and year.
std::string FormatSessionDate(const SessionDate& date);
// Day, month and year separated by points; false (and the zero date) for
// anything else.
bool ParseSessionDate(const std::string& text, SessionDate* date);

}  // namespace skx::feeds
