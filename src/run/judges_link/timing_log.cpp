/*
 * Names, starts and extends the timing log of the current competitor. NewTimingLog fixes the path
 * and sets TimingLogOn; after that AppendCurrentTimingLog adds stamped entries to that path until
 * the next call replaces it. Nothing is held open between entries, so path and flag are the whole
 * state.
 */
#include "run/judges_link/timing_log.h"

#include <cctype>
#include <cstdio>

#include "core/block/competition_block.h"
#include "core/util/text_files.h"
#include "platform/os/paths.h"
#include "run/judges_link/line_text.h"
#include "run/judges_link/link_settings.h"

namespace skx::run {

bool TimingLogOn = false;

namespace {

std::string CurrentPath;

std::string Letter(char c) { return FileNamePart(std::string(1, c)); }

std::string Stamp(const os::LocalTime& t) {
  return LineText("%04d.%02d.%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.millisecond);
}

}  // namespace

std::string FileNamePart(const std::string& text) {
  std::string part = text;
  for (char& c : part) {
    const unsigned char u = static_cast<unsigned char>(c);
    // A dot or path separator is replaced too, so a part can neither add an extension nor lead to
    // another folder. The conversion to unsigned char is needed because isalnum is undefined for
    // negative values.
    if (!std::isalnum(u) && c != '-' && c != '_' && c != '+') c = '_';
  }
  return part;
}

std::string TimingLogEntry(const os::LocalTime& time, char kind, const char* text) {
  return "T:" + Stamp(time) + " " + kind + ":" + (text ? text : "") + "\r\n";
}

std::string TimingLogName(const os::LocalTime& t) {
  const std::string when =
      LineText("%04d%02d%02d_%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  const int start = block::Live->CurrentStartNumber;
  std::string name;
  // Start number 7 gives a name ending in "_SN07.tlo". Without a competitor the type letters are
  // left out and "SNxx_" stands in front of the time.
  if (start >= 1) {
    name = when + "_" + Letter(block::LoadedCategory->CAT_TYPE) + "_" +
           Letter(block::LoadedCategory->CAT_GENDER) + "_" +
           Letter(block::CurrentSegment->SCP_TYPE) + LineText("_SN%2.2d.tlo", start);
  } else {
    name = "SNxx_" + when + ".tlo";
  }
  return os::JoinPath(LinkSettings.logFileDir, name);
}

bool NewTimingLog() {
  // The path is set before the checks, so CurrentTimingLogPath names the new file even when the
  // log stays off.
  CurrentPath = TimingLogName(os::NowLocal());
  // A folder key that cannot be used writes no timing log anywhere.
  if (!LinkSettings.logFileDirRefusal.empty()) {
    TimingLogOn = false;
    return false;
  }
  // Writing an empty text in mode "wb" creates or empties the file and shows at once whether the
  // path can be written.
  TimingLogOn = WriteTextFile("", CurrentPath.c_str(), "wb") == 1;
  return TimingLogOn;
}

int AppendTimingLog(const std::string& path, char kind, const char* text) {
  const std::string entry = TimingLogEntry(os::NowLocal(), kind, text);
  return WriteTextFile(entry.c_str(), path.c_str(), "ab") == 1 ? 0 : -1;
}

int AppendCurrentTimingLog(char kind, const char* text) {
  // While the log is off, an old file at the path must not be extended.
  if (!TimingLogOn) return -1;
  return AppendTimingLog(CurrentPath, kind, text);
}

const std::string& CurrentTimingLogPath() { return CurrentPath; }

}  // namespace skx::run
