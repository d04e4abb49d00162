// The whole program with the simulator of the judges' scoring system on a
// TCP line: a performance of the small event whose elements, grades,
// component marks and confirmations all arrive over the line, then 1st
// Score. The stored score is the one the segment tool computes from the
// stored marks; its BackupOut file, read into a fresh folder, stores the
// same row, while damaged files are refused and change nothing; and a line
// broken in the middle of a line - the judges' system gone, then the link
// cut - stores the row of the clean run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "judges_sim/judges_sim_run.h"
#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/cut_proxy.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::CommandOutput;
using skx::support::ReadFileBytes;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

const std::string kScenarios = skx::support::SourcePath("tests/run/judges_link_sim/scenarios");

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(line);
  std::string part;
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// The value of column in the row whose first column is key, of a table text
// with a header line.
std::string Cell(const std::string& table, char separator, const std::string& key,
                 const std::string& column) {
  std::stringstream in(table);
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> header = Split(line, separator);
  size_t index = 0;
  while (index < header.size() && header[index] != column) ++index;
  while (std::getline(in, line)) {
    const std::vector<std::string> cells = Split(line, separator);
    if (!cells.empty() && cells[0] == key && index < cells.size()) return cells[index];
  }
  return "";
}

// The stored row of the short program's first skater as xbase-tool dumps
// it, one "COLUMN=value" a line, so that a difference names its columns.
std::string StoredRow(const std::string& workdir) {
  const CommandOutput dump =
      skx::support::RunTool("xbase-tool", "dump " + ShellPath(workdir + "/data/PRF.DBF"));
  std::stringstream in(dump.out);
  std::string header, line;
  std::getline(in, header);
  while (std::getline(in, line)) {
    if (line.rfind("2,", 0) != 0) continue;
    const std::vector<std::string> names = Split(header, ','), values = Split(line, ',');
    std::string row;
    for (size_t i = 0; i < names.size(); ++i)
      row += names[i] + "=" + (i < values.size() ? values[i] : "") + "\n";
    return row;
  }
  return "no row in " + dump.out;
}

// The columns in which the row differs from the clean run's, with both
// values; empty when the rows are equal.
std::string RowDifferences(const std::string& row, const std::string& clean) {
  const std::vector<std::string> got = Split(row, '\n'), want = Split(clean, '\n');
  if (got.size() != want.size()) return "rows of another shape:\n" + row + "\nclean:\n" + clean;
  std::string differences;
  for (size_t i = 0; i < got.size(); ++i)
    if (got[i] != want[i]) differences += got[i] + " (clean run: " + want[i] + ")\n";
  return differences;
}

// The steps of the whole performance the simulator sends once the run
// window is open ("send" and "wait" lines between "until HS" and "until s1").
std::vector<std::string> PerformanceSteps() {
  std::stringstream in(ReadFileBytes(kScenarios + "/whole_performance.sim"));
  std::vector<std::string> steps;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "until s1") break;
    if (inside) steps.push_back(line);
    if (line == "until HS") inside = true;
  }
  return steps;
}

size_t StepOf(const std::vector<std::string>& steps, const std::string& step) {
  size_t i = 0;
  while (i < steps.size() && steps[i] != step) ++i;
  return i;
}

// A scenario: head, the steps [from, to), tail.
std::string Scenario(const std::string& head, const std::vector<std::string>& steps, size_t from,
                     size_t to, const std::string& tail) {
  std::string text = "timeout 30000\n" + head;
  for (size_t i = from; i < to && i < steps.size(); ++i) text += steps[i] + "\n";
  return text + tail;
}

// The bytes the steps [from, to) put on the line (each text and CR LF).
size_t SentBytes(const std::vector<std::string>& steps, size_t from, size_t to) {
  size_t bytes = 0;
  for (size_t i = from; i < to; ++i)
    if (steps[i].rfind("send ", 0) == 0) bytes += steps[i].size() - 5 + 2;
  return bytes;
}

std::string SimOptions(const skx::support::TempFolder& folder, const std::string& name,
                       const std::string& listen) {
  return "--listen " + listen + " --link-timeout 60000 --no-times --ready " +
         ShellPath(folder.File(name + ".ready")) + " --transcript " +
         ShellPath(folder.File(name + ".transcript")) + " " + ShellPath(folder.File(name + ".sim"));
}

std::string ClientSection(const std::string& port) {
  return "[IRJudge1]\nPortnum=1\nIPAddress=127.0.0.1\nIPPort=" + port + "\nReconnectInterval=300\n";
}

// The run window on the short program's first skater; once the last
// confirmation came over the line, the operator's steps, optionally Write
// Bck., then 1st Score.
std::string ScoreScript(bool writeBackup, const std::string& operatorSteps = "") {
  return std::string(judges_sim::kOpenFirstShortProgramSkater) +
         "expect-log \"FromIVR >F151<\" 60000\n"
         "wait 500\n" +
         operatorSteps + (writeBackup ? "press 2012\n" : "") +
         "press 2001\n"
         "wait 1000\n"
         "press 2\n"
         "box \"Close Competition\" Yes\n";
}

std::string UiCommand(const std::string& workdir, const std::string& script) {
  return "--timeout 200 --workdir " + ShellPath(workdir) +
         " --switch /datadir:data --switch '/priority 4' " + ShellPath(script);
}

CommandOutput RunProgram(const std::string& workdir, const std::string& script) {
  return skx::support::RunCommand(ShellPath(skx::support::ToolPath("ui-tool")) + " " +
                                  UiCommand(workdir, script) + " 2>&1");
}

// The program with the simulator playing the steps on its line; its
// working folder is folder/name.
void RunOverTheLine(const skx::support::TempFolder& folder, const std::string& name,
                    const std::vector<std::string>& steps, const std::string& script) {
  folder.Write(name + ".sim", Scenario("until HS\n", steps, 0, steps.size(), "until s1\n"));
  judges_sim::Sim sim(SimOptions(folder, name, "0"));
  const std::string port = judges_sim::WaitForReady(folder.File(name + ".ready"));
  ASSERT_FALSE(port.empty()) << sim.Wait().out;
  const std::string workdir = folder.File(name);
  ASSERT_EQ(skx::support::PrepareInstanceFolder(workdir, ClientSection(port)), "");
  folder.Write(name + ".script", script);
  const CommandOutput ui = RunProgram(workdir, folder.File(name + ".script"));
  EXPECT_EQ(ui.status, 0) << ui.out;
  EXPECT_EQ(sim.Wait().status, 0) << sim.Wait().out;
}

// The clean run: the whole performance over the line, scored.
void RunClean(const skx::support::TempFolder& folder, const std::string& name, bool writeBackup,
              const std::string& operatorSteps = "") {
  RunOverTheLine(folder, name, PerformanceSteps(), ScoreScript(writeBackup, operatorSteps));
}

std::string BackupOutFile(const std::string& workdir) {
  for (const auto& entry : std::filesystem::directory_iterator(skx::os::NativePath(workdir))) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("QM", 0) == 0 && entry.path().extension() == ".tlo")
      return skx::os::ProgramPath(entry.path().string());
  }
  return "";
}

TEST(JudgesLinkEndToEnd, PerformanceOverTheLineScoredAndReadBackFromItsBackupFile) {
  skx::support::TempFolder folder;
  ASSERT_NO_FATAL_FAILURE(RunClean(folder, "clean", true));
  const std::string workdir = folder.File("clean");
  const std::string transcript = folder.Read("clean.transcript");
  EXPECT_NE(transcript.find("G09031\n"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("F151\n"), std::string::npos);

  // What is stored, and what the segment tool computes from the stored marks.
  const CommandOutput stored =
      skx::support::RunTool("xbase-tool", "dump " + ShellPath(workdir + "/data/PRF.DBF"));
  ASSERT_EQ(stored.status, 0);
  const CommandOutput computed = skx::support::RunTool(
      "segment-tool", "--workdir " + ShellPath(workdir) + " data 1 1 2 --no-save");
  ASSERT_EQ(computed.status, 0) << computed.out;
  const std::string points = Cell(computed.out, '\t', "1", "POINTS");
  ASSERT_FALSE(points.empty()) << computed.out;
  EXPECT_GT(std::stoi(points), 0);
  EXPECT_EQ(std::stoi(Cell(stored.out, ',', "2", "PRF_POINTS")), std::stoi(points))
      << stored.out.substr(0, 600);

  // The BackupOut file holds the codes as the line sent them.
  const std::string backup = BackupOutFile(workdir);
  ASSERT_FALSE(backup.empty());
  const std::string backupText = ReadFileBytes(backup);
  EXPECT_NE(backupText.find(" X:E023Lo\r\n"), std::string::npos) << backupText;

  // Files that must change nothing: each holds lines that would change
  // marks, and is refused whole for its first bad line.
  const std::string x = "T:2024.03.01 10:00:00.000 X:";
  std::string noise;
  std::mt19937 random(77);
  for (int i = 0; i < 600; ++i) noise += static_cast<char>(random() & 0xFF);
  struct Damaged {
    const char* name;
    std::string bytes;
    const char* box;  // what the box says of it
  };
  const Damaged damaged[] = {
      {"noise.tlo", x + "G01013\r\n" + "hello judges\r\n" + x + "M01017.75\r\n",
       "noise.tlo not imported, the marks stay as they were: line 2 is not a line of the judges'"},
      {"cut.tlo",
       x + "E013T\r\n" + x + "I01\r\n" + x + "e01\r\n" + x + "V1\r\n" + x + "E023Lz\r\n" + x +
           "I02\r\n" + x + "e02\r\n" + x + "V1\r\n" + x + "G01013\r\n" + x + "M0101",
       "cut.tlo not imported, the marks stay as they were: line 10 is cut off"},
      {"element.tlo", x + "G01013\r\n" + x + "E023Lz\r\n" + x + "I02\r\n",
       "element.tlo not imported, the marks stay as they were: line 2 begins the lines of "
       "element 2"},
      {"random.tlo", noise, "random.tlo not imported, the marks stay as they were: line "},
  };

  // Into a fresh folder: the BackupOut file, then the damaged ones, then
  // 1st Score.
  const std::string fresh = folder.File("fresh");
  ASSERT_EQ(skx::support::PrepareInstanceFolder(fresh, ""), "");
  std::string script = std::string(judges_sim::kOpenFirstShortProgramSkater) +
                       "press 2011\n"
                       "box \"overwrite scores\" Yes\n"
                       "file \"" +
                       skx::os::NativePath(backup) +
                       "\"\n"
                       "expect-log \"IRJudge: Imported file\"\n"
                       "wait 500\n";
  for (const Damaged& file : damaged) {
    folder.Write(file.name, file.bytes);
    script += "press 2011\nbox \"overwrite scores\" Yes\nfile \"" +
              skx::os::NativePath(folder.File(file.name)) + "\"\nbox \"" + file.box + "\" OK\n";
  }
  script += "wait 500\npress 2001\nwait 1000\npress 2\nbox \"Close Competition\" Yes\n";
  folder.Write("fresh.script", script);
  const CommandOutput ui = RunProgram(fresh, folder.File("fresh.script"));
  ASSERT_EQ(ui.status, 0) << ui.out;
  EXPECT_EQ(RowDifferences(StoredRow(fresh), StoredRow(workdir)), "");
}

TEST(JudgesLinkEndToEnd, ALineBrokenInTheMiddleOfALineStoresTheRowOfTheCleanRun) {
  skx::support::TempFolder folder;
  ASSERT_NO_FATAL_FAILURE(RunClean(folder, "clean", false));

  // The first simulator goes away after half of judge 5's first component
  // mark; the second sends that line whole and the rest, but cut-proxy cuts
  // its connection after half of judge 9's third component mark; the third
  // sends from that line on.
  const std::vector<std::string> steps = PerformanceSteps();
  const size_t killed = StepOf(steps, "send M05017.25");
  const size_t cut = StepOf(steps, "send M09037.00");
  ASSERT_LT(cut, steps.size());
  folder.Write("first.sim", Scenario("until HS\n", steps, 0, killed, "send-raw M05017\n"));
  folder.Write("second.sim", Scenario("", steps, killed, steps.size(), ""));
  folder.Write("third.sim", Scenario("", steps, cut, steps.size(), "until s1\n"));

  // The simulators after the first listen on its port again.
  judges_sim::Sim first(
      SimOptions(folder, "first", std::to_string(skx::support::FreeLoopbackPort())));
  const std::string port = judges_sim::WaitForReady(folder.File("first.ready"));
  ASSERT_FALSE(port.empty()) << first.Wait().out;
  // Every connection after the first is cut at that byte, so one the proxy
  // could not relay while no simulator listened changes nothing; the third
  // simulator sends fewer bytes, and its connection goes whole.
  const size_t cutAt = SentBytes(steps, killed, cut) + 5;
  ASSERT_GT(cutAt, SentBytes(steps, cut, steps.size()));
  std::string cuts = "100000";
  for (int i = 0; i < 50; ++i) cuts += "," + std::to_string(cutAt);
  skx::support::CutProxy proxy(folder.path(), std::stoi(port), cuts);
  ASSERT_GT(proxy.port(), 0) << folder.Read("proxy.err");
  const std::string workdir = folder.File("broken");
  ASSERT_EQ(
      skx::support::PrepareInstanceFolder(workdir, ClientSection(std::to_string(proxy.port()))),
      "");
  folder.Write("broken.script", ScoreScript(false));
  skx::support::BackgroundTool program("ui-tool", UiCommand(workdir, folder.File("broken.script")));

  // Each simulator after the first listens on the same port once the one
  // before has taken its connection (and stopped listening).
  const int listen = std::stoi(port);
  const auto next = [&](const std::string& name) {
    while (skx::support::LoopbackListeningNow(listen) && !program.Done())
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto sim = std::make_unique<judges_sim::Sim>(SimOptions(folder, name, port));
    EXPECT_FALSE(judges_sim::WaitForReady(folder.File(name + ".ready")).empty()) << name;
    return sim;
  };
  const auto second = next("second");
  const auto third = next("third");
  const CommandOutput& ui = program.Wait();
  ASSERT_EQ(ui.status, 0) << ui.out << skx::support::InstanceLogs(workdir);
  EXPECT_EQ(third->Wait().status, 0) << third->Wait().out;
  EXPECT_NE(folder.Read("proxy.err").find("cut after"), std::string::npos);
  EXPECT_EQ(RowDifferences(StoredRow(workdir), StoredRow(folder.File("clean"))), "");
}

// The program's answers fail while lines it has not read yet wait on its
// connection: the operator's "Resend data" holds the program in the pauses
// between its blocks of lines while the judges' system sends the rest of
// the performance and goes away. Every line it sent before it went is
// applied all the same.
TEST(JudgesLinkEndToEnd, LinesWaitingWhenASendFailsAreAppliedBeforeTheLinkGoes) {
  skx::support::TempFolder folder;
  ASSERT_NO_FATAL_FAILURE(RunClean(folder, "clean", false));

  // Up to judge 5's first grade, then the resend's first line, then the
  // rest; the simulator ends (and closes) right after its last line.
  const std::vector<std::string> steps = PerformanceSteps();
  const size_t rest = StepOf(steps, "send G05012");
  ASSERT_LT(rest, steps.size());
  std::string scenario = Scenario("until HS\n", steps, 0, rest, "until-match PC\\d\\d\n");
  for (size_t i = rest; i < steps.size(); ++i) scenario += steps[i] + "\n";
  folder.Write("gone.sim", scenario);
  judges_sim::Sim sim(SimOptions(folder, "gone", "0"));
  const std::string port = judges_sim::WaitForReady(folder.File("gone.ready"));
  ASSERT_FALSE(port.empty()) << sim.Wait().out;
  const std::string workdir = folder.File("gone");
  ASSERT_EQ(skx::support::PrepareInstanceFolder(workdir, ClientSection(port)), "");
  folder.Write("gone.script", std::string(judges_sim::kOpenFirstShortProgramSkater) +
                                  "expect-log \"FromIVR >M04037.00<\" 60000\n"
                                  "window main\n"
                                  "menu 40185\n"
                                  "window RUNEVENT\n"
                                  "expect-log \"FromIVR >F151<\" 60000\n"
                                  "wait 500\n"
                                  "press 2001\n"
                                  "wait 1000\n"
                                  "press 2\n"
                                  "box \"Close Competition\" Yes\n");
  const CommandOutput ui = RunProgram(workdir, folder.File("gone.script"));
  const std::string logs = skx::support::InstanceLogs(workdir);
  EXPECT_EQ(sim.Wait().status, 0) << sim.Wait().out;
  ASSERT_EQ(ui.status, 0) << ui.out << logs;
  EXPECT_EQ(RowDifferences(StoredRow(workdir), StoredRow(folder.File("clean"))), "");
  // A simulator too slow to go away before the resend ended leaves the
  // lines nothing to wait for: the row is right all the same.
  const size_t failed = logs.find("send failed"), applied = logs.find("FromIVR >G05012<");
  if (failed == std::string::npos || failed > applied)
    std::printf("note: no send failed while the rest waited unread this time\n");
}

// On a serial line the judges' system stops inside a line and then sends
// it again whole: inside an element code and a component mark for longer
// than a line takes, and inside a grade with the line sent again at once.
// The lines sent again are the ones applied; each half is dropped and
// logged.
TEST(JudgesLinkEndToEnd, OnASerialLineTheLineSentAgainAfterAStallIsTheOneApplied) {
  skx::support::TempFolder folder;
  ASSERT_NO_FATAL_FAILURE(RunClean(folder, "clean", false));

  const std::vector<std::string> steps = PerformanceSteps();
  const std::vector<std::pair<std::string, std::string>> halves = {
      {"send E023Lo", "send-raw E023L\nwait 3000\n"},
      {"send G0302-1", "send-raw G0302\n"},
      {"send M05017.25", "send-raw M05017\nwait 3000\n"},
  };
  std::string body;
  for (const std::string& step : steps) {
    for (const auto& [line, half] : halves)
      if (step == line) body += half;
    body += step + "\n";
  }
  folder.Write("stalled.sim", "timeout 30000\nuntil HS\n" + body + "until s1\n");
  judges_sim::Sim sim("--pty --link-timeout 60000 --no-times --ready " +
                      ShellPath(folder.File("stalled.ready")) + " --transcript " +
                      ShellPath(folder.File("stalled.transcript")) + " " +
                      ShellPath(folder.File("stalled.sim")));
  const std::string device = judges_sim::WaitForReady(folder.File("stalled.ready"));
  ASSERT_FALSE(device.empty()) << sim.Wait().out;
  const std::string workdir = folder.File("stalled");
  ASSERT_EQ(skx::support::PrepareInstanceFolder(workdir,
                                                "[IRJudge1]\nPortnum=1\nDevice=" + device + "\n"),
            "");
  folder.Write("stalled.script", ScoreScript(false));
  const CommandOutput ui = RunProgram(workdir, folder.File("stalled.script"));
  const std::string logs = skx::support::InstanceLogs(workdir);
  ASSERT_EQ(ui.status, 0) << ui.out << logs;
  EXPECT_EQ(sim.Wait().status, 0) << sim.Wait().out;
  EXPECT_EQ(RowDifferences(StoredRow(workdir), StoredRow(folder.File("clean"))), "");
  for (const char* half : {">E023L<", ">G0302<", ">M05017<"})
    EXPECT_NE(logs.find(half), std::string::npos) << half << "\n" << logs;
}

// The operator corrects the line's 3Lo to 3Lz in Edit Elements, which runs
// no verification over it: the row keeps 3Lz with its base value. Read Bck.
// of its BackupOut file into a fresh folder stores that row again, not one
// whose re-evaluation verified the correction (3Lz*, no base value).
TEST(JudgesLinkEndToEnd, AnElementCorrectedByHandIsReadBackAsTheOperatorLeftIt) {
  skx::support::TempFolder folder;
  ASSERT_NO_FATAL_FAILURE(RunClean(folder, "corrected", true,
                                   "press 2009\n"
                                   "replace 4402 3Lz\n"
                                   "press 1\n"
                                   "box \"Saving data overwrites data of the scoring system\" Yes\n"
                                   "box \"Send changes to scoring system?\" No\n"
                                   "wait 500\n"));
  const std::string workdir = folder.File("corrected");
  const std::string row = StoredRow(workdir);
  EXPECT_NE(row.find("PRF_INAE02=3Lo\n"), std::string::npos) << row;
  EXPECT_NE(row.find("PRF_XNAE02=3Lz\n"), std::string::npos) << row;
  EXPECT_NE(row.find("PRF_XBVE02=590\n"), std::string::npos) << row;

  const std::string fresh = folder.File("fresh");
  ASSERT_EQ(skx::support::PrepareInstanceFolder(fresh, ""), "");
  folder.Write("fresh.script", std::string(judges_sim::kOpenFirstShortProgramSkater) +
                                   "press 2011\n"
                                   "box \"overwrite scores\" Yes\n"
                                   "file \"" +
                                   skx::os::NativePath(BackupOutFile(workdir)) +
                                   "\"\n"
                                   "expect-log \"IRJudge: Imported file\"\n"
                                   "press 2001\n"
                                   "wait 1000\n"
                                   "press 2\n"
                                   "box \"Close Competition\" Yes\n");
  const CommandOutput ui = RunProgram(fresh, folder.File("fresh.script"));
  ASSERT_EQ(ui.status, 0) << ui.out;
  // Edit Elements gives every element with a code the first half when its
  // box is not checked; a replay takes the half from the element's time,
  // none here, so the halves alone are 0 instead of 1 (neither is the
  // second half, which alone changes a value).
  std::string differences = RowDifferences(StoredRow(fresh), row), others;
  std::stringstream lines(differences);
  for (std::string line; std::getline(lines, line);)
    if (!(line.rfind("PRF_E0", 0) == 0 &&
          line.find("HLF=0 (clean run: PRF_E0") != std::string::npos))
      others += line + "\n";
  EXPECT_EQ(others, "");
}

// A judge's deduction vote typed by hand in "Enter judge scores" is stored
// as the same vote from the line is, and gives the same points: the whole
// performance with five judges' votes for the costume deduction over the
// line, and the same performance with those votes typed. A vote of 0.09 is
// one (not the empty vote), and a vote typed with its sign is the line's.
TEST(JudgesLinkEndToEnd, DeductionVotesTypedByHandAreStoredAsTheLineStoresThem) {
  struct Vote {
    int position;
    const char* line;   // the KJ line's value
    const char* typed;  // the field's text
  };
  const Vote votes[] = {
      {1, "-1.0", "-1"},   {2, "-1.00", "1"},    {3, "-0.09", "-0.09"},
      {4, "-0.5", "0,5"},  {5, "-1.0", " 1.00"}, {6, "-1.0", "1"},
      {7, "-1.0", "-1.0"}, {8, "-1.0", "1"},     {9, "-1.0", "-1"},
  };
  // Costume/Prop violation (slot 3, code 4 on the line) is the segment's one
  // majority deduction.
  const std::string segment = "write-row SCP 2 SCP_DEMJ01=3 SCP_DEMJ02=-1 SCP_DEMJ03=-1\n";
  skx::support::TempFolder folder;
  const std::vector<std::string> steps = PerformanceSteps();
  std::vector<std::string> withVotes = steps;
  auto confirmations = withVotes.begin() + long(StepOf(withVotes, "send F011"));
  for (const Vote& vote : votes)
    confirmations = withVotes.insert(confirmations, "send KJ0" + std::to_string(vote.position) +
                                                        "04" + vote.line) +
                    1;
  ASSERT_NO_FATAL_FAILURE(RunOverTheLine(folder, "line", withVotes, segment + ScoreScript(false)));

  // A vote the line could not carry is refused with a box naming the field.
  std::string typing =
      "judge-marks 0\n"
      "replace 4251 -99\n"
      "press 1\n"
      "box \"Judge No. 1, Costume/Prop violation: \\\"-99\\\" is no deduction vote\" OK\n"
      "expect-focus 4251\n"
      "press 2\n";
  for (const Vote& vote : votes)
    typing += "judge-marks " + std::to_string(vote.position - 1) + "\nreplace 4251 \"" +
              vote.typed + "\"\npress 1\n";
  typing += "wait 500\n";
  ASSERT_NO_FATAL_FAILURE(
      RunOverTheLine(folder, "typed", steps, segment + ScoreScript(false, typing)));

  const std::string row = StoredRow(folder.File("line"));
  for (const char* field :
       {"PRF_D01J01=100\n", "PRF_D01J02=100\n", "PRF_D01J03=9\n", "PRF_D01J04=50\n"})
    EXPECT_NE(row.find(field), std::string::npos) << field;
  // The majority of votes deducts.
  EXPECT_EQ(row.find("PRF_DED04=0\n"), std::string::npos);
  EXPECT_EQ(RowDifferences(StoredRow(folder.File("typed")), row), "");
}

}  // namespace
