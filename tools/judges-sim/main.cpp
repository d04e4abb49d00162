// judges-sim: the judges' scoring system's end of one line, for tests and
// for trying the program by hand. It listens for the program's TCP client,
// connects to the program's TCP server, or makes a pseudo-terminal pair
// whose terminal side the program opens as its serial port (the channel's
// Device key names it); then it plays a scenario file (README.md) and writes
// every line it receives to the transcript.
//
// Exit codes: 0 the scenario ran through, 1 an expectation failed or timed
// out (or the peer never came or broke the link), 2 usage or I/O error.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/harness.h"
#include "platform/os/file_io.h"
#include "platform/os/paths.h"
#include "received_lines.h"
#include "scenario.h"
#include "scenario_player.h"

namespace {

using namespace judges_sim;
namespace harness = skx::harness;

constexpr const char* kUsage =
    "judges-sim (--listen [HOST:]PORT | --connect HOST:PORT | --pty)\n"
    "                  [--transcript FILE] [--no-times] [--ready FILE] [--link-timeout MS]\n"
    "                  [--workdir DIR] SCENARIO\n";

constexpr int kDefaultLinkTimeoutMs = 10000;
}  // namespace

int main(int argc, char** argv) {
  harness::Harness tool("judges-sim", kUsage);
  LinkPlan plan;
  int linkTimeoutMs = kDefaultLinkTimeoutMs;
  if (!tool.Parse(argc, argv,
                  {{"--pty", "--no-times"},
                   {"--listen", "--connect", "--transcript", "--ready", "--link-timeout"}}) ||
      tool.options().args.size() != 1 || !harness::ParseLinkPlan(tool.options(), &plan))
    return tool.Usage();
  const harness::Options& options = tool.options();
  if (options.Has("--link-timeout")) {
    const std::string& text = options.extra.at("--link-timeout");
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 7)
      return tool.Usage();
    linkTimeoutMs = std::stoi(text);
  }

  const std::optional<std::string> scenarioText =
      skx::os::ReadWholeFile(skx::os::NativePath(tool.InWorkdir(options.args[0])));
  if (!scenarioText) return tool.Fail("the scenario " + options.args[0] + " cannot be read");
  std::vector<Step> steps;
  std::string error;
  if (!ParseScenario(*scenarioText, &steps, &error))
    return tool.Fail(options.args[0] + ": " + error);

  FILE* out = stdout;
  if (options.Has("--transcript")) {
    const std::string path = tool.InWorkdir(options.extra.at("--transcript"));
    out = std::fopen(skx::os::NativePath(path).c_str(), "wb");
    if (out == nullptr) return tool.Fail("the transcript " + path + " cannot be written");
  }
  Transcript transcript(out, !options.Has("--no-times"));

  SimLink link;
  std::string where;
  if (!link.Prepare(plan, &where, &error)) return tool.Fail(error);
  std::fprintf(stderr, "judges-sim: %s %s\n",
               plan.mode == LinkMode::kPty      ? "pseudo-terminal"
               : plan.mode == LinkMode::kListen ? "listening on port"
                                                : "connecting to",
               where.c_str());
  if (options.Has("--ready") &&
      // Replaced whole, so whoever waits for the file never reads half of it.
      !skx::os::ReplaceFile(skx::os::NativePath(tool.InWorkdir(options.extra.at("--ready"))),
                            where + "\n"))
    return tool.Fail("the ready file cannot be written");
  if (!link.Establish(linkTimeoutMs, &error)) {
    std::fprintf(stderr, "judges-sim: %s\n", error.c_str());
    return kExitExpectation;
  }

  ScenarioPlayer player(&link, &transcript);
  const int code = player.Play(steps, &error);
  if (out != stdout && std::fclose(out) != 0 && code == kExitDone)
    return tool.Fail("the transcript cannot be written");
  if (code != kExitDone) std::fprintf(stderr, "judges-sim: %s\n", error.c_str());
  return code;
}
