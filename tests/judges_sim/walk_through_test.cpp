// The README's walk-through, unattended: the small event's folder, the
// judges' line with ReconnectInterval, judges-sim on the walk-through's
// scenario, ui-tool on the walk-through's script for step 4 (two skaters
// scored, one after the other), then what step 5 reads back and the result
// printed with report-tool; and the walk-through played again on the folder
// it scored.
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

struct Play {
  CommandOutput run;        // ui-tool
  CommandOutput simulated;  // judges-sim
};

// The walk-through's script with each 1st Score's question answered on the
// next line, as "Playing it again" gives it.
std::string AnsweringTheQuestion(std::string script) {
  const std::string press = "press \"1st Score\"\n";
  for (size_t at = script.find(press); at != std::string::npos; at = script.find(press, at)) {
    at += press.size();
    script.insert(at, "box \"Calculate result\" Yes\n");
  }
  return script;
}

// One play of step 4 on the folder work (made on the first play): judges-sim
// on the walk-through's scenario, ui-tool on the lines before followed by
// the walk-through's script (edited by edit).
Play PlayWalkThrough(skx::support::TempFolder& folder, const std::string& work,
                     const std::string& before = "", std::string (*edit)(std::string) = nullptr) {
  static int plays = 0;
  const std::string name = "play" + std::to_string(++plays);
  const bool made = std::filesystem::exists(skx::os::NativePath(work + "/data"));
  judges_sim::Sim sim("--listen 0 --link-timeout 600000 --ready " +
                      ShellPath(folder.File(name + ".ready")) + " --transcript " +
                      ShellPath(folder.File(name + ".sim.txt")) + " " +
                      ShellPath(kScenarios + "/walk_through.sim"));
  const std::string port = judges_sim::WaitForReady(folder.File(name + ".ready"));
  Play play;
  if (port.empty()) {
    play.run = {"judges-sim is not ready", -1};
    return play;
  }
  const std::string ini =
      "[IRJudge1]\nPortnum=1\nIPAddress=127.0.0.1\nIPPort=" + port + "\nReconnectInterval=1000\n";
  if (!made) {
    if (const std::string failed = skx::support::PrepareInstanceFolder(work, ini);
        !failed.empty()) {
      play.run = {failed, -1};
      return play;
    }
  } else {
    skx::support::WriteFileBytes(work + "/QEVSkorix.INI", ini);
  }
  const std::string script = folder.File(name + ".script");
  std::string lines = skx::support::ReadFileBytes(kScenarios + "/walk_through.script");
  if (edit) lines = edit(lines);
  skx::support::WriteFileBytes(script, before + lines);
  play.run = skx::support::RunCommand(ShellPath(skx::support::ToolPath("ui-tool")) +
                                      " --timeout 300 --workdir " + ShellPath(work) + " " +
                                      ShellPath(script) + " 2>&1");
  play.simulated = sim.Wait();
  return play;
}

std::string PerformanceRows(const std::string& work) {
  const CommandOutput dump =
      skx::support::RunTool("xbase-tool", "dump " + ShellPath(work + "/data/PRF.DBF"));
  return dump.status == 0 ? dump.out : "xbase-tool failed: " + dump.out;
}

TEST(WalkThrough, ScoresTwoSkatersAndPrintsTheirResult) {
  skx::support::TempFolder folder;
  const std::string work = folder.File("skating");
  const Play play = PlayWalkThrough(folder, work);
  ASSERT_EQ(play.run.status, 0) << play.run.out;
  ASSERT_EQ(play.simulated.status, 0) << play.simulated.out;

  EXPECT_EQ(judges_sim::WalkThroughScores(work), judges_sim::kWalkThroughScored);

  const std::string reports = skx::support::SourcePath("reports/RpXiEn");
  const CommandOutput printed = skx::support::RunCommand(
      ShellPath(skx::support::ToolPath("report-tool")) + " " + ShellPath(work + "/data") + " " +
      ShellPath(reports + "/ResultForSegment.RPT") +
      " --select \"({SCP.SCP_ID} = 2) and ({PRF.PRF_PLACE} > 0)\""
      " --formula \"MessageLine1=Men's Short Program\" --pdf " +
      ShellPath(folder.File("result.pdf")) + " 2>/dev/null && pdftotext -layout " +
      ShellPath(folder.File("result.pdf")) + " -");
  ASSERT_EQ(printed.status, 0) << printed.out;
  for (const char* text : {"Senior Men - Short Program - Result", "Men's Short Program",
                           "Lukas GRUBER", "Mikko LAINE", "44.91"})
    EXPECT_NE(printed.out.find(text), std::string::npos) << text << "\n" << printed.out;
}

// Played again on its folder, the walk-through finds both skaters scored:
// a scored performance opens with the judges' panel locked, the judges'
// lines for it are dropped, and 1st Score asks before it scores from the
// stored marks, the same rows when the script answers Yes. With the
// segment's scores erased first, the play stores the very rows of the first.
TEST(WalkThrough, PlayedAgainOnItsFolderAfterTheScoresAreErased) {
  skx::support::TempFolder folder;
  const std::string work = folder.File("skating");
  const Play first = PlayWalkThrough(folder, work);
  ASSERT_EQ(first.run.status, 0) << first.run.out;
  ASSERT_EQ(first.simulated.status, 0) << first.simulated.out;
  const std::string scored = PerformanceRows(work);
  ASSERT_NE(scored.find(",4491,"), std::string::npos) << scored;

  // The question holds the score: the script's wait for the stored score
  // meets the box, which nothing answers, and the tables stay as they were.
  const Play held = PlayWalkThrough(folder, work);
  EXPECT_EQ(held.run.status, 1) << held.run.out;
  EXPECT_NE(held.run.out.find("\"Calculate result\": \"Not all judges have confirmed marks"),
            std::string::npos)
      << held.run.out;
  EXPECT_EQ(PerformanceRows(work), scored);

  // Yes, on the line after each 1st Score, scores both again from the marks
  // the first play stored.
  const Play answered = PlayWalkThrough(folder, work, "", AnsweringTheQuestion);
  ASSERT_EQ(answered.run.status, 0) << answered.run.out;
  ASSERT_EQ(answered.simulated.status, 0) << answered.simulated.out;
  EXPECT_EQ(PerformanceRows(work), scored);

  const Play again = PlayWalkThrough(folder, work,
                                     "menu 40046\n"  // Special > Erase Segment Scores
                                     "select 1094 1\n"
                                     "press OK\n"
                                     "box \"Delete results\" Yes\n");
  ASSERT_EQ(again.run.status, 0) << again.run.out;
  ASSERT_EQ(again.simulated.status, 0) << again.simulated.out;
  EXPECT_EQ(PerformanceRows(work), scored);
}

}  // namespace
