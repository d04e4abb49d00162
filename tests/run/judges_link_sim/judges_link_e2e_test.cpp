// The whole program with the simulator of the judges' scoring system on a
// TCP line: a performance of the small event whose elements, grades,
// component marks and confirmations all arrive over the line, then 1st
// Score; the stored score is the one the segment tool computes from the
// stored marks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "judges_sim/judges_sim_run.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::ReadFileBytes;
using skx::support::ShellQuoted;

const std::string kScenarios = SKX_LINK_SCENARIOS;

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

TEST(JudgesLinkEndToEnd, PerformanceOverTheLineScoredAsTheSegmentToolScoresIt) {
  skx::support::TempFolder folder;
  const std::string ready = folder.File("ready");
  judges_sim::Sim sim("--listen 0 --link-timeout 60000 --no-times --ready " + ShellQuoted(ready) +
                      " --transcript " + ShellQuoted(folder.File("transcript")) + " " +
                      ShellQuoted(kScenarios + "/whole_performance.sim"));
  const std::string port = judges_sim::WaitForReady(ready);
  ASSERT_FALSE(port.empty()) << sim.Wait().out;

  const std::string workdir = folder.File("work");
  ASSERT_EQ(skx::support::PrepareInstanceFolder(
                workdir, "[IRJudge1]\nPortnum=1\nIPAddress=127.0.0.1\nIPPort=" + port + "\n"),
            "");
  // The run window on the short program's first skater; the marks arrive
  // over the line meanwhile; then 1st Score.
  skx::support::WriteFileBytes(folder.File("run.script"),
                               judges_sim::kScoreFirstShortProgramSkater);
  const skx::support::CommandOutput ui = skx::support::RunCommand(
      ShellQuoted(skx::support::ToolPath("ui-tool")) + " --timeout 100 --workdir " +
      ShellQuoted(workdir) + " --switch /datadir:data --switch '/affinity 255' --switch " +
      "'/priority 4' " + ShellQuoted(folder.File("run.script")) + " 2>&1");
  EXPECT_EQ(ui.status, 0) << ui.out;
  EXPECT_EQ(sim.Wait().status, 0) << sim.Wait().out;
  const std::string transcript = ReadFileBytes(folder.File("transcript"));
  EXPECT_NE(transcript.find("G09031\n"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("F151\n"), std::string::npos);

  // What is stored, and what the segment tool computes from the stored marks.
  const skx::support::CommandOutput stored =
      skx::support::RunTool("xbase-tool", "dump " + ShellQuoted(workdir + "/data/PRF.DBF"));
  ASSERT_EQ(stored.status, 0);
  const skx::support::CommandOutput computed = skx::support::RunTool(
      "segment-tool", "--workdir " + ShellQuoted(workdir) + " data 1 1 2 --no-save");
  ASSERT_EQ(computed.status, 0) << computed.out;
  const std::string points = Cell(computed.out, '\t', "1", "POINTS");
  ASSERT_FALSE(points.empty()) << computed.out;
  EXPECT_GT(std::stoi(points), 0);
  EXPECT_EQ(std::stoi(Cell(stored.out, ',', "2", "PRF_POINTS")), std::stoi(points))
      << stored.out.substr(0, 600);
}

}  // namespace
