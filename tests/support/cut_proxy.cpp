/*
 * Starts cut-proxy through the shell, polls for the port it reports, and signals the process by
 * its pid on destruction.
 */
#include "support/cut_proxy.h"

#include <csignal>

#include <chrono>
#include <thread>

#include "support/file_bytes.h"
#include "support/run_command.h"

namespace skx::support {

CutProxy::CutProxy(const std::string& folder, int target, const std::string& cuts) {
  const std::string ready = folder + "/proxy.port", pid = folder + "/proxy.pid";
  RunCommand(ShellPath(ToolPath("cut-proxy")) + " --to 127.0.0.1:" + std::to_string(target) +
             " --cut " + cuts + " --ready " + ShellPath(ready) + " >/dev/null 2>" +
             ShellPath(folder + "/proxy.err") + " & echo $! >" + ShellPath(pid));
  // Up to 500 tries 10 ms apart, about five seconds; the loop ends as soon as a port is known.
  for (int i = 0; i < 500 && port_ == 0; ++i) {
    const std::string text = ReadFileBytes(ready);
    // The closing line break shows that the number is complete.
    if (!text.empty() && text.back() == '\n') port_ = std::stoi(text);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The leading "0" turns an empty pid file into 0 instead of an exception, and the destructor
  // then sends no signal.
  pid_ = std::stoi("0" + ReadFileBytes(pid));
}

CutProxy::~CutProxy() {
  if (pid_ > 0) kill(pid_, SIGTERM);
}

}  // namespace skx::support
