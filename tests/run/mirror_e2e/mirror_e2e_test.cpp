// Two instances of the program on 127.0.0.1, each with its own working and
// data folder: the primary, whose backup channel is a TCP server, runs the
// small event's short program while the simulator of the judges' scoring
// system sends a whole performance over the judges' line; the backup,
// started with "/backup" as its client on both backup channels, follows every
// step and applies each text once. Afterwards the backup's performance,
// participant and segment rows equal the primary's.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "judges_sim/judges_sim_run.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::CommandOutput;
using skx::support::ShellQuoted;

const std::string kScenarios = SKX_LINK_SCENARIOS;

CommandOutput Play(const std::string& workdir, const std::string& switches,
                   const std::string& script) {
  skx::support::WriteFileBytes(workdir + "/run.script", script);
  return skx::support::RunCommand(
      ShellQuoted(skx::support::ToolPath("ui-tool")) + " --timeout 150 --workdir " +
      ShellQuoted(workdir) + " --switch /datadir:data --switch '/affinity 255' --switch " +
      "'/priority 4'" + switches + " " + ShellQuoted(workdir + "/run.script") + " 2>&1");
}

std::string Logs(const std::string& workdir) { return skx::support::InstanceLogs(workdir); }

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// The fields in which two dumps of one table differ, one line each as
// "row FIELD: backup | primary"; empty when they are equal.
std::string Differences(const std::string& backup, const std::string& primary) {
  const std::vector<std::string> backupRows = Split(backup, '\n');
  const std::vector<std::string> primaryRows = Split(primary, '\n');
  if (backupRows.empty() || primaryRows.empty()) return "no dump";
  if (backupRows.size() != primaryRows.size()) return "the row counts differ";
  const std::vector<std::string> header = Split(backupRows[0], ',');
  std::string differences;
  for (size_t row = 1; row < backupRows.size(); ++row) {
    const std::vector<std::string> a = Split(backupRows[row], ','),
                                   b = Split(primaryRows[row], ',');
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      const std::string x = i < a.size() ? a[i] : "", y = i < b.size() ? b[i] : "";
      if (x != y)
        differences += "row " + std::to_string(row) + " " + (i < header.size() ? header[i] : "?") +
                       ": " + x + " | " + y + "\n";
    }
  }
  return differences;
}

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::string Dump(const std::string& workdir, const std::string& table) {
  const CommandOutput dump = skx::support::RunTool(
      "xbase-tool", "dump " + ShellQuoted(workdir + "/data/" + table + ".DBF"));
  EXPECT_EQ(dump.status, 0) << dump.out;
  return dump.out;
}

TEST(BackupMirror, BackupFollowsAPerformanceScoredOnThePrimary) {
  skx::support::TempFolder folder;
  const std::string ready = folder.File("ready");
  judges_sim::Sim sim("--listen 0 --link-timeout 60000 --no-times --ready " + ShellQuoted(ready) +
                      " " + ShellQuoted(kScenarios + "/whole_performance.sim"));
  const std::string judgesPort = judges_sim::WaitForReady(ready);
  ASSERT_FALSE(judgesPort.empty()) << "judges-sim never listened: " << sim.Wait().out;

  // The backup is linked on both channels: the primary writes every text on
  // each, and the backup applies it once.
  const std::string primary = folder.File("primary"), backup = folder.File("backup");
  std::string primaryIni =
      "[IRJudge1]\nPortnum=1\nIPAddress=127.0.0.1\nIPPort=" + judgesPort + "\n";
  std::string backupIni;
  int firstPort = 0;
  for (const char* section : {"CalcBackup1", "CalcBackup2"}) {
    const int port = skx::support::FreeLoopbackPort();
    if (firstPort == 0) firstPort = port;
    primaryIni += std::string("[") + section +
                  "]\nPortnum=1\nIPServer=1\nIPPort=" + std::to_string(port) +
                  "\nAllowedPeers=127.0.0.1\n";
    backupIni += std::string("[") + section +
                 "]\nPortnum=1\nIPAddress=127.0.0.1\nIPPort=" + std::to_string(port) + "\n";
  }
  ASSERT_EQ(skx::support::PrepareInstanceFolder(primary, primaryIni), "");
  ASSERT_EQ(skx::support::PrepareInstanceFolder(backup, ""), "");
  // The backup instance reads its own INI file.
  skx::support::WriteFileBytes(backup + "/QEVSkorixBackup.INI", backupIni);

  // The primary waits for its backup, then runs the short program's first
  // skater: the marks arrive over the judges' line, then 1st Score.
  CommandOutput first;
  std::thread primaryThread([&] {
    first = Play(primary, "",
                 "expect-log \"CalcBackup1 Connection from 127.0.0.1 accepted\" 60000\n"
                 "expect-log \"CalcBackup2 Connection from 127.0.0.1 accepted\" 60000\n" +
                     judges_sim::kScoreFirstShortProgramSkater +
                     // The backup ends first (a client that loses its server shows
                     // a box), and the primary before the simulator hangs up.
                     "expect-log \"CalcBackup2 Connection Reset\" 3500\n");
  });
  EXPECT_TRUE(skx::support::LoopbackListening(firstPort));
  const CommandOutput second = Play(backup, " --switch /backup",
                                    "expect-log \"Backup: INI\" 60000\n"
                                    "expect-log \"EMarks: 1st Score issued\" 60000\n"
                                    // the run window closes as the primary's does
                                    "expect-log \"EMarks: SB Cmd = S\" 60000\n"
                                    "wait 300\n");
  primaryThread.join();
  ASSERT_EQ(first.status, 0) << first.out << Logs(primary);
  ASSERT_EQ(second.status, 0) << second.out << Logs(backup);
  ASSERT_EQ(sim.Wait().status, 0) << sim.Wait().out;

  // Each text came twice, once per channel, and was applied once.
  const std::string backupLog = Logs(backup);
  for (const char* once : {"Backup: INI", "EMarks: 1st Score issued"})
    EXPECT_EQ(Count(backupLog, once), 1) << once;

  // The primary scored: its performances are no longer those of the event
  // as it was prepared.
  const std::string pristine = folder.File("pristine");
  ASSERT_EQ(skx::support::PrepareInstanceFolder(pristine, ""), "");
  ASSERT_NE(Dump(primary, "PRF"), Dump(pristine, "PRF"));
  for (const char* table : {"PRF", "PAR", "SCP"})
    EXPECT_EQ(Differences(Dump(backup, table), Dump(primary, table)), "") << table;
}

}  // namespace
