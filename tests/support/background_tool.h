// A harness tool started by a test in the background (a peer the program
// talks to while ui-tool drives it), and the ready file such a tool writes
// once it can be reached.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "support/run_command.h"

namespace skx::support {

// One run of the tool; its standard error goes with its standard output, so
// a failed run shows its message.
class BackgroundTool {
 public:
  BackgroundTool(const std::string& tool, const std::string& arguments);
  ~BackgroundTool();
  BackgroundTool(const BackgroundTool&) = delete;
  BackgroundTool& operator=(const BackgroundTool&) = delete;
  // True once the tool has ended.
  bool Done() const { return done_; }
  const CommandOutput& Wait();

 private:
  CommandOutput result_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// The first line of the file, once something has written it; empty when
// nothing came within 20 seconds.
std::string WaitForReady(const std::string& path);

}  // namespace skx::support
