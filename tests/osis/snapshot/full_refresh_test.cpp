// The whole program with its live feed served on the loopback: the run window
// scores the small event's first short-program skater, then "Resend OSIS
// Init" sends the full refresh, which osis-peer records frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "osis/osis_run_lines.h"
#include "snapshot_fixture.h"
#include "support/background_tool.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::osis {
namespace {

using support::ShellPath;
using support::ShellQuoted;

// The short program's starting order differs from the entry order; the
// first two skaters warm up in group 1, the others in group 2.
constexpr const char* kPerformances =
    "PRF_ID\tPAR_ID\tSCP_ID\tPRF_STNUM\tPRF_STGNUM\tPRF_STAT\n"
    "1\t1\t1\t1\t0\tL\n2\t1\t2\t3\t2\tL\n3\t1\t3\t1\t0\tL\n"
    "4\t2\t1\t2\t0\tL\n5\t2\t2\t1\t1\tL\n6\t2\t3\t2\t0\tL\n"
    "7\t3\t1\t3\t0\tL\n8\t3\t2\t4\t2\tL\n9\t3\t3\t3\t0\tL\n"
    "10\t4\t1\t4\t0\tL\n11\t4\t2\t2\t1\tL\n12\t4\t3\t4\t0\tL\n";

// Performance 5 is the row of segment 2 with start number 1, so it is the one the script scores
// and expects with status O. The resend is given from the main window while RUNEVENT is still
// open, so the refresh describes a running segment. Only afterwards does the script go back to
// RUNEVENT and close it.
const std::string kScript = R"(menu 40010
select 1094 1          # Short Program
press 1
select 1090 0          # the first of the starting order
press 1
wait-window RUNEVENT
press 1900             # the clock runs a minute and stops
wait 60000
press 3073
press 3074
)" + std::string(osis_scripts::kFirstSkaterMarks) +
                            R"(wait 200
press 2001             # 1st Score
wait 100
expect-row PRF 5 PRF_STAT=O
window main
command 40186          # Resend OSIS Init to All Interfaces
wait 1000
window RUNEVENT
press 2
box "Close Competition: Senior Men - Short Program ?" Yes
)";

// One recorded frame: the XML file that holds it, the element below the root and the Action
// command, which is empty when the frame has none.
struct Frame {
  std::string file, child, command;
};

// The peer's lines "frame bytes child command" after its header.
std::vector<Frame> Frames(const std::string& out) {
  std::vector<Frame> frames;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::istringstream cut(line);
    for (std::string field; std::getline(cut, field, '\t');) fields.push_back(field);
    // A line ending in a tab yields no last empty field, so a frame without a command arrives with
    // three fields and gets an empty command below.
    if (fields.size() < 3 || fields[0] == "frame") continue;
    char name[16];
    // The number is padded to four digits to match the peer's file names: frame 7 is 0007.xml.
    std::snprintf(name, sizeof name, "%04d.xml", std::atoi(fields[0].c_str()));
    frames.push_back({name, fields[2], fields.size() > 3 ? fields[3] : ""});
  }
  return frames;
}

TEST(OsisSnapshotProgram, ResendGivesTheFullPictureInOrder) {
  support::TempFolder folder;
  const std::string work = folder.File("work");
  const std::string out = folder.File("out");
  std::filesystem::create_directory(folder.Native("out"));
  const int port = support::FreeLoopbackPort();
  // PRF is not among the tables named here, because its rows come from kPerformances in the next
  // step. The port is chosen first, since the program's settings and the peer's command line must
  // carry the same number.
  ASSERT_EQ(support::PrepareInstanceFolder(
                work,
                "[OsisPublic1]\nPortnum=1\nIPServer=1\nIPPort=" + std::to_string(port) +
                    "\nAllowedPeers=127.0.0.1\n",
                {"CAT", "ELM", "EVT", "NAT", "OPE", "PAR", "PCT", "SCP", "TIM"}),
            "");
  ASSERT_TRUE(support::LoadTableRows(work, "PRF", kPerformances));
  folder.Write("run.script", kScript);

  // The peer has to run in the background, as RunCommand returns only once the whole script has
  // ended.
  support::BackgroundTool peer("osis-peer", "--connect 127.0.0.1:" + std::to_string(port) +
                                                " --link-timeout 60000 --out " + ShellPath(out));
  const support::CommandOutput run = support::RunCommand(
      ShellPath(support::ToolPath("ui-tool")) + " --fake-clock --timeout 100 --workdir " +
      ShellPath(work) + " " + ShellPath(folder.File("run.script")) + " 2>&1");
  // The recording is complete only when the peer has ended. The script's status is checked first,
  // so that a failed script is reported as such and not as missing frames.
  const support::CommandOutput& recorded = peer.Wait();
  ASSERT_EQ(run.status, 0) << run.out;
  ASSERT_EQ(recorded.status, 0) << recorded.out;

  // The last Event_Overview opens the resend's refresh; closing the run
  // window sends its own messages after it.
  const std::vector<Frame> frames = Frames(recorded.out);
  // The frame count serves as "not found". The loop has no break, so that the last match wins over
  // overviews sent earlier in the run.
  size_t first = frames.size();
  for (size_t i = 0; i < frames.size(); ++i)
    if (frames[i].child == "Event_Overview") first = i;
  ASSERT_LT(first, frames.size()) << recorded.out;
  ASSERT_GE(frames.size() - first, 5u) << recorded.out;
  std::vector<std::string> refresh;
  for (size_t i = first; i < first + 5; ++i)
    refresh.push_back(frames[i].child + " " + frames[i].command);
  // The text is child, blank, command, so a trailing blank means a frame without a command. The
  // three Segment_Running frames differ only in that part.
  EXPECT_EQ(refresh,
            (std::vector<std::string>{"Event_Overview ", "Segment_Start ", "Segment_Running ",
                                      "Segment_Running INI", "Segment_Running TIM"}))
      << recorded.out;

  // The offsets follow the order just checked: first + 1 is Segment_Start and first + 2 is the
  // Segment_Running without a command, which carries the ranking.
  const std::string ranking = support::ReadFileBytes(out + "/" + frames[first + 2].file);
  EXPECT_EQ(CountAt(ranking, "//Prf_Ranking"), 1);
  const std::string start = support::ReadFileBytes(out + "/" + frames[first + 1].file);
  EXPECT_EQ(CountAt(start, "//Participant_List/Participant"), 4);
  // The starting order by start number, the scored skater with his status.
  const char* const order[][3] = {
      {"1", "10", "OK"}, {"2", "12", "REM"}, {"3", "9", "REM"}, {"4", "11", "REM"}};
  // Entries 2, 4, 1 and 3 have start numbers 1 to 4 in segment 2, and they appear under the IDs
  // 10, 12, 9 and 11, so the ID is not the PAR_ID. Status O is sent as OK and L as REM.
  EXPECT_EQ(CountAt(start, "//Segment_Start_List/Performance"), 4);
  for (int n = 0; n < 4; ++n) {
    // XPath counts positions from 1, hence n + 1.
    const std::string row = "//Segment_Start_List/Performance[" + std::to_string(n + 1) + "]";
    EXPECT_EQ(AttributeAt(start, row, "Start_Number"), order[n][0]);
    EXPECT_EQ(AttributeAt(start, row, "ID"), order[n][1]);
    EXPECT_EQ(AttributeAt(start, row, "Status"), order[n][2]);
  }
  EXPECT_EQ(AttributeAt(start, "//Segment_Start_List/Performance[3]", "Start_Group_Number"), "2");

  // The wildcard stays outside the quoted path so that the shell expands it. Every XML frame of
  // the run is validated, not just the refresh.
  const std::string schema = support::FixturePath("schemas/osis.xsd");
  const support::CommandOutput valid = support::RunCommand(
      "xmllint --noout --schema " + ShellPath(schema) + " " + ShellPath(out) + "/*.xml 2>&1");
  EXPECT_EQ(valid.status, 0) << valid.out;
}

}  // namespace
}  // namespace skx::osis
