// The judges' line of the README's walk-through when the judges' scoring
// system is not there as the program starts: refused at the start, the line
// stands on its reconnect timer once judges-sim listens, and everything the
// program sends from then on reaches it. And a judges' system that goes in
// the middle of a performance and comes back: the line stands again by
// itself, and Resend data to Scoring System and Judge on bring it up to date.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "judges_sim_run.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/program_run.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::CommandOutput;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

const std::string kScenarios = skx::support::SourcePath("tests/judges_sim/scenarios");

std::string LineIni(int port) {
  return "[IRJudge1]\nPortnum=1\nIPAddress=127.0.0.1\nIPPort=" + std::to_string(port) +
         "\nReconnectInterval=1000\n";
}

// The lines of a transcript written with --no-times.
int CountLines(const std::string& transcript, const std::string& text) {
  std::istringstream lines(transcript);
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line == text ? 1 : 0;
  return count;
}

// judges-sim on the walk-through's scenario, started on the port only once
// the instance's log holds `after`; its transcript once the run and
// judges-sim both ended well, empty (with the failure reported) otherwise.
std::string WalkThroughWithLateSim(skx::support::TempFolder& folder, const std::string& work,
                                   skx::support::ProgramRun& run, int port,
                                   const std::string& after) {
  if (!skx::support::WaitForInstanceLog(work, after)) {
    ADD_FAILURE() << "no \"" << after << "\" in the log\n" << run.Output();
    return "";
  }
  judges_sim::Sim sim("--listen " + std::to_string(port) + " --link-timeout 600000 --no-times" +
                      " --transcript " + ShellPath(folder.File("sim.txt")) + " " +
                      ShellPath(kScenarios + "/walk_through.sim"));
  const int ended = run.Wait();
  if (ended != 0) {
    // A run that failed leaves judges-sim waiting for a link; it ends now.
    skx::support::ReleasePeer(port);
    ADD_FAILURE() << run.Output();
    return "";
  }
  const CommandOutput& simulated = sim.Wait();
  if (simulated.status != 0) {
    ADD_FAILURE() << simulated.out;
    return "";
  }
  return skx::support::ReadFileBytes(folder.File("sim.txt"));
}

// Step 4 of the walk-through from the first skater's marks on.
const std::string kScoreBothSkaters =
    "expect-next-log \"FromIVR >F151<\" 600000\n"
    "press \"1st Score\"\n"
    "expect-log \"EMarks: 1st Score stored for Stno 1\" 60000\n"
    "press Next\n"
    "expect-next-log \"FromIVR >F151<\" 600000\n"
    "press \"1st Score\"\n"
    "expect-log \"EMarks: 1st Score stored for Stno 2\" 60000\n"
    "press End\n"
    "box \"Close Competition\" Yes\n";

TEST(LateJudgesLine, AJudgesSystemStartedAfterTheRefusedConnectGetsWhatTheProgramSends) {
  skx::support::TempFolder folder;
  const std::string work = folder.File("skating");
  const int port = skx::support::FreeLoopbackPort();
  ASSERT_EQ(skx::support::PrepareInstanceFolder(work, LineIni(port)), "");
  const std::string linked = "IRJudge1 Socket " + std::to_string(port) +
                             " Connection established to 127.0.0.1 again, after ";
  skx::support::ProgramRun run(
      work, "late", "",
      "box \"IRJudge1 Connect failed\" OK\n"
      "expect-log \"" +
          linked + "\" 600000\n" +
          skx::support::ReadFileBytes(kScenarios + "/walk_through.script"));
  const std::string transcript =
      WalkThroughWithLateSim(folder, work, run, port, "IRJudge1 Connect failed");
  ASSERT_FALSE(transcript.empty());
  EXPECT_NE(skx::support::InstanceLogs(work).find(linked), std::string::npos);
  EXPECT_EQ(CountLines(transcript, "HS"), 1) << transcript;
  EXPECT_EQ(CountLines(transcript, "s1"), 2) << transcript;
  EXPECT_EQ(judges_sim::WalkThroughScores(work), judges_sim::kWalkThroughScored);
}

TEST(LateJudgesLine, AJudgesSystemBackAfterTheRunWindowOpenedIsBroughtUpToDateByResendAndJudgeOn) {
  skx::support::TempFolder folder;
  const std::string work = folder.File("skating");
  const std::string ready = folder.File("first.ready");
  // The judges' system comes back on the same port.
  judges_sim::Sim first("--listen " + std::to_string(skx::support::FreeLoopbackPort()) +
                        " --link-timeout 600000 --no-times --ready " + ShellPath(ready) +
                        " --transcript " + ShellPath(folder.File("first.txt")) + " " +
                        ShellPath(kScenarios + "/gone_after_first_element.sim"));
  const std::string port = judges_sim::WaitForReady(ready);
  ASSERT_FALSE(port.empty()) << first.Wait().out;
  ASSERT_EQ(skx::support::PrepareInstanceFolder(work, LineIni(std::stoi(port))), "");

  skx::support::ProgramRun run(
      work, "back", "",
      std::string(judges_sim::kOpenFirstShortProgramSkater) +
          "expect-log \"FromIVR >E013T<\" 600000\n"
          "expect-log \"IRJudge1 Socket " +
          port +
          " Connection established to 127.0.0.1 again, after the link was lost\" 600000\n"
          "window main\n"
          "command 40185\n"  // Run Competition > Resend data to Scoring System
          "window RUNEVENT\n"
          "press \"Judge on\"\n" +
          kScoreBothSkaters);
  const CommandOutput& gone = first.Wait();
  ASSERT_EQ(gone.status, 0) << gone.out;

  // The same judges' system back on its port; the program's line comes to
  // it by itself, and sends nothing until the commands are given.
  judges_sim::Sim back("--listen " + port + " --link-timeout 600000 --no-times --transcript " +
                       ShellPath(folder.File("back.txt")) + " " +
                       ShellPath(kScenarios + "/walk_through.sim"));
  const int ended = run.Wait();
  if (ended != 0) skx::support::ReleasePeer(std::stoi(port));
  ASSERT_EQ(ended, 0) << run.Output();
  const CommandOutput& simulated = back.Wait();
  ASSERT_EQ(simulated.status, 0) << simulated.out;

  const std::string transcript = skx::support::ReadFileBytes(folder.File("back.txt"));
  const size_t performance = transcript.find("PC01\n");
  const size_t panel = transcript.find("HN\nHS\n");
  ASSERT_NE(performance, std::string::npos) << transcript;
  EXPECT_EQ(performance, 0u) << transcript;
  ASSERT_NE(panel, std::string::npos) << transcript;
  EXPECT_GT(panel, performance) << transcript;
  EXPECT_EQ(CountLines(transcript, "s1"), 2) << transcript;
  EXPECT_EQ(judges_sim::WalkThroughScores(work), judges_sim::kWalkThroughScored);
}

}  // namespace

namespace {

// A judges' system whose line stood for the first time only after the run
// window opened never had the segment's set-up: the run window closed and
// opened again sends it whole, and the walk-through goes on.
TEST(LateJudgesLine, AJudgesSystemFirstLinkedInTheRunWindowGetsTheSetUpAsTheWindowOpensAgain) {
  skx::support::TempFolder folder;
  const std::string work = folder.File("skating");
  const int port = skx::support::FreeLoopbackPort();
  ASSERT_EQ(skx::support::PrepareInstanceFolder(work, LineIni(port)), "");
  skx::support::ProgramRun run(work, "first", "",
                               "box \"IRJudge1 Connect failed\" OK\n" +
                                   std::string(judges_sim::kOpenFirstShortProgramSkater) +
                                   "expect-log \"IRJudge1 Socket " + std::to_string(port) +
                                   " Connection established to 127.0.0.1 again\" 600000\n" +
                                   "press End\n"
                                   "box \"Close Competition\" Yes\n"
                                   "window main\n" +
                                   judges_sim::kOpenFirstShortProgramSkater + kScoreBothSkaters);
  // The run window is open (its panel-on letter went to the scoreboard)
  // before the judges' system listens.
  const std::string transcript =
      WalkThroughWithLateSim(folder, work, run, port, "EMarks: SB Cmd = A");
  ASSERT_FALSE(transcript.empty());
  const size_t setUp = transcript.find("\nPC00\n");
  const size_t skaters = transcript.find("\nP01");
  const size_t panel = transcript.find("\nHS\n");
  ASSERT_NE(setUp, std::string::npos) << transcript;
  ASSERT_NE(skaters, std::string::npos) << transcript;
  ASSERT_NE(panel, std::string::npos) << transcript;
  EXPECT_LT(setUp, skaters) << transcript;
  EXPECT_LT(skaters, panel) << transcript;
  EXPECT_EQ(CountLines(transcript, "s1"), 2) << transcript;
  EXPECT_EQ(judges_sim::WalkThroughScores(work), judges_sim::kWalkThroughScored);
}

}  // namespace
