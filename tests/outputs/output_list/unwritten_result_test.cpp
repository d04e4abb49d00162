// Distribute in the running program's output list when the result file
// cannot be written: the box says why, and the notification channels hear
// nothing of it, while the commentator file distributed next is announced
// as ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "open_list_script.h"
#include "platform/os/paths.h"
#include "support/background_tool.h"
#include "support/data_folder_tool.h"
#include "support/feed_run.h"
#include "support/loopback.h"
#include "support/program_run.h"
#include "support/run_command.h"

namespace {

using skx::support::BackgroundTool;
using skx::support::ShellPath;
using Frames = std::vector<std::string>;

// The men's short program of the scored singles event: its result file
// C73A, then its commentator results FSRES.
constexpr const char* kDefinitions =
    "OOU_ID\tEVT_ID\tCAT_ID\tSCP_ID\tOOU_SORT\tOOU_NAME\tOOU_ISXML\tOOU_ISCIS\tOOU_ORISID\t"
    "OOU_VERSIO\tOOU_CORREC\n"
    "1\t1\t1\t2\t010\tResults\t1\t0\tC73A\t1\t0\n"
    "2\t1\t1\t2\t020\tCommentator\t0\t1\tFSRES\t1\t0\n";

constexpr const char* kOpenList = skx::support::kOpenShortProgramList;

TEST(OutputListUnwrittenResult, AResultFileThatCannotBeWrittenIsNotAnnounced) {
  skx::support::FeedFolder folder("scored-singles");
  ASSERT_EQ(folder.problem(), "");
  ASSERT_TRUE(skx::support::LoadTableRows(folder.path(), "OOU", kDefinitions));
  // No XMLFilePath: the working folder, which has no INF folder.
  int ports[2] = {skx::support::FreeLoopbackPort(), 0};
  do ports[1] = skx::support::FreeLoopbackPort();
  while (ports[1] == ports[0]);
  std::unique_ptr<BackgroundTool> peers[2];
  for (int k = 0; k < 2; ++k) {
    const std::string section = "OVTP" + std::to_string(k + 1);
    folder.SetIni(section, "Portnum", "1");
    folder.SetIni(section, "IPAddress", "127.0.0.1");
    folder.SetIni(section, "IPPort", std::to_string(ports[k]));
    std::filesystem::create_directories(skx::os::NativePath(folder.File(section)));
    peers[k] = std::make_unique<BackgroundTool>(
        "osis-peer", "--raw --listen " + std::to_string(ports[k]) +
                         " --link-timeout 600000 --out " + ShellPath(folder.File(section)));
    ASSERT_TRUE(skx::support::LoopbackListening(ports[k]));
  }
  skx::support::ProgramRun run(folder.path(), "unwritten", "",
                               std::string(kOpenList) +
                                   "window OOU_LIST\n"
                                   "expect-cell 9122 0 0 C73A\n"
                                   "select 9122 0\n"
                                   "press Distribute\n"
                                   "box \"The following Path does not exist: " +
                                   skx::os::NativePath(folder.File("INF")) +
                                   "\" OK\n"
                                   "expect-cell 9122 1 0 FSRES\n"
                                   "select 9122 1\n"
                                   "press Distribute\n");
  const int status = run.Wait();
  EXPECT_EQ(status, 0) << run.Output() << folder.Logs();
  if (status != 0)
    for (const int port : ports) skx::support::ReleasePeer(port);
  // The links ended with the program: each peer has all it was sent.
  for (int k = 0; k < 2; ++k) {
    const std::string name = "OVTP" + std::to_string(k + 1);
    const skx::support::CommandOutput& ended = peers[k]->Wait();
    EXPECT_EQ(ended.status, 0) << name << ": " << ended.out;
    EXPECT_EQ(skx::support::RawPeerFrames(folder.File(name)),
              Frames{"3;FSM010201_FSRES.CIS;FSRES;FSM010201;CIS;1;0"})
        << name;
  }
  EXPECT_FALSE(std::filesystem::exists(skx::os::NativePath(folder.File("INF"))));
  EXPECT_EQ(folder.Ini("Version", "FSM010201_C73A"), "");
  EXPECT_TRUE(std::filesystem::exists(skx::os::NativePath(folder.File("FSM010201_FSRES.CIS"))));
}

}  // namespace
