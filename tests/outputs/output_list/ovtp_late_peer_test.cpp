// The notification channels in the running program when a peer is not
// there: refused as the output list opens them, or left by the peer while
// the list is open, each TCP client connects again on its
// ReconnectInterval, and the next result file distributed from the list is
// announced to the peer that listens then.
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
using skx::support::FeedFolder;
using skx::support::ProgramRun;
using skx::support::ShellPath;
using Frames = std::vector<std::string>;

// The men's short program of the scored singles event, whose output list
// is the one result file C73A.
constexpr const char* kDefinition =
    "OOU_ID\tEVT_ID\tCAT_ID\tSCP_ID\tOOU_SORT\tOOU_NAME\tOOU_ISXML\tOOU_ORISID\t"
    "OOU_VERSIO\tOOU_CORREC\n"
    "1\t1\t1\t2\t010\tResults\t1\tC73A\t1\t0\n";

constexpr const char* kOpenList = skx::support::kOpenShortProgramList;

constexpr const char* kDistribute =
    "window OOU_LIST\n"
    "expect-cell 9122 0 0 C73A\n"
    "select 9122 0\n"
    "press Distribute\n";

// A script line that waits, as long as a loaded machine may need, for the
// log line.
std::string ExpectLog(const std::string& text) { return "expect-log \"" + text + "\" 600000\n"; }

std::string Announcement(int version) {
  return "1;FSM010201_C73A.INF;INF;" + std::to_string(version) + ";0";
}

class OvtpLatePeer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(folder_.problem(), "");
    ASSERT_TRUE(skx::support::LoadTableRows(folder_.path(), "OOU", kDefinition));
    std::filesystem::create_directories(skx::os::NativePath(folder_.File("results/INF")));
    folder_.SetIni("Messages", "XMLFilePath", folder_.File("results"));
    ports_[0] = skx::support::FreeLoopbackPort();
    do ports_[1] = skx::support::FreeLoopbackPort();
    while (ports_[1] == ports_[0]);
    for (int k = 0; k < 2; ++k) {
      const std::string section = "OVTP" + std::to_string(k + 1);
      folder_.SetIni(section, "Portnum", "1");
      folder_.SetIni(section, "IPAddress", "127.0.0.1");
      folder_.SetIni(section, "IPPort", std::to_string(ports_[k]));
      folder_.SetIni(section, "ReconnectInterval", "1000");
    }
  }

  // A raw peer listening on the channel's port, its frames going to the
  // folder NAME; ending after FRAMES frames when that is not 0.
  std::unique_ptr<BackgroundTool> Peer(int channel, const std::string& name, int frames = 0) {
    std::filesystem::create_directories(skx::os::NativePath(folder_.File(name)));
    return std::make_unique<BackgroundTool>(
        "osis-peer", "--raw --listen " + std::to_string(ports_[channel]) +
                         " --link-timeout 600000 --out " + ShellPath(folder_.File(name)) +
                         (frames > 0 ? " --frames " + std::to_string(frames) : ""));
  }

  // "OVTP1 Socket PORT Connection established to 127.0.0.1 again"
  std::string Again(int channel) const {
    return "OVTP" + std::to_string(channel + 1) + " Socket " + std::to_string(ports_[channel]) +
           " Connection established to 127.0.0.1 again";
  }

  // Waits for the script's end. A run that failed is told, and a peer that
  // no link reached is let go, so that it ends too.
  void Finish(ProgramRun& run) {
    const int status = run.Wait();
    EXPECT_EQ(status, 0) << run.Output() << folder_.Logs();
    if (status != 0)
      for (const int port : ports_) skx::support::ReleasePeer(port);
  }

  Frames Received(BackgroundTool& peer, const std::string& name) {
    const skx::support::CommandOutput& ended = peer.Wait();
    EXPECT_EQ(ended.status, 0) << name << ": " << ended.out;
    return skx::support::RawPeerFrames(folder_.File(name));
  }

  FeedFolder folder_{"scored-singles"};
  int ports_[2] = {};
};

// Both channels are refused as the list opens (a box each); peers that
// listen later are linked on the timer and get the next announcement.
TEST_F(OvtpLatePeer, PeersListeningAfterTheRefusedOpeningGetTheNextAnnouncement) {
  ProgramRun run(folder_.path(), "late", "",
                 std::string(kOpenList) +
                     "box \"OVTP1 Connect failed\" OK\n"
                     "box \"OVTP2 Connect failed\" OK\n" +
                     ExpectLog(Again(0)) + ExpectLog(Again(1)) + kDistribute);
  ASSERT_TRUE(skx::support::WaitForInstanceLog(folder_.path(), "OVTP2 Connect failed"))
      << run.Output();
  std::unique_ptr<BackgroundTool> peers[2] = {Peer(0, "ovtp1"), Peer(1, "ovtp2")};
  Finish(run);
  EXPECT_EQ(Received(*peers[0], "ovtp1"), Frames{Announcement(1)});
  EXPECT_EQ(Received(*peers[1], "ovtp2"), Frames{Announcement(1)});
}

// OVTP1's peer goes after the first announcement and another listens on its
// port: once linked again it gets the second; OVTP2's peer, there all the
// time, gets both.
TEST_F(OvtpLatePeer, APeerGoneAndBackGetsTheNextAnnouncement) {
  std::unique_ptr<BackgroundTool> first = Peer(0, "first", 1);
  std::unique_ptr<BackgroundTool> stays = Peer(1, "stays");
  ASSERT_TRUE(skx::support::LoopbackListening(ports_[0]));
  ASSERT_TRUE(skx::support::LoopbackListening(ports_[1]));
  ProgramRun run(folder_.path(), "back", "",
                 std::string(kOpenList) + kDistribute + ExpectLog("OVTP1 Connection Reset") +
                     ExpectLog(Again(0) + ", after the link was lost") + kDistribute);
  EXPECT_EQ(Received(*first, "first"), Frames{Announcement(1)});
  std::unique_ptr<BackgroundTool> back = Peer(0, "back");
  Finish(run);
  EXPECT_EQ(Received(*back, "back"), Frames{Announcement(2)});
  EXPECT_EQ(Received(*stays, "stays"), (Frames{Announcement(1), Announcement(2)}));
}

}  // namespace
