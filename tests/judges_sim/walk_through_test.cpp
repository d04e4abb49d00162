// The README's walk-through, unattended: the small event's folder, the
// judges' line with ReconnectInterval, judges-sim on the walk-through's
// scenario, ui-tool on the walk-through's script for step 4 (two skaters
// scored, one after the other), then what step 5 reads back and the result
// printed with report-tool.
#include <gtest/gtest.h>

#include <string>

#include "judges_sim_run.h"
#include "support/loopback.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::CommandOutput;
using skx::support::ShellQuoted;

const std::string kScenarios = SKX_JUDGES_SIM_SCENARIOS;

TEST(WalkThrough, ScoresTwoSkatersAndPrintsTheirResult) {
  skx::support::TempFolder folder;
  const std::string work = folder.File("skating");
  judges_sim::Sim sim("--listen 0 --link-timeout 600000 --ready " +
                      ShellQuoted(folder.File("ready")) + " --transcript " +
                      ShellQuoted(folder.File("sim.txt")) + " " +
                      ShellQuoted(kScenarios + "/walk_through.sim"));
  const std::string port = judges_sim::WaitForReady(folder.File("ready"));
  ASSERT_FALSE(port.empty());
  ASSERT_EQ(skx::support::PrepareInstanceFolder(work,
                                                "[IRJudge1]\nPortnum=1\n"
                                                "IPAddress=127.0.0.1\nIPPort=" +
                                                    port + "\nReconnectInterval=1000\n"),
            "");
  const CommandOutput run = skx::support::RunCommand(
      ShellQuoted(skx::support::ToolPath("ui-tool")) + " --timeout 300 --workdir " +
      ShellQuoted(work) + " " + ShellQuoted(kScenarios + "/walk_through.script") + " 2>&1");
  const CommandOutput& simulated = sim.Wait();
  ASSERT_EQ(run.status, 0) << run.out;
  ASSERT_EQ(simulated.status, 0) << simulated.out;

  // Both skaters have the same marks, so the same whole row but their names.
  const CommandOutput segment = skx::support::RunTool(
      "segment-tool", "--workdir " + ShellQuoted(work) + " data 1 1 2 --no-save");
  ASSERT_EQ(segment.status, 0);
  EXPECT_EQ(segment.out.substr(0, segment.out.find("3\t3\t")),
            "STNUM\tPAR_ID\tNAME\tTES\tPCS\tDED\tPOINTS\tPLACE\tTPOINT\tTPLACE\n"
            "1\t1\tLukas Gruber\t858\t3633\t0\t4491\t1\t4491\t1\n"
            "2\t2\tMikko Laine\t858\t3633\t0\t4491\t1\t4491\t1\n");

  const std::string reports = std::string(SKX_TEST_FIXTURES) + "/../../reports/RpXiEn";
  const CommandOutput printed = skx::support::RunCommand(
      ShellQuoted(skx::support::ToolPath("report-tool")) + " " + ShellQuoted(work + "/data") + " " +
      ShellQuoted(reports + "/ResultForSegment.RPT") +
      " --select \"({SCP.SCP_ID} = 2) and ({PRF.PRF_PLACE} > 0)\""
      " --formula \"MessageLine1=Men's Short Program\" --pdf " +
      ShellQuoted(folder.File("result.pdf")) + " 2>/dev/null && pdftotext -layout " +
      ShellQuoted(folder.File("result.pdf")) + " -");
  ASSERT_EQ(printed.status, 0) << printed.out;
  for (const char* text : {"Senior Men - Short Program - Result", "Men's Short Program",
                           "Lukas GRUBER", "Mikko LAINE", "44.91"})
    EXPECT_NE(printed.out.find(text), std::string::npos) << text << "\n" << printed.out;
}

}  // namespace
