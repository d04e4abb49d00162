// The results program and judges-sim on one judges' system line of each
// kind: the program as TCP client, as TCP server (opened by Restart All
// Interfaces), and on a pseudo-terminal pair as its serial port. The run
// window opens the small event's short program, an element comes in, the
// clock runs, Next moves on, the panel goes off and on; the simulator's
// transcript must be the golden one whatever the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "judges_sim_run.h"
#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::CommandOutput;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

const std::string kScenarios = skx::support::SourcePath("tests/judges_sim/scenarios");

// The run window's side, in step with the simulator through the log lines
// of what the program received.
constexpr const char* kRunScript = R"(menu 40010
select 1094 1          # Short Program
press 1
select 1090 0          # the first of the starting order
press 1
wait-window RUNEVENT
expect-log "FromIVR >E013A<" 30000
press 1900             # the clock runs three seconds and stops
wait 3000
press 3073
wait 1000
press 1110             # Next, without a score
box "No result calculated for current competitor" Yes
expect-log "EMarks: SB Cmd = N"
expect-log "FromIVR >X<" 30000
press 2360             # judges off, and on again
press 2361
wait 1000
press 2
box "Close Competition" Yes
)";

struct LineKind {
  const char* name;
  const char* simOptions;  // how the simulator stands
  // The IRJudge1 section, given what the simulator's ready file says.
  std::string (*section)(const std::string& ready);
  const char* scriptStart;  // lines before the run
};

std::string ClientSection(const std::string& port) {
  return "Portnum=1\nIPAddress=127.0.0.1\nIPPort=" + port + "\n";
}
std::string ServerSection(const std::string& port) {
  return "Portnum=1\nIPServer=1\nIPPort=" + port + "\n";
}
std::string SerialSection(const std::string& path) { return "Portnum=1\nDevice=" + path + "\n"; }
// The line named by a link in a folder whose name holds a letter beyond
// ASCII ("wé"), as a user's own name for it may be.
std::string LinkedSerialSection(const std::string& path) {
  static const skx::support::TempFolder links;
  // The program's spelling goes into the INI file, the file system's makes the link.
  const std::string link = links.File("w\xE9/" + std::filesystem::path(path).filename().string());
  std::filesystem::create_directories(links.Native("w\xE9"));
  std::filesystem::remove(skx::os::NativePath(link));
  std::filesystem::create_symlink(path, skx::os::NativePath(link));
  return SerialSection(link);
}

class ProgramOnJudgesLine : public ::testing::TestWithParam<LineKind> {};

TEST_P(ProgramOnJudgesLine, GivesTheGoldenTranscript) {
  const LineKind& kind = GetParam();
  skx::support::TempFolder folder;
  const std::string work = folder.File("work");
  std::string simOptions = kind.simOptions;
  std::string ready;
  if (simOptions == "--connect") {
    // The program serves; the simulator tries until it listens.
    ready = std::to_string(skx::support::FreeLoopbackPort());
    simOptions += " 127.0.0.1:" + ready + " --link-timeout 60000";
  }
  judges_sim::Sim sim(simOptions + " --no-times --ready " + ShellPath(folder.File("ready")) +
                      " --transcript " + ShellPath(folder.File("transcript")) + " " +
                      ShellPath(kScenarios + "/program_run.sim"));
  if (ready.empty()) ready = judges_sim::WaitForReady(folder.File("ready"));
  ASSERT_FALSE(ready.empty());
  ASSERT_EQ(skx::support::PrepareInstanceFolder(work, "[IRJudge1]\n" + kind.section(ready)), "");
  folder.Write("run.script", std::string(kind.scriptStart) + kRunScript);
  const CommandOutput run = skx::support::RunCommand(
      ShellPath(skx::support::ToolPath("ui-tool")) + " --fake-clock --timeout 100 --workdir " +
      ShellPath(work) + " " + ShellPath(folder.File("run.script")) + " 2>&1");
  const CommandOutput& simulated = sim.Wait();
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(simulated.status, 0) << simulated.out;
  EXPECT_EQ(folder.Read("transcript"),
            skx::support::ReadFileBytes(kScenarios + "/program_run.transcript"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProgramOnJudgesLine,
    ::testing::Values(LineKind{"TcpClient", "--listen 0 --link-timeout 60000", ClientSection,
                               // The line stood at its first connect, and says so.
                               "expect-log \"Connection established to 127.0.0.1\" 60000\n"},
                      LineKind{"TcpServer", "--connect", ServerSection,
                               "command 40385         # Restart All Interfaces\n"
                               "box \"All interfaces will be disconnect\" Yes\n"},
                      LineKind{"PseudoTerminal", "--pty", SerialSection, ""},
                      LineKind{"PseudoTerminalLinkedInAccentedFolder", "--pty", LinkedSerialSection,
                               ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
