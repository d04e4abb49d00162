#include "judges_sim_run.h"

#include <chrono>

#include "support/file_bytes.h"

namespace judges_sim {

Sim::Sim(const std::string& arguments)
    : thread_([this, arguments] {
        result_ = skx::support::RunCommand(
            skx::support::ShellQuoted(skx::support::ToolPath("judges-sim")) + " " + arguments +
            " 2>&1");
        done_ = true;
      }) {}

Sim::~Sim() {
  if (thread_.joinable()) thread_.join();
}

const skx::support::CommandOutput& Sim::Wait() {
  if (thread_.joinable()) thread_.join();
  return result_;
}

skx::support::CommandOutput RunSim(const std::string& arguments) { return Sim(arguments).Wait(); }

std::string WaitForReady(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string text = skx::support::ReadFileBytes(path);
    if (!text.empty()) return text.substr(0, text.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return {};
}

}  // namespace judges_sim
