#include "core/log/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/log/log_hooks.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "platform/os/clock.h"
#include "platform/os/file_lock.h"
#include "platform/os/named_mutex.h"

namespace skx {
namespace {

// "LoggingMessageCMutex" guards the slot table, the line counter and the
// appends of all threads; the lock on the file itself keeps the lines of a
// backup instance appending to the same daily file whole.
os::NamedMutex& LoggingMutex() {
  static os::NamedMutex mutex("LoggingMessageCMutex");
  return mutex;
}

char LogFileTable[LOG_SLOT_COUNT][LOG_FILE_NAME_SIZE] = {"QevSkorix.log", "Calc.log"};
int LogLineCounter = 0;
bool LogWindowCreated = false;

// Appends a line for each text to the slot's file, in one write; false when
// the file cannot be opened.
bool AppendLines(int slot, const std::string_view* texts, size_t count) {
  os::NamedMutexLock lock(LoggingMutex());
  os::FileLock file;
  if (!file.Open(LogFileTable[slot], os::FileLock::Mode::kAppend)) return false;
  const os::LocalTime now = os::NowLocal();
  std::string lines;
  for (size_t i = 0; i < count; ++i) {
    ++LogLineCounter;
    char head[128];
    const int headLen = std::snprintf(
        head, sizeof head, "%04d.%02d.%02d %02d:%02d:%02d.%03d %4.4d ", now.year, now.month,
        now.day, now.hour, now.minute, now.second, now.millisecond, LogLineCounter);
    // The whole line stays within the line buffer and always keeps its end.
    const size_t room = LOG_TEXT_SIZE - 1 - static_cast<size_t>(headLen) - 2;
    lines.append(head, headLen).append(texts[i].substr(0, room)).append(" \n");
  }
  file.Append(lines);
  return true;
}

}  // namespace

void SetLogFile(int slot, const char* fileName) {
  bool create = false;
  {
    os::NamedMutexLock lock(LoggingMutex());
    if (!LogWindowCreated) {
      LogWindowCreated = true;
      create = true;
    }
    if (slot >= 0 && slot < LOG_SLOT_COUNT) CopyText(LogFileTable[slot], fileName);
  }
  if (create) {
    const LogWindowHooks hooks = CurrentLogWindowHooks();
    if (hooks.create) hooks.create();
  }
}

void LogMessage(int slot, int group, int severity, int reserved, const char* format, ...) {
  (void)group;
  (void)reserved;
  if (severity < 1 || slot != 0) return;

  char text[LOG_TEXT_SIZE];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);

  const LogDebugOutputHook debug = CurrentLogDebugOutputHook();
  if (debug) {
    debug(text);
    debug("\n");
  }

  if (severity == LOG_ALERT || severity == LOG_ERROR) {
    ShowMainWindowBox(text, "ERROR", BoxIcon::Error);
  } else if (severity == LOG_WARNING) {
    ShowMainWindowBox(text, "Warning", BoxIcon::Warning);
  }

  if (severity > LOG_INFO) return;
  const std::string_view line(text);
  if (!AppendLines(slot, &line, 1)) return;
  if (severity <= LOG_NOTICE) {
    const LogWindowHooks hooks = CurrentLogWindowHooks();
    if (hooks.addLine) hooks.addLine(text);
  }
}

void LogLines(int severity, const std::vector<std::string>& texts) {
  if (severity < 1 || texts.empty()) return;
  // Each text as LogMessage formats it: cut to the message buffer.
  std::vector<std::string_view> lines;
  lines.reserve(texts.size());
  for (const std::string& text : texts)
    lines.emplace_back(std::string_view(text).substr(0, LOG_TEXT_SIZE - 1));
  if (const LogDebugOutputHook debug = CurrentLogDebugOutputHook()) {
    for (const std::string_view line : lines) {
      debug(std::string(line).c_str());
      debug("\n");
    }
  }
  if (severity > LOG_INFO || !AppendLines(0, lines.data(), lines.size())) return;
  if (severity > LOG_NOTICE) return;
  const LogWindowHooks hooks = CurrentLogWindowHooks();
  if (hooks.addLines) {
    hooks.addLines(std::vector<std::string>(lines.begin(), lines.end()));
  } else if (hooks.addLine) {
    for (const std::string_view line : lines) hooks.addLine(std::string(line).c_str());
  }
}

}  // namespace skx
