#include "core/log/log_files.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "core/util/calendar.h"
#include "core/util/file_search.h"

namespace skx {
namespace {

CalendarDay LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

// The local calendar day as mktime normalises it (so 32 January is 1 February).
std::tm NormalisedDay(int year, int month, int day) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  MakeTime64(&tm);
  return tm;
}

}  // namespace

std::string LogFileName(int kind, const CalendarDay& today) {
  char name[64];
  std::snprintf(name, sizeof name, kind == 1 ? "Calc_%4d%2d%2d.log" : "QEVSkorix_%4d%2d%2d.log",
                today.year, today.month, today.day);
  return name;
}

std::string LogFileName(int kind) { return LogFileName(kind, LocalToday()); }

void PurgeLogFiles(const char* folder, int days, const CalendarDay& today) {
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
    const bool tooOld = date.tm_year == now.tm_year && now.tm_yday - date.tm_yday > days;
    if (earlierYear || tooOld) {
      std::error_code ec;
      std::filesystem::remove(path, ec);
    }
  }
}

void PurgeLogFiles(const char* folder, int days) { PurgeLogFiles(folder, days, LocalToday()); }

}  // namespace skx
