/*
 * Names today's log files and deletes old ones, judging age by the date in the file name rather
 * than the file's time stamp. Both dates pass through NormalisedDay, so that they compare by year
 * and day of the year.
 */
#include "core/log/log_files.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "core/util/calendar.h"
#include "core/util/file_search.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"

namespace skx {
namespace {

// The local calendar day as mktime normalises it (so 32 January is 1 February).
std::tm NormalisedDay(int year, int month, int day) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  // Noon keeps a daylight saving shift from moving the time into a neighbouring day.
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  // Called for its effect on tm: it sets tm_yday, which PurgeLogFiles compares.
  MakeTime64(&tm);
  return tm;
}

}  // namespace

std::string LogFileName(int kind) {
  const os::LocalTime today = os::NowLocal();
  char name[64];
  std::snprintf(name, sizeof name, kind == 1 ? "Calc_%4d%2d%2d.log" : "QEVSkorix_%4d%2d%2d.log",
                today.year, today.month, today.day);
  return name;
}

void PurgeLogFiles(const char* folder, int days) {
  const os::LocalTime today = os::NowLocal();
  if (days < 1) days = 1;
  std::vector<std::string> files;
  if (CollectFilesByExtension(files, folder, "log", false) != 0) return;
  const std::tm now = NormalisedDay(today.year, today.month, today.day);
  for (const std::string& path : files) {
    const char* name = FileNameOfPath(path.c_str());
    const char* underscore = std::strrchr(name, '_');
    if (underscore == nullptr) continue;
    int year = 0, month = 0, day = 0;
    if (std::sscanf(underscore + 1, "%4d%2d%2d.log", &year, &month, &day) != 3) continue;
    const std::tm date = NormalisedDay(year, month, day);
    const bool earlierYear = date.tm_year < now.tm_year;
    // With days 14 and today's tm_yday 40, day 25 goes (15 > 14) and day 26 stays; a later day
    // gives a negative difference and stays.
    const bool tooOld = date.tm_year == now.tm_year && now.tm_yday - date.tm_yday > days;
    if (earlierYear || tooOld) {
      // A failed removal does not stop the purge.
      std::error_code ec;
      std::filesystem::remove(os::NativePath(path), ec);
    }
  }
}

}  // namespace skx
