// The results program and judges-sim on one judges' system line of each
// kind: the program as TCP client, as TCP server (opened by Restart All
// Interfaces), and on a pseudo-terminal pair as its serial port. The run
// window opens the small event's short program, an element comes in, the
// clock runs, Next moves on, the panel goes off and on; the simulator's
// transcript must be the golden one whatever the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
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
// The line named by a link in the folder (program text) inside a test
// folder; the program's spelling goes into the INI file, the file system's
// makes the link.
std::string SerialSectionThroughLink(const std::string& path, const std::string& folder) {
  static const skx::support::TempFolder links;
  const std::string link =
      links.File(folder + "/" + std::filesystem::path(path).filename().string());
  std::filesystem::create_directories(links.Native(folder));
  std::filesystem::remove(skx::os::NativePath(link));
  std::filesystem::create_symlink(path, skx::os::NativePath(link));
  return SerialSection(link);
}
// In a folder whose name holds a letter beyond ASCII ("w\u00e9"), as a
// user's own name for it may be.
std::string LinkedSerialSection(const std::string& path) {
  return SerialSectionThroughLink(path, "w\xE9");
}
// By a name longer than 127 letters.
std::string LongLinkedSerialSection(const std::string& path) {
  return SerialSectionThroughLink(path, "w\xE9/" + std::string(150, 'l'));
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
    ::testing::Values(
        LineKind{"TcpClient", "--listen 0 --link-timeout 60000", ClientSection,
                 // The line stood at its first connect, and says so.
                 "expect-log \"Connection established to 127.0.0.1\" 60000\n"},
        LineKind{"TcpServer", "--connect", ServerSection,
                 "command 40385         # Restart All Interfaces\n"
                 "box \"All interfaces will be disconnect\" Yes\n"},
        LineKind{"PseudoTerminal", "--pty", SerialSection, ""},
        LineKind{"PseudoTerminalLinkedInAccentedFolder", "--pty", LinkedSerialSection, ""},
        LineKind{"PseudoTerminalLinkedByALongName", "--pty", LongLinkedSerialSection, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The keys of the judges' system that name a folder or a device: the timing
// logs go to [IRJudge] LogFileDir whole, however long; a name the program
// cannot hold, there or in a line's Device, is refused in a box naming the
// key, and nothing is opened or written in its place.
TEST(JudgesSystemPaths, AreUsedWholeOrRefusedByTheirKey) {
  struct Case {
    const char* what;
    std::string folder;   // in the working folder, as the file system names it
    std::string section;  // more of the INI file, UTF-8 as a user's editor writes it
    std::string boxes;    // the start-up's boxes
    bool timingLogs;
  };
  const skx::support::TempFolder temp;
  const std::string work = temp.File("w\xE9");
  std::string longFolder = "timing \xC3\xA9t\xC3\xA9 ";
  longFolder.append(120 - longFolder.size(), 'x');
  longFolder += "/" + std::string(60, 'y');
  const Case cases[] = {
      {"a long name", longFolder, "", "", true},
      {"a letter the program cannot hold", "timing \xC5\x82",
       "[IRJudge1]\nPortnum=1\nDevice=" + temp.Native("w\xE9") + "/tty\xC5\x82\n",
       "box \"[IRJudge1] Device\" OK\n"
       "box \"[IRJudge] LogFileDir\" OK\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(skx::os::NativePath(work));
    const std::string logDir = skx::os::NativePath(work) + "/" + c.folder;
    ASSERT_EQ(skx::support::PrepareInstanceFolder(
                  work, "[IRJudge]\nLogFileDir=" + logDir + "\n" + c.section),
              "");
    temp.Write("paths.script", c.boxes + judges_sim::kOpenFirstShortProgramSkater +
                                   "press 2\n"
                                   "box \"Close Competition\" Yes\n");
    const CommandOutput run = skx::support::RunCommand(
        skx::support::ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " +
        ShellPath(work) + " " + ShellPath(temp.File("paths.script")) + " 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    // The folders that hold timing logs.
    std::set<std::string> logs;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(skx::os::NativePath(work)))
      if (entry.path().extension() == ".tlo") logs.insert(entry.path().parent_path().string());
    if (c.timingLogs) {
      EXPECT_EQ(logs, std::set<std::string>{logDir});
    } else {
      EXPECT_EQ(logs, std::set<std::string>{});
      const std::string log = skx::support::InstanceLogs(work);
      const std::string ini = " in " + work + "/QEVSkorix.INI: the name \"";
      EXPECT_NE(log.find("[IRJudge1] Device" + ini), std::string::npos) << log;
      EXPECT_NE(log.find("[IRJudge] LogFileDir" + ini), std::string::npos) << log;
    }
  }
}

}  // namespace
