// The results program with [OsisPublic1] a TCP server and osis-peer as its
// scoreboard: the run window opens the small event's short program, the
// clock runs, every judge's marks come in, 1st Score, Next, a status change
// with its re-rank, and the close. The peer's frames must hold the clock,
// the score's messages in their order, the buttons' Actions and the re-rank,
// all valid by the schema, with the score's points as the table holds them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "osis/osis_run_lines.h"
#include "support/background_tool.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::CommandOutput;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

const std::string kRunScript = R"(menu 40010
select 1094 1          # Short Program
press 1
select 1090 0          # the first of the starting order
press 1
wait-window RUNEVENT
press 1900             # the clock runs five seconds and stops
wait 5000
press 3074
)" + std::string(osis_scripts::kFirstSkaterMarks) +
                               R"(wait 200
press 2001             # 1st Score
wait 100
expect-row PRF 2 PRF_STAT=O PRF_POINTS=6094
press 1110             # Next
wait 1000
press 2942             # the second entry withdraws
select 3055 1
select-data 2257 87
press 2215
press 2
box "Re-calculate ranking?" Yes
expect-log "EMarks: SB Cmd = 7"
wait 2000
press 2
box "Close Competition" Yes
)";

struct Frame {
  std::string number, bytes, child, command;
};

std::vector<Frame> Frames(const std::string& listing) {
  std::vector<Frame> frames;
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    cells.resize(4);
    if (cells[0].empty() || cells[0].find_first_not_of("0123456789") != std::string::npos) continue;
    frames.push_back({cells[0], cells[1], cells[2], cells[3]});
  }
  return frames;
}

// Position of the first frame at or after from with that command; -1 when none.
int Find(const std::vector<Frame>& frames, const std::string& command, int from = 0) {
  for (int i = from; i < static_cast<int>(frames.size()); ++i)
    if (frames[i].command == command) return i;
  return -1;
}

TEST(OsisProgram, AScoreboardFollowsTheRun) {
  skx::support::TempFolder folder;
  const std::string work = folder.File("work");
  const std::string out = folder.File("frames");
  ASSERT_EQ(skx::support::RunCommand("mkdir -p " + ShellPath(out)).status, 0);
  const int port = skx::support::FreeLoopbackPort();
  ASSERT_EQ(skx::support::PrepareInstanceFolder(
                work, "[OsisPublic1]\nPortnum=1\nIPServer=1\nIPPort=" + std::to_string(port) +
                          "\nKeepAlive=1\nAllowedPeers=127.0.0.1\n"),
            "");
  skx::support::BackgroundTool peer(
      "osis-peer", "--connect 127.0.0.1:" + std::to_string(port) +
                       " --link-timeout 60000 --ask-alive 1 --duration 150 --out " +
                       ShellPath(out));
  folder.Write("run.script", kRunScript);
  const CommandOutput run = skx::support::RunCommand(
      ShellPath(skx::support::ToolPath("ui-tool")) + " --fake-clock --timeout 120 --workdir " +
      ShellPath(work) + " " + ShellPath(folder.File("run.script")) + " 2>&1");
  const CommandOutput& recorded = peer.Wait();
  ASSERT_EQ(run.status, 0) << run.out;
  ASSERT_EQ(recorded.status, 0) << recorded.out;

  const std::vector<Frame> frames = Frames(recorded.out);
  ASSERT_FALSE(frames.empty()) << recorded.out;
  EXPECT_GE(Find(frames, "TIM"), 0) << recorded.out;
  EXPECT_GE(Find(frames, "TST"), 0) << recorded.out;
  int at = Find(frames, "1S1");
  ASSERT_GE(at, 0) << recorded.out;
  for (const char* next : {"1S2", "1S3", "1S4", "1SC"}) {
    EXPECT_EQ(frames[at + 1].command, next) << recorded.out;
    ++at;
  }
  const int next = Find(frames, "NXT", at);
  EXPECT_GT(next, at) << recorded.out;
  EXPECT_GT(Find(frames, "URK", next), next) << recorded.out;
  // The keep-alive answers: text frames "!".
  bool answered = false;
  for (const Frame& frame : frames) {
    if (frame.child.empty() && frame.bytes == "1")
      answered = skx::support::ReadFileBytes(out + "/" + std::string(4 - frame.number.size(), '0') +
                                             frame.number + ".txt") == "!";
  }
  EXPECT_TRUE(answered) << recorded.out;

  // The score's details carry the row's PRF_POINTS 6094.
  const int details = Find(frames, "1S1");
  const std::string name =
      std::string(4 - frames[details].number.size(), '0') + frames[details].number + ".xml";
  EXPECT_NE(skx::support::ReadFileBytes(out + "/" + name).find("<Prf_Details Points=\"60.94\""),
            std::string::npos);

  const CommandOutput schema = skx::support::RunCommand(
      "xmllint --noout --schema " + ShellPath(skx::support::FixturePath("schemas/osis.xsd")) + " " +
      ShellPath(out) + "/*.xml 2>&1");
  EXPECT_EQ(schema.status, 0) << schema.out;
}

}  // namespace
