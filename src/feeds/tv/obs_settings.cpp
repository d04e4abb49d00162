/*
 * Moves the TV session settings between the INI file and a single object in memory.
 * ReadObsSettings fills that object, callers change it through the reference from
 * CurrentObsSettings, and WriteObsSettings saves it as it then stands. The session date passes
 * through FormatSessionDate and ParseSessionDate, which must keep to the same day.month.year form
 * or a saved date would not be read back.
 */
#include "feeds/tv/obs_settings.h"

#include <cstdio>

#include "core/settings/settings.h"
#include "platform/os/ini.h"

namespace skx::feeds {

namespace {

// Both limits count bytes, not characters.
constexpr size_t kFolderLimit = 255;
constexpr size_t kNameLimit = 100;

std::string Limited(std::string text, size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

std::string ReadText(const char* section, const char* key, const char* fallback, size_t limit) {
  return Limited(os::IniReadString(IniFilePath, section, key, fallback), limit);
}

// A folder the program cannot use keeps its line.
void WriteFolder(const char* key, const FolderSetting& setting) {
  if (setting.unusable.empty())
    (void)os::IniWriteString(IniFilePath, "Messages", key, setting.folder.c_str());
}

// The century rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must be 1 to 12, as it indexes the table; the caller checks this first.
int DaysIn(int month, int year) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

}  // namespace

ObsSettings& CurrentObsSettings() {
  // Created on the first call and shared by all callers, so a change made through the reference is
  // seen everywhere at once.
  static ObsSettings settings;
  return settings;
}

void ReadObsSettings() {
  ObsSettings& settings = CurrentObsSettings();
  settings.firstFolder = ReadFolderSetting("Messages", "OBSFilePath", WorkingFolder, kFolderLimit);
  settings.secondFolder = ReadFolderSetting("Messages", "OBSBackupFilePath", "", kFolderLimit);
  settings.sessionName = ReadText("OBSMessages", "SessionName", "Session", kNameLimit);
  settings.sessionNumber = os::IniReadInt(IniFilePath, "OBSMessages", "SessionNumber", 1);
  const std::string date = os::IniReadString(IniFilePath, "OBSMessages", "SessionDate", "");
  if (!date.empty()) (void)ParseSessionDate(date, &settings.sessionDate);
}

void WriteObsSettings() {
  const ObsSettings& settings = CurrentObsSettings();
  WriteFolder("OBSFilePath", settings.firstFolder);
  WriteFolder("OBSBackupFilePath", settings.secondFolder);
  (void)os::IniWriteString(IniFilePath, "OBSMessages", "SessionName", settings.sessionName.c_str());
  (void)os::IniWriteString(IniFilePath, "OBSMessages", "SessionNumber",
                           std::to_string(settings.sessionNumber).c_str());
  (void)os::IniWriteString(IniFilePath, "OBSMessages", "SessionDate",
                           FormatSessionDate(settings.sessionDate).c_str());
}

std::string FormatSessionDate(const SessionDate& date) {
  char text[20];
  // Not padded, unlike the date in the messages: 7.2.2022 here is 07/02/2022 there.
  std::snprintf(text, sizeof text, "%u.%u.%u", static_cast<unsigned>(date.day),
                static_cast<unsigned>(date.month), static_cast<unsigned>(date.year));
  return text;
}

bool ParseSessionDate(const std::string& text, SessionDate* date) {
  *date = SessionDate{};
  unsigned day = 0, month = 0, year = 0;
  int used = 0;
  // %n stores how many characters were read and does not add to the result, so 3 means all numbers
  // were found. Comparing used with the length refuses trailing text: "7.2.2022x" gives 8 against
  // 9.
  if (std::sscanf(text.c_str(), "%2u.%2u.%4u%n", &day, &month, &year, &used) != 3 ||
      static_cast<size_t>(used) != text.size())
    return false;
  // The month is tested before DaysIn uses it as an index. 29.2.2024 passes, while 29.2.2023 fails
  // because that February has 28 days.
  if (year < 1 || month < 1 || month > 12 || day < 1 ||
      static_cast<int>(day) > DaysIn(static_cast<int>(month), static_cast<int>(year)))
    return false;
  *date = SessionDate{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
  return true;
}

}  // namespace skx::feeds
