// The log's seams towards the user interface. The log window "Info" lives in
// the user-interface kit, which registers these at start-up; boxes go through
// ShowMainWindowBox (core/util/message_box.h). Empty hooks do nothing, which
// is what harnesses and most tests want.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace skx {

struct LogWindowHooks {
  std::function<void()> create;                   // first SetLogFile
  std::function<void(const char* text)> addLine;  // severities 1..5, any thread
  // Many lines at once (LogLines); when empty, addLine takes them one by one.
  std::function<void(const std::vector<std::string>& texts)> addLines;
};

// Each returns the hooks it replaces.
LogWindowHooks SetLogWindowHooks(LogWindowHooks hooks);

// Receives every message of severity 1..7 with its line end, like a debugger.
using LogDebugOutputHook = std::function<void(const char* text)>;
LogDebugOutputHook SetLogDebugOutputHook(LogDebugOutputHook hook);

}  // namespace skx

namespace skx {

// The hooks now registered, for the log itself.
LogWindowHooks CurrentLogWindowHooks();
LogDebugOutputHook CurrentLogDebugOutputHook();

}  // namespace skx
