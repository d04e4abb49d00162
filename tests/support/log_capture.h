// Collects what the log writes while a test runs (for test programs that
// link the log).
#pragma once

#include <string>

#include "core/log/log_hooks.h"

namespace skx::support {

class LogCapture {
 public:
  LogCapture() {
    old_ = SetLogDebugOutputHook([this](const char* text) { text_ += text; });
  }
  ~LogCapture() { SetLogDebugOutputHook(old_); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  LogDebugOutputHook old_;
};

}  // namespace skx::support
