#include "core/log/log.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

#include "core/log/log_hooks.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"

namespace skx {
namespace {

// Guards the slot table, the line counter and the appends of this process.
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}

char LogFileTable[LOG_SLOT_COUNT][LOG_FILE_NAME_SIZE] = {"QevSkorix.log", "Calc.log"};
int LogLineCounter = 0;
bool LogWindowCreated = false;

void LocalStamp(char* out, size_t size) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  const int ms = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
      1000);
  std::tm tm{};
  localtime_r(&secs, &tm);
  std::snprintf(out, size, "%04d.%02d.%02d %02d:%02d:%02d.%03d", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
}

// Appends one line to the slot's file; false when the file cannot be opened.
bool AppendLine(int slot, const char* text) {
  std::lock_guard<std::mutex> lock(LogMutex());
  std::FILE* file = std::fopen(LogFileTable[slot], "a");
  if (file == nullptr) return false;
  ++LogLineCounter;
  char stamp[64];
  LocalStamp(stamp, sizeof stamp);
  char head[96];
  const int headLen = std::snprintf(head, sizeof head, "%s %4.4d ", stamp, LogLineCounter);
  // The whole line stays within the line buffer and always keeps its end.
  size_t textLen = std::strlen(text);
  const size_t room = LOG_TEXT_SIZE - 1 - static_cast<size_t>(headLen) - 2;
  if (textLen > room) textLen = room;
  std::string line;
  line.reserve(headLen + textLen + 2);
  line.append(head, headLen).append(text, textLen).append(" \n");
  std::fwrite(line.data(), 1, line.size(), file);
  std::fclose(file);
  return true;
}

}  // namespace

void SetLogFile(int slot, const char* fileName) {
  bool create = false;
  {
    std::lock_guard<std::mutex> lock(LogMutex());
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
  if (!AppendLine(slot, text)) return;
  if (severity <= LOG_NOTICE) {
    const LogWindowHooks hooks = CurrentLogWindowHooks();
    if (hooks.addLine) hooks.addLine(text);
  }
}

}  // namespace skx
