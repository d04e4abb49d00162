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
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "judges_sim/judges_sim_run.h"
#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/cut_proxy.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/program_run.h"
#include "support/progress_wait.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::CommandOutput;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

const std::string kScenarios = skx::support::SourcePath("tests/run/judges_link_sim/scenarios");
// A backup that follows one skater's score: its run window opens, the score
// comes, and the run window closes as the primary's does.
const std::string kBackupFollowsOneScore =
    "expect-log \"Backup: INI\" 60000\n"
    "expect-log \"EMarks: 1st Score issued\" 60000\n"
    "expect-log \"EMarks: SB Cmd = S\" 60000\n"
    "wait 300\n";

CommandOutput Play(const std::string& workdir, const std::string& switches,
                   const std::string& script) {
  skx::support::WriteFileBytes(workdir + "/run.script", script);
  return skx::support::RunCommand(ShellPath(skx::support::ToolPath("ui-tool")) +
                                  " --timeout 150 --workdir " + ShellPath(workdir) +
                                  " --switch /datadir:data --switch '/priority 4'" + switches +
                                  " " + ShellPath(workdir + "/run.script") + " 2>&1");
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
  const CommandOutput dump =
      skx::support::RunTool("xbase-tool", "dump " + ShellPath(workdir + "/data/" + table + ".DBF"));
  EXPECT_EQ(dump.status, 0) << dump.out;
  return dump.out;
}

TEST(BackupMirror, BackupFollowsAPerformanceScoredOnThePrimary) {
  skx::support::TempFolder folder;
  const std::string ready = folder.File("ready");
  judges_sim::Sim sim("--listen 0 --link-timeout 60000 --no-times --ready " + ShellPath(ready) +
                      " " + ShellPath(kScenarios + "/whole_performance.sim"));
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
                     // a box).
                     "expect-log \"CalcBackup2 Connection Reset\" 120000\n");
  });
  EXPECT_TRUE(skx::support::LoopbackListening(firstPort));
  const CommandOutput second = Play(backup, " --switch /backup", kBackupFollowsOneScore);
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

// Read Bck. on the primary of a BackupOut file whose second element the
// operator corrected by hand (3Lo of the line to 3Lz, which no verification
// ran over): the primary stores 3Lz with its base value, and the backup,
// which replays the file's lines and then gets the elements, stores the same
// score.
TEST(BackupMirror, BackupFollowsAReadBackOfACorrectionByHand) {
  skx::support::TempFolder folder;
  const std::string x = "T:2026.12.16 10:00:00.000 X:";
  std::string file;
  const char* lines[] = {"E013T",   "I01",        "e01",        "V1",        "XC013T",  "E023Lo",
                         "I02*",    "e02",        "V1",         "XC023Lz",   "E032A",   "I03",
                         "e03",     "V1",         "XC032A",     "F201",      "G01011 ", "G01020 ",
                         "G01032 ", "M01017.25 ", "M01027.50 ", "M01037.00 "};
  for (const char* line : lines) file += x + line + "\r\n";
  // Every judge and the referee confirmed: 1st Score asks nothing.
  for (const char* judge : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "15"})
    file += x + "F" + judge + "1\r\n";
  folder.Write("QM01_Men_SP.tlo", file);

  const std::string primary = folder.File("primary"), backup = folder.File("backup");
  const int port = skx::support::FreeLoopbackPort();
  ASSERT_EQ(skx::support::PrepareInstanceFolder(
                primary, "[CalcBackup1]\nPortnum=1\nIPServer=1\nIPPort=" + std::to_string(port) +
                             "\nAllowedPeers=127.0.0.1\n"),
            "");
  ASSERT_EQ(skx::support::PrepareInstanceFolder(backup, ""), "");
  skx::support::WriteFileBytes(
      backup + "/QEVSkorixBackup.INI",
      "[CalcBackup1]\nPortnum=1\nIPAddress=127.0.0.1\nIPPort=" + std::to_string(port) + "\n");
  CommandOutput first;
  std::thread primaryThread([&] {
    // The backup's first receipt has come before the run window opens (it
    // then gets the state ahead of the window's opening, and the file's
    // texts after it).
    first = Play(primary, "",
                 "expect-log \"CalcBackup1 Connection from 127.0.0.1 accepted\" 60000\n"
                 "expect-log \"the backup holds nothing of this run\" 60000\n" +
                     std::string(judges_sim::kOpenFirstShortProgramSkater) +
                     "press 2011\n"
                     "box \"overwrite scores\" Yes\n"
                     "file \"" +
                     skx::os::NativePath(folder.File("QM01_Men_SP.tlo")) +
                     "\"\n"
                     "expect-log \"IRJudge: Imported file\"\n"
                     "press 2001\n"
                     "wait 500\n"
                     "press 2\n"
                     "box \"Close Competition\" Yes\n"
                     "expect-log \"CalcBackup1 Connection Reset\" 120000\n");
  });
  EXPECT_TRUE(skx::support::LoopbackListening(port));
  const CommandOutput second = Play(backup, " --switch /backup", kBackupFollowsOneScore);
  primaryThread.join();
  ASSERT_EQ(first.status, 0) << first.out << Logs(primary);
  ASSERT_EQ(second.status, 0) << second.out << Logs(backup);

  const std::string stored = Dump(primary, "PRF");
  const std::vector<std::string> rows = Split(stored, '\n');
  ASSERT_GT(rows.size(), 2u);
  const std::vector<std::string> header = Split(rows[0], ','), row = Split(rows[2], ',');
  const auto value = [&](const std::string& field) {
    for (size_t i = 0; i < header.size() && i < row.size(); ++i)
      if (header[i] == field) return row[i];
    return std::string("?");
  };
  EXPECT_EQ(value("PRF_XNAE02"), "3Lz");
  EXPECT_EQ(value("PRF_XBVE02"), "590");
  EXPECT_EQ(Differences(Dump(backup, "PRF"), stored), "");
}

}  // namespace

// The whole short program of four skaters, run on the primary while its
// backup is killed, its primary is killed, or the backup gets the recorded
// run in one burst: at the end the backup's performances equal the
// primary's and each was scored once on the backup.
namespace {

using skx::support::ProgramRun;

const std::string kMirrorScenarios = skx::support::SourcePath("tests/run/mirror_e2e/scenarios");
constexpr int kSkaters = 4;

// The run window opened on the skater at that place of the chooser.
std::string OpenRunWindowOn(int place) {
  return "menu 40010\nselect 1094 1\npress 1\nselect 1090 " + std::to_string(place) +
         "\npress 1\nwindow RUNEVENT\n";
}

// Each skater from first to last: the marks come over the judges' line (as
// long as they come, however slowly), then 1st Score, and Next to the
// skater after. beforeFirstScore: lines before the first skater's 1st Score.
std::string ScoreSkaters(int first, int last, const std::string& beforeFirstScore = "") {
  std::string script;
  for (int skater = first; skater <= last; ++skater) {
    script += "expect-next-log \"FromIVR >F151<\" 60000 FromIVR\n" +
              (skater == first ? beforeFirstScore : "") +
              "press 2001\n"
              "expect-log \"EMarks: 1st Score issued for Stno " +
              std::to_string(skater) + "\" 10000\n";
    if (skater < last) script += "press 1110\n";
  }
  return script;
}

const std::string kScored = "EMarks: 1st Score issued";
// The primary goes on once its backup linked.
const std::string kOnceTheBackupLinked =
    "expect-log \"CalcBackup1 Connection from 127.0.0.1 accepted\" 60000\n";
const std::string kCloseSegment = "press 2\nbox \"Close Competition\" Yes\n";
// The run window closed with the segment (on the primary, and on a backup
// that follows it).
const std::string kSegmentClosed = "EMarks: SB Cmd = S";
// The primary stays until its backup has gone.
const std::string kUntilTheBackupWent = "expect-next-log \"CalcBackup1 Connection Reset\" 180000\n";
// The backup ends once it scored the last skater and closed the run window
// as the primary did (however long it takes, as long as it applies texts).
const std::string kBackupScript =
    "expect-next-log \"EMarks: 1st Score issued for Stno 4\" 180000 \"Backup: \"\n"
    "expect-next-log \"EMarks: SB Cmd = S\" 60000\n"
    "wait 300\n";
// A run that the test ends: a backup once its rows are the primary's
// (whether it follows the run to its close or gets the run's state after it,
// no text tells it that nothing more will come), and its primary with it (a
// backup started again may link after the close, so the primary cannot go
// once a backup went).
const std::string kUntilEnded = "wait 290000\n";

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
  // A scenario of the folder, or one the test wrote (a whole path).
  std::unique_ptr<judges_sim::Sim> StartSim(const std::string& scenario) {
    const std::string file = scenario[0] == '/' ? scenario : kMirrorScenarios + "/" + scenario;
    const std::string ready = folder_.File(Split(scenario, '/').back() + ".ready");
    heard_ = folder_.File(Split(scenario, '/').back() + ".heard");
    auto sim = std::make_unique<judges_sim::Sim>(
        "--listen " + std::to_string(judgesPort_) + " --link-timeout 120000 --no-times --ready " +
        ShellPath(ready) + " --transcript " + ShellPath(heard_) + " " + ShellPath(file));
    EXPECT_FALSE(judges_sim::WaitForReady(ready).empty()) << sim->Wait().out;
    return sim;
  }
  // timeoutSeconds: how long ui-tool lets the whole run go on, for a run
  // whose length a busy machine stretches (the waits in its script measure
  // the progress).
  std::unique_ptr<ProgramRun> StartPrimary(const std::string& name, const std::string& script,
                                           int timeoutSeconds = 300) {
    return std::make_unique<ProgramRun>(primary_, name, "", script, timeoutSeconds);
  }
  std::unique_ptr<ProgramRun> StartBackup(const std::string& name,
                                          const std::string& script = kBackupScript) {
    return std::make_unique<ProgramRun>(backup_, name, " --switch /backup", script);
  }
  std::string BackupLogs() const { return Logs(backup_); }

  // Waits until the simulator last started has received the line that many
  // times in all. The primary logs a score before its line to the judges'
  // system is on its way: a primary killed in between leaves the simulator
  // waiting for that line on a closed link.
  bool SimHeard(const std::string& line, int times) {
    return WaitFor([&] {
      return Count("\n" + skx::support::ReadFileBytes(heard_), "\n" + line + "\n") >= times;
    });
  }

  // Waits until done() holds, for as long as the run makes progress: the
  // primary receives judges' lines or the backup applies texts (a busy
  // machine takes longer over both); false once neither happened for two
  // minutes.
  bool WaitFor(const std::function<bool()>& done) const {
    return skx::support::WaitWhileProgressing(
        done, [&] { return Count(Logs(primary_), "FromIVR") + Count(BackupLogs(), "Backup: "); },
        120);
  }

  // Waits until the backup (in any of its runs) gave that many 1st Scores.
  bool BackupScored(int count) {
    return WaitFor([&] { return Count(BackupLogs(), kScored) >= count; });
  }

  // Waits until skater's marks come in on the backup: the skaters before
  // were scored on it, and 15 judges' lines followed the last score.
  bool BackupTakesMarksOf(int skater) {
    const auto linesSinceTheLastScore = [&] {
      const std::string logs = BackupLogs();
      const size_t score = logs.rfind(kScored);
      return Count(logs.substr(score == std::string::npos ? 0 : score), "Backup: SCR");
    };
    return BackupScored(skater - 1) && WaitFor([&] { return linesSinceTheLastScore() >= 15; });
  }

  // How often the backup (in all its runs) gave each skater's 1st Score.
  std::vector<int> BackupScores() {
    const std::string logs = BackupLogs();
    std::vector<int> scores;
    for (int skater = 1; skater <= kSkaters; ++skater)
      scores.push_back(Count(logs, kScored + " for Stno " + std::to_string(skater) + " "));
    return scores;
  }

  // The fields in which the backup's PRF, PAR and SCP rows differ from the
  // primary's; empty when they are equal whole. Without a check, so that it
  // can be asked while the backup still writes.
  std::string RowDifferences() const {
    std::string differences;
    for (const char* table : {"PRF", "PAR", "SCP"}) {
      const std::string file = std::string("/data/") + table + ".DBF";
      const CommandOutput backup =
          skx::support::RunTool("xbase-tool", "dump " + ShellPath(backup_ + file));
      const CommandOutput primary =
          skx::support::RunTool("xbase-tool", "dump " + ShellPath(primary_ + file));
      if (backup.status != 0 || primary.status != 0) return std::string(table) + ": no dump\n";
      const std::string d = Differences(backup.out, primary.out);
      if (!d.empty()) differences += std::string(table) + ":\n" + d;
    }
    return differences;
  }

  // Once the primary closed the segment: waits until the backup's rows are
  // the primary's whole; the differences left when they never get there.
  std::string WaitUntilTheBackupsRowsAreThePrimarys() {
    if (!WaitFor([&] { return Logs(primary_).find(kSegmentClosed) != std::string::npos; }))
      return "the primary never closed the segment";
    std::string differences;
    WaitFor([&] { return (differences = RowDifferences()).empty(); });
    return differences;
  }

  // Each skater of `scored` scored once on the backup (the others reached
  // it scored, through the run's state), and its PRF, PAR and SCP rows those
  // of the primary, whole.
  void ExpectTheBackupsRowsAreThePrimarys(const std::vector<int>& scored = {1, 2, 3, 4}) {
    std::string scores;
    for (const std::string& line : Split(BackupLogs(), '\n'))
      if (line.find(kScored) != std::string::npos) scores += line.substr(line.find(kScored)) + "\n";
    std::string once;
    for (int skater : scored) once += kScored + " for Stno " + std::to_string(skater) + " \n";
    EXPECT_EQ(scores, once);
    EXPECT_EQ(RowDifferences(), "");
  }

  skx::support::TempFolder folder_;
  const std::string primary_, backup_;
  const int judgesPort_, backupPort_;
  std::string heard_;  // what the simulator last started received
};

TEST_F(BackupMirrorRun, ABackupKilledAndStartedAgainFollowsTheRunToItsEnd) {
  auto sim = StartSim("four_performances.sim");
  PreparePrimary();
  PrepareBackup(backupPort_);
  auto primary = StartPrimary("run", kOnceTheBackupLinked + OpenRunWindowOn(0) +
                                         ScoreSkaters(1, kSkaters) + kCloseSegment + kUntilEnded);
  ASSERT_TRUE(skx::support::LoopbackListening(backupPort_));
  auto backup = StartBackup("first", kUntilEnded);

  // Killed once skater 1 is scored on it...
  ASSERT_TRUE(BackupScored(1)) << BackupLogs();
  backup->Kill();
  backup = StartBackup("second", kUntilEnded);
  // ...and again while skater 3's marks come in, after skater 2's score. A
  // loaded machine may let the primary close the segment before the third
  // start links: the backup then gets the run's state without a run window.
  ASSERT_TRUE(BackupTakesMarksOf(3)) << BackupLogs();
  backup->Kill();
  backup = StartBackup("third", kUntilEnded);

  EXPECT_EQ(WaitUntilTheBackupsRowsAreThePrimarys(), "") << BackupLogs();
  backup->Kill();
  EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;
  primary->Kill();
  // Each start of the backup got the run's state (the first too, when it
  // linked once the run window was open).
  EXPECT_GE(Count(Logs(primary_), "it gets the run's state"), 2);
  for (int scores : BackupScores()) EXPECT_LE(scores, 1);
}

// The backup killed while a skater's marks come in, and started again once
// the primary closed the segment: it gets the run's state with no run window
// to open, and holds every skater computed and placed as the primary does.
class BackupStartedAfterTheClose : public BackupMirrorRun,
                                   public ::testing::WithParamInterface<int> {};

TEST_P(BackupStartedAfterTheClose, HoldsThePrimarysResults) {
  const int skater = GetParam();
  auto sim = StartSim("four_performances.sim");
  PreparePrimary();
  PrepareBackup(backupPort_);
  auto primary = StartPrimary("run", kOnceTheBackupLinked + OpenRunWindowOn(0) +
                                         ScoreSkaters(1, kSkaters) + kCloseSegment + kUntilEnded);
  ASSERT_TRUE(skx::support::LoopbackListening(backupPort_));
  auto backup = StartBackup("first", kUntilEnded);
  ASSERT_TRUE(BackupTakesMarksOf(skater)) << BackupLogs();
  backup->Kill();
  ASSERT_TRUE(WaitFor([&] { return Logs(primary_).find(kSegmentClosed) != std::string::npos; }))
      << Logs(primary_);

  backup = StartBackup("again", kUntilEnded);
  EXPECT_EQ(WaitUntilTheBackupsRowsAreThePrimarys(), "") << BackupLogs();
  backup->Kill();
  EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;
  primary->Kill();
  // Both starts of the backup held nothing of the run: the first got the
  // state as the run window opened, the second after the close.
  EXPECT_EQ(Count(Logs(primary_), "it gets the run's state"), 2);
  // The skaters before the kill were scored on the backup once each, and
  // none twice.
  const std::vector<int> scores = BackupScores();
  for (int s = 1; s <= kSkaters; ++s) {
    if (s < skater) {
      EXPECT_EQ(scores[s - 1], 1) << s;
    }
    EXPECT_LE(scores[s - 1], 1) << s;
  }
}

INSTANTIATE_TEST_SUITE_P(KilledDuringTheMarksOfSkater, BackupStartedAfterTheClose,
                         ::testing::Values(2, 4));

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
      StartPrimary("run", kOnceTheBackupLinked + OpenRunWindowOn(0) + ScoreSkaters(1, kSkaters) +
                              kCloseSegment + kUntilTheBackupWent);
  ASSERT_TRUE(skx::support::LoopbackListening(backupPort_));
  Recorder recorder(backupPort_);
  const std::string run = recorder.Bytes();
  EXPECT_EQ(primary->Wait(), 0) << primary->Output() << Logs(primary_);
  EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;
  ASSERT_NE(run.find("<Button Code=\"2\""), std::string::npos) << run.size() << " bytes";
  ASSERT_GT(Count(run, "Command=\"SCR\""), 200);

  // A fresh backup gets all of it at once, from a primary that stays, or
  // that ends a second later: shut for writing (every byte reaches the
  // backup) or closed at once. The backup applies every text it received,
  // linked or not; nobody listens for it any more.
  enum class End { Stays, ShutAfterASecond, ClosedAfterASecond };
  for (const End end : {End::Stays, End::ShutAfterASecond, End::ClosedAfterASecond}) {
    SCOPED_TRACE(static_cast<int>(end));
    std::filesystem::remove_all(skx::os::NativePath(backup_));
    const int port = AnotherFreePort(judgesPort_);
    // Not inherited by the backup: once closed here, nobody listens.
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    PrepareBackup(port);
    auto backup = StartBackup("burst");
    int link = accept(listener, nullptr, nullptr);
    ASSERT_GE(link, 0);
    if (end != End::Stays) close(std::exchange(listener, -1));
    ASSERT_EQ(send(link, run.data(), run.size(), MSG_NOSIGNAL), static_cast<ssize_t>(run.size()));
    if (end != End::Stays) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      if (end == End::ShutAfterASecond) shutdown(link, SHUT_WR);
      if (end == End::ClosedAfterASecond) close(std::exchange(link, -1));
    }
    EXPECT_EQ(backup->Wait(), 0) << backup->Output() << BackupLogs();
    if (link >= 0) close(link);
    if (listener >= 0) close(listener);
    ExpectTheBackupsRowsAreThePrimarys();
  }
}

// The primary's machine fails for good right after skater 2's 1st Score
// and Next, which its backup received while it was too busy to apply them:
// the backup applies them, and the rest of what it received, once it can.
TEST_F(BackupMirrorRun, ABackupAppliesWhatItReceivedFromAPrimaryThatDiedForGood) {
  auto sim = StartSim("first_two_performances.sim");
  PreparePrimary();
  PrepareBackup(backupPort_);
  // The operator moves on a moment after the score (Next saves the rows of
  // the performance whole, as the primary shows them).
  auto primary =
      StartPrimary("run", kOnceTheBackupLinked + OpenRunWindowOn(0) + ScoreSkaters(1, 2) +
                              "wait 1000\npress 1110\nwait 200000\n");
  ASSERT_TRUE(skx::support::LoopbackListening(backupPort_));
  // The backup ends once it moved on from skater 2, its run window open.
  auto backup = StartBackup("backup", "expect-next-log \"" + kScored +
                                          " for Stno 2\" 180000\n"
                                          "expect-next-log \"EMarks: SB Cmd = N\" 60000\n"
                                          "window main\nclose\nbox \"Exit QEVSkorix?\" Yes\n");
  // Skater 1 is scored on the backup and skater 2's marks come in.
  ASSERT_TRUE(BackupTakesMarksOf(2)) << BackupLogs();
  backup->Pause();
  // Skater 2's 1st Score and Next are given on the primary, and their texts
  // are on their way; then the primary's machine fails.
  ASSERT_TRUE(WaitFor([&] { return Count(Logs(primary_), "EMarks: SB Cmd = N") >= 2; }))
      << Logs(primary_);
  primary->Kill();
  backup->Resume();
  EXPECT_EQ(backup->Wait(), 0) << backup->Output() << BackupLogs();
  EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;
  ExpectTheBackupsRowsAreThePrimarys({1, 2});
}

TEST_F(BackupMirrorRun, APrimaryKilledAfterAScoreAndStartedAgainGoesOnWithItsBackup) {
  auto sim = StartSim("first_two_performances.sim");
  PreparePrimary();
  PrepareBackup(backupPort_);
  // Skater 2 is scored; the primary goes before Next.
  auto primary = StartPrimary(
      "first", kOnceTheBackupLinked + OpenRunWindowOn(0) + ScoreSkaters(1, 2) + "wait 200000\n");
  ASSERT_TRUE(skx::support::LoopbackListening(backupPort_));
  auto backup = StartBackup("backup");
  ASSERT_TRUE(
      WaitFor([&] { return Logs(primary_).find(kScored + " for Stno 2") != std::string::npos; }));
  ASSERT_TRUE(BackupScored(2)) << BackupLogs();
  ASSERT_TRUE(SimHeard("s1", 2)) << skx::support::ReadFileBytes(heard_);
  primary->Kill();
  EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;

  // Started again, the primary opens the run window on skater 2 and goes on.
  sim = StartSim("last_two_performances.sim");
  primary = StartPrimary("again", OpenRunWindowOn(1) + "press 1110\n" + ScoreSkaters(3, kSkaters) +
                                      kCloseSegment + kUntilTheBackupWent);
  EXPECT_EQ(backup->Wait(), 0) << backup->Output() << BackupLogs();
  EXPECT_EQ(primary->Wait(), 0) << primary->Output() << Logs(primary_);
  EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;
  // The run window opened again on skater 2 sends its codes as entered and
  // as executed, its confirmations and its lock: the rows are equal whole.
  ExpectTheBackupsRowsAreThePrimarys();
}

// The backup goes during skater 2's marks; the primary goes a moment after
// skater 2's 1st Score, which no backup received, and is started again on
// skater 3; the backup, started again, links to it once the run window is
// open there, or as it starts, before any segment is loaded. Either way it
// gets the run's state, skater 2's score with it.
TEST_F(BackupMirrorRun, ABackupAndItsPrimaryBothStartedAgainLoseNoPerformance) {
  for (const bool linksFirst : {false, true}) {
    SCOPED_TRACE(linksFirst ? "the backup links before the run window opens"
                            : "the backup links once skater 3's marks come in");
    std::filesystem::remove_all(skx::os::NativePath(primary_));
    std::filesystem::remove_all(skx::os::NativePath(backup_));
    auto sim = StartSim("first_two_performances.sim");
    PreparePrimary();
    PrepareBackup(backupPort_);
    auto primary = StartPrimary(
        "first", kOnceTheBackupLinked + OpenRunWindowOn(0) + ScoreSkaters(1, 2) + "wait 200000\n");
    ASSERT_TRUE(skx::support::LoopbackListening(backupPort_));
    auto backup = StartBackup("first");
    ASSERT_TRUE(BackupTakesMarksOf(2)) << BackupLogs();
    backup->Kill();
    ASSERT_TRUE(WaitFor([&] { return Count(Logs(primary_), "EMarks: SB Cmd = 1") >= 2; }))
        << Logs(primary_);
    primary->Kill();
    EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;

    // The primary started again opens the run window on skater 3, whose
    // marks come in (last_two_performances.sim without the Next it waits
    // for).
    std::string lastTwo =
        skx::support::ReadFileBytes(kMirrorScenarios + "/last_two_performances.sim");
    const size_t next = lastTwo.find("until sN\n");
    ASSERT_NE(next, std::string::npos);
    lastTwo.erase(next, 9);
    const std::string scenario = folder_.File("skaters_3_and_4.sim");
    skx::support::WriteFileBytes(scenario, lastTwo);
    const int before = Count(Logs(primary_), "FromIVR >E013T<");
    const std::string holdsNothing =
        "the backup holds nothing of this run: it gets the run's state";
    sim = StartSim(scenario);
    // The primary waits for the backup's link before the run window opens,
    // or before skater 3's 1st Score, which the backup then gets as it is
    // given (and so scores skater 3 itself), however long its start takes.
    const std::string onceTheBackupLinked = "expect-log \"" + holdsNothing + "\" 60000\n";
    primary =
        StartPrimary("again", (linksFirst ? onceTheBackupLinked : "") + OpenRunWindowOn(2) +
                                  ScoreSkaters(3, kSkaters, linksFirst ? "" : onceTheBackupLinked) +
                                  kCloseSegment + kUntilTheBackupWent);
    if (linksFirst) {
      ASSERT_TRUE(skx::support::LoopbackListening(backupPort_));
    } else {
      ASSERT_TRUE(WaitFor([&] { return Count(Logs(primary_), "FromIVR >E013T<") > before; }))
          << Logs(primary_);
    }
    backup = StartBackup("again");
    EXPECT_EQ(backup->Wait(), 0) << backup->Output() << BackupLogs();
    EXPECT_EQ(primary->Wait(), 0) << primary->Output() << Logs(primary_);
    EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;
    // Both starts of the backup held nothing of the primary's run.
    EXPECT_EQ(Count(Logs(primary_), holdsNothing), 2);
    // Skater 2 reached the backup scored, through the state.
    ExpectTheBackupsRowsAreThePrimarys({1, 3, 4});
  }
}

// The primary ends at once after its last 1st Score: the operator closes the
// segment and the program, or closes the program with the run window still
// open; or the link was cut during the last skater's marks and the primary
// ends as soon as the backup linked again, while what it kept for the backup
// still waits for the new connection's first receipt. The backup ends with
// every score, each applied once.
TEST_F(BackupMirrorRun, APrimaryThatEndsRightAfterItsLastScoreLeavesItsBackupWhole) {
  struct Case {
    const char* what;
    const char* scenario;
    int skaters;
    std::string end;  // the primary's lines after the last 1st Score
    // The bytes after which the proxy between them cuts the first link
    // (here during the last skater's marks); 0: no proxy.
    long cut = 0;
  } cases[] = {
      {"Close Competition, then the program", "four_performances.sim", kSkaters, kCloseSegment},
      {"the program, its run window open", "first_two_performances.sim", 2,
       "window main\nclose\nbox \"Exit QEVSkorix?\" Yes\n"},
      {"the program as soon as the backup linked again", "four_performances.sim", kSkaters,
       kCloseSegment + "expect-log \"the backup had not confirmed are sent again\" 60000\n",
       106000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(skx::os::NativePath(primary_));
    std::filesystem::remove_all(skx::os::NativePath(backup_));
    auto sim = StartSim(c.scenario);
    PreparePrimary();
    std::unique_ptr<skx::support::CutProxy> proxy;
    if (c.cut > 0) {
      proxy = std::make_unique<skx::support::CutProxy>(folder_.path(), backupPort_,
                                                       std::to_string(c.cut));
      ASSERT_NE(proxy->port(), 0);
    }
    PrepareBackup(proxy ? proxy->port() : backupPort_);
    auto primary = StartPrimary(
        "run", kOnceTheBackupLinked + OpenRunWindowOn(0) + ScoreSkaters(1, c.skaters) + c.end);
    ASSERT_TRUE(skx::support::LoopbackListening(backupPort_))
        << primary->Output() << Logs(primary_);
    auto backup = StartBackup("backup", kUntilEnded);
    EXPECT_EQ(primary->Wait(), 0) << primary->Output() << Logs(primary_);
    EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;
    // The primary went once its backup confirmed what it sent: it waited for
    // the receipts, or (the program's end being slow to come) they were all
    // in before it began to end. It never ended with a text unconfirmed.
    EXPECT_EQ(Logs(primary_).find("not confirmed as the program ends"), std::string::npos)
        << Logs(primary_);
    // Nobody tells the backup that nothing more comes: it is done once its
    // rows are the primary's.
    WaitFor([&] { return RowDifferences().empty(); });
    backup->Kill();
    std::vector<int> scored;
    for (int skater = 1; skater <= c.skaters; ++skater) scored.push_back(skater);
    ExpectTheBackupsRowsAreThePrimarys(scored);
  }
}

// More judges' lines for skater 1 than the primary keeps texts for, before
// any backup links; the backup starts once skater 2 is scored. It gets the
// run's state first, in place of what it could not apply, and follows.
TEST_F(BackupMirrorRun, ABackupThatLinksAfterMoreTextsThanAreKeptCatchesUp) {
  // four_performances.sim with one of skater 1's grades sent again 10,500
  // times (the same grade each time), and a wait for the program's answers
  // as long as ui-tool lets the run go on (a busy machine takes minutes over
  // the lines; the simulator cannot see the program read them).
  std::string four = skx::support::ReadFileBytes(kMirrorScenarios + "/four_performances.sim");
  const size_t timeout = four.find("timeout 60000\n");
  ASSERT_NE(timeout, std::string::npos);
  four.replace(timeout, 13, "timeout 1200000");
  const std::string grade = "send G01012\n";
  const size_t at = four.find(grade);
  ASSERT_NE(at, std::string::npos);
  std::string many;
  for (int i = 0; i < 10500; ++i) many += grade;
  const std::string scenario = folder_.File("many_lines.sim");
  skx::support::WriteFileBytes(scenario, four.substr(0, at) + many + four.substr(at));

  auto sim = StartSim(scenario);
  PreparePrimary();
  PrepareBackup(backupPort_);
  // Skater 1's lines take minutes on a busy machine. The backup starts once
  // skater 2 is scored; skater 3's 1st Score waits until it linked and holds
  // the run's state, so that it follows skaters 3 and 4 live however slowly
  // it starts.
  const std::string onceTheBackupHoldsTheState = "expect-log \"it gets the run's state\" 180000\n";
  auto primary = StartPrimary("run",
                              OpenRunWindowOn(0) + ScoreSkaters(1, 2) + "press 1110\n" +
                                  ScoreSkaters(3, kSkaters, onceTheBackupHoldsTheState) +
                                  kCloseSegment + kUntilTheBackupWent,
                              1200);
  ASSERT_TRUE(WaitFor([&] {
    return Logs(primary_).find(kScored + " for Stno 2") != std::string::npos;
  })) << Logs(primary_);
  auto backup = StartBackup("late");
  EXPECT_EQ(backup->Wait(), 0) << backup->Output() << BackupLogs();
  EXPECT_EQ(primary->Wait(), 0) << primary->Output() << Logs(primary_);
  EXPECT_EQ(sim->Wait().status, 0) << sim->Wait().out;
  const std::string primaryLogs = Logs(primary_);
  EXPECT_NE(primaryLogs.find("the oldest are given up"), std::string::npos);
  EXPECT_EQ(Count(primaryLogs, "Connection from 127.0.0.1 accepted"), 1);
  EXPECT_EQ(BackupLogs().find("not applied"), std::string::npos);
  ExpectTheBackupsRowsAreThePrimarys({3, 4});
}

}  // namespace
