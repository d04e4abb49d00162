/*
 * Runs a harness tool on a thread of its own and hands out its output once that thread is joined.
 * The thread fills result_ before it sets done_, and Wait joins before it returns result_, so a
 * caller never reads a half-written result.
 */
#include "support/background_tool.h"

#include <chrono>

#include "support/file_bytes.h"

namespace skx::support {

BackgroundTool::BackgroundTool(const std::string& tool, const std::string& arguments)
    : thread_([this, tool, arguments] {
        result_ = RunCommand(ShellPath(ToolPath(tool)) + " " + arguments + " 2>&1");
        done_ = true;
      }) {}

BackgroundTool::~BackgroundTool() {
  if (thread_.joinable()) thread_.join();
}

const CommandOutput& BackgroundTool::Wait() {
  if (thread_.joinable()) thread_.join();
  return result_;
}

std::string WaitForReady(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string text = ReadFileBytes(path);
    // A text without a line break comes back whole, since find then gives npos.
    if (!text.empty()) return text.substr(0, text.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return {};
}

}  // namespace skx::support
