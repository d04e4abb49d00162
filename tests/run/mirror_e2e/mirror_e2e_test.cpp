// Two instances of the program on 127.0.0.1, each with its own working and
// data folder: the primary, whose backup channel is a TCP server, runs the
// small event's short program while the simulator of the judges' scoring
// system sends a whole performance over the judges' line; the backup,
// started with "/backup" as its client on both backup channels, follows every
// step and applies each text once. Afterwards the backup's performance,
// participant and segment rows equal the primary's.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "judges_sim/judges_sim_run.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/program_run.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::CommandOutput;
using skx::support::ShellQuoted;

const std::string kScenarios = SKX_LINK_SCENARIOS;

CommandOutput Play(const std::string& workdir, const std::string& switches,
                   const std::string& script) {
  skx::support::WriteFileBytes(workdir + "/run.script", script);
  return skx::support::RunCommand(ShellQuoted(skx::support::ToolPath("ui-tool")) +
                                  " --timeout 150 --workdir " + ShellQuoted(workdir) +
                                  " --switch /datadir:data --switch '/priority 4'" + switches +
                                  " " + ShellQuoted(workdir + "/run.script") + " 2>&1");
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
// "row FIELD: backup | primary"; empty when they are equal. Fields whose
// names begin with one of `passed` are not compared.
std::string Differences(const std::string& backup, const std::string& primary,
                        const std::vector<std::string>& passed = {}) {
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
      const std::string name = i < header.size() ? header[i] : "?";
      if (std::any_of(passed.begin(), passed.end(),
                      [&](const std::string& prefix) { return name.rfind(prefix, 0) == 0; }))
        continue;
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

// The whole short program of four skaters, run on the primary while its
// backup is killed, its primary is killed, or the backup gets the recorded
// run in one burst: at the end the backup's performances equal the
// primary's and each was scored once on the backup.
namespace {

using skx::support::ProgramRun;

const std::string kMirrorScenarios = SKX_MIRROR_SCENARIOS;
constexpr int kSkaters = 4;

// The run window opened on the skater at that place of the chooser.
std::string OpenRunWindowOn(int place) {
  return "menu 40010\nselect 1094 1\npress 1\nselect 1090 " + std::to_string(place) +
         "\npress 1\nwindow RUNEVENT\n";
}

// Each skater from first to last: the marks come over the judges' line, then
// 1st Score, and Next to the skater after.
std::string ScoreSkaters(int first, int last) {
  std::string script;
  for (int skater = first; skater <= last; ++skater) {
    script +=
        "expect-next-log \"FromIVR >F151<\" 60000\n"
        "press 2001\n"
        "expect-log \"EMarks: 1st Score issued for Stno " +
        std::to_string(skater) + "\" 10000\n";
    if (skater < last) script += "press 1110\n";
  }
  return script;
}

const std::string kScored = "EMarks: 1st Score issued";
const std::string kCloseSegment = "press 2\nbox \"Close Competition\" Yes\n";
// The primary stays until its backup has gone.
const std::string kUntilTheBackupWent = "expect-next-log \"CalcBackup1 Connection Reset\" 180000\n";
// The backup ends once it scored the last skater and closed the run window
// as the primary did.
const std::string kBackupScript =
    "expect-next-log \"EMarks: 1st Score issued for Stno 4\" 180000\n"
    "expect-next-log \"EMarks: SB Cmd = S\" 60000\n"
    "wait 300\n";

bool WaitFor(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
}

// A free loopback port other than the one given.
int AnotherFreePort(int taken) {
  int port = skx::support::FreeLoopbackPort();
  while (port == taken) port = skx::support::FreeLoopbackPort();
  return port;
}

int ConnectTo(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(s);
    return -1;
  }
  return s;
}

class BackupMirrorRun : public ::testing::Test {
 protected:
  BackupMirrorRun()
      : primary_(folder_.File("primary")),
        backup_(folder_.File("backup")),
        judgesPort_(skx::support::FreeLoopbackPort()),
        backupPort_(AnotherFreePort(judgesPort_)) {}

  // The primary's judges' line goes to judges-sim, its backup channel
  // serves the backup on this machine.
  void PreparePrimary() {
    ASSERT_EQ(
        skx::support::PrepareInstanceFolder(
            primary_,
            "[IRJudge1]\nPortnum=1\nIPAddress=127.0.0.1\nIPPort=" + std::to_string(judgesPort_) +
                "\n[CalcBackup1]\nPortnum=1\nIPServer=1\nIPPort=" + std::to_string(backupPort_) +
                "\nAllowedPeers=127.0.0.1\n"),
        "");
  }
  // The backup follows the primary on that port, as a rink sets it up.
  void PrepareBackup(int port) {
    ASSERT_EQ(skx::support::PrepareInstanceFolder(backup_, ""), "");
    skx::support::WriteFileBytes(backup_ + "/QEVSkorixBackup.INI",
                                 "[CalcBackup1]\nPortnum=1\nIPServer=0\nIPAddress=127.0.0.1\n"
                                 "IPPort=" +
                                     std::to_string(port) + "\nReconnectInterval=1000\n");
  }
  std::unique_ptr<judges_sim::Sim> StartSim(const std::string& scenario) {
    const std::string ready = folder_.File(scenario + ".ready");
    auto sim = std::make_unique<judges_sim::Sim>(
        "--listen " + std::to_string(judgesPort_) + " --link-timeout 120000 --no-times --ready " +
        ShellQuoted(ready) + " " + ShellQuoted(kMirrorScenarios + "/" + scenario));
    EXPECT_FALSE(judges_sim::WaitForReady(ready).empty()) << sim->Wait().out;
    return sim;
  }
  std::unique_ptr<ProgramRun> StartPrimary(const std::string& name, const std::string& script) {
    return std::make_unique<ProgramRun>(primary_, name, "", script);
  }
  std::unique_ptr<ProgramRun> StartBackup(const std::string& name) {
    return std::make_unique<ProgramRun>(backup_, name, " --switch /backup", kBackupScript);
  }
  std::string BackupLogs() const { return Logs(backup_); }

  // Waits until the backup (in any of its runs) gave that many 1st Scores.
  bool BackupScored(int count) {
    return WaitFor([&] { return Count(BackupLogs(), kScored) >= count; }, 120);
  }

  // Each skater scored once on the backup, and its rows those of the primary
  // (but for the fields passed).
  void ExpectTheBackupsRowsAreThePrimarys(const std::vector<std::string>& passed = {}) {
    std::string scores;
    for (const std::string& line : Split(BackupLogs(), '\n'))
      if (line.find(kScored) != std::string::npos) scores += line.substr(line.find(kScored)) + "\n";
    std::string once;
    for (int skater = 1; skater <= kSkaters; ++skater)
      once += kScored + " for Stno " + std::to_string(skater) + " \n";
    EXPECT_EQ(scores, once);
    for (const char* table : {"PRF", "PAR"})
      EXPECT_EQ(Differences(Dump(backup_, table), Dump(primary_, table), passed), "") << table;
  }

  skx::support::TempFolder folder_;
  const std::string primary_, backup_;
  const int judgesPort_, backupPort_;
};

TEST_F(BackupMirrorRun, ABackupKilledAndStartedAgainFollowsTheRunToItsEnd) {
  auto sim = StartSim("four_performances.sim");
  PreparePrimary();
  PrepareBackup(backupPort_);
  auto primary =
      StartPrimary("run", "expect-log \"CalcBackup1 Connection from 127.0.0.1 accepted\" 60000\n" +
                              OpenRunWindowOn(0) + ScoreSkaters(1, kSkaters) + kCloseSegment +
                              kUntilTheBackupWent);
  ASSERT_TRUE(skx::support::LoopbackListening(backupPort_));
  auto backup = StartBackup("first");

  // Killed once skater 1 is scored on it...
  ASSERT_TRUE(BackupScored(1)) << BackupLogs();
  backup->Kill();
  backup = StartBackup("second");
  // ...and again while skater 3's marks come in, after skater 2's score.
  ASSERT_TRUE(BackupScored(2)) << BackupLogs();
  ASSERT_TRUE(WaitFor(
      [&] {
        const std::string logs = BackupLogs();
        return Count(logs.substr(logs.rfind(kScored)), "Backup: SCR") >= 15;
      },
      60));
  backup->Kill();
  backup = StartBackup("third");

  EXPECT_EQ(backup->Wait(), 0) << backup->Output() << BackupLogs();
  EXPECT_EQ(primary->Wait(), 0) << primary->Output() << Logs(primary_);
  EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;
  EXPECT_EQ(Count(Logs(primary_), "it gets the run's state"), 2);
  // What the backup lacked came as the run's state, which carries every
  // result, status, executed element and mark, not the entered codes beside
  // the executed ones, the elements' confirmations or the panel's lock.
  ExpectTheBackupsRowsAreThePrimarys({"PRF_INAE", "PRF_XCFE", "PRF_LOCK"});
}

// The texts a real backup would get, taken by the test as the primary sends
// them; once the run window is closed the test hangs up.
class Recorder {
 public:
  explicit Recorder(int port)
      : thread_([this, port] {
          int s = -1;
          for (int i = 0; i < 500 && s < 0; ++i) {
            s = ConnectTo(port);
            if (s < 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
          char buffer[16384];
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
          while (s >= 0 && std::chrono::steady_clock::now() < deadline &&
                 bytes_.find("<Button Code=\"2\"") == std::string::npos) {
            const ssize_t got = recv(s, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            bytes_.append(buffer, static_cast<size_t>(got));
          }
          if (s >= 0) close(s);
        }) {}
  const std::string& Bytes() {
    if (thread_.joinable()) thread_.join();
    return bytes_;
  }

 private:
  std::string bytes_;
  std::thread thread_;
};

TEST_F(BackupMirrorRun, TheTextsOfAWholeRunInOneBurstGiveThePrimarysResults) {
  auto sim = StartSim("four_performances.sim");
  PreparePrimary();
  auto primary =
      StartPrimary("run", "expect-log \"CalcBackup1 Connection from 127.0.0.1 accepted\" 60000\n" +
                              OpenRunWindowOn(0) + ScoreSkaters(1, kSkaters) + kCloseSegment +
                              kUntilTheBackupWent);
  ASSERT_TRUE(skx::support::LoopbackListening(backupPort_));
  Recorder recorder(backupPort_);
  const std::string run = recorder.Bytes();
  EXPECT_EQ(primary->Wait(), 0) << primary->Output() << Logs(primary_);
  EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;
  ASSERT_NE(run.find("<Button Code=\"2\""), std::string::npos) << run.size() << " bytes";
  ASSERT_GT(Count(run, "Command=\"SCR\""), 200);

  // A fresh backup gets all of it at once.
  const int port = AnotherFreePort(judgesPort_);
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  PrepareBackup(port);
  auto backup = StartBackup("burst");
  const int link = accept(listener, nullptr, nullptr);
  ASSERT_GE(link, 0);
  ASSERT_EQ(send(link, run.data(), run.size(), MSG_NOSIGNAL), static_cast<ssize_t>(run.size()));
  EXPECT_EQ(backup->Wait(), 0) << backup->Output() << BackupLogs();
  close(link);
  close(listener);
  ExpectTheBackupsRowsAreThePrimarys();
}

TEST_F(BackupMirrorRun, APrimaryKilledAfterAScoreAndStartedAgainGoesOnWithItsBackup) {
  auto sim = StartSim("first_two_performances.sim");
  PreparePrimary();
  PrepareBackup(backupPort_);
  // Skater 2 is scored; the primary goes before Next.
  auto primary = StartPrimary(
      "first", "expect-log \"CalcBackup1 Connection from 127.0.0.1 accepted\" 60000\n" +
                   OpenRunWindowOn(0) + ScoreSkaters(1, 2) + "wait 200000\n");
  ASSERT_TRUE(skx::support::LoopbackListening(backupPort_));
  auto backup = StartBackup("backup");
  ASSERT_TRUE(WaitFor(
      [&] { return Logs(primary_).find(kScored + " for Stno 2") != std::string::npos; }, 120));
  ASSERT_TRUE(BackupScored(2)) << BackupLogs();
  primary->Kill();
  EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;

  // Started again, the primary opens the run window on skater 2 and goes on.
  sim = StartSim("last_two_performances.sim");
  primary = StartPrimary("again", OpenRunWindowOn(1) + "press 1110\n" + ScoreSkaters(3, kSkaters) +
                                      kCloseSegment + kUntilTheBackupWent);
  EXPECT_EQ(backup->Wait(), 0) << backup->Output() << BackupLogs();
  EXPECT_EQ(primary->Wait(), 0) << primary->Output() << Logs(primary_);
  EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;
  // The run window opened again on skater 2 carries its executed codes,
  // which the backup takes as the entered ones too (the texts carry no
  // entered code): there they keep their verification marks.
  ExpectTheBackupsRowsAreThePrimarys({"PRF_INAE"});
}

}  // namespace
