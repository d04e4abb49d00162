// The notification channels on loopback sockets: what the frames carry,
// which channel a target reaches, what a reconnect does, and which peers a
// server takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "channel_fixture.h"
#include "core/channels/channel_io.h"
#include "core/settings/settings.h"
#include "outputs/ovtp/ovtp_channels.h"
#include "platform/net/tcp_socket.h"
#include "support/background_tool.h"
#include "support/loopback.h"
#include "support/run_command.h"

namespace skx::outputs {
namespace {

const std::string kStx(1, '\x02');
const std::string kEtx(1, '\x03');

class Ovtp : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    IsStandAlone = 0;
  }
  void TearDown() override {
    (void)CloseOvtpChannels();
    IsStandAlone = 0;
    ChannelTest::TearDown();
  }
  void Client(int number, int port) {
    const std::string section = "OVTP" + std::to_string(number);
    Ini(section, "Portnum", "1");
    Ini(section, "IPPort", std::to_string(port));
    Ini(section, "IPAddress", "127.0.0.1");
  }
  void Server(int number, int port, const std::string& allowed) {
    const std::string section = "OVTP" + std::to_string(number);
    Ini(section, "Portnum", "1");
    Ini(section, "IPPort", std::to_string(port));
    Ini(section, "IPServer", "1");
    Ini(section, "AllowedPeers", allowed);
  }
};

TEST(OvtpFrame, TextGoesBetweenStxAndEtxWithControlBytesBlanked) {
  const struct {
    std::string text, framed;
  } cases[] = {
      {"", ""},
      {"1;FSW010101_X01.XML;1;0;", "1;FSW010101_X01.XML;1;0;"},
      {"tab\there\r\nline", "tab\there\r\nline"},
      {"name\x03"
       "cut\x02"
       "off\x01",
       "name cut off "},       // a name cannot end the frame
      {"Jos\xe9", "Jos\xe9"},  // 8-bit text as it stands
  };
  for (const auto& c : cases)
    EXPECT_EQ(FrameOvtpText(c.text.c_str()), kStx + c.framed + kEtx) << c.text;
}

TEST_F(Ovtp, WithoutSectionsNothingOpensAndNothingIsSent) {
  EXPECT_EQ(OpenOvtpChannels(), 0);
  EXPECT_EQ(OpenOvtpChannelCount(), 0);
  EXPECT_EQ(SendOvtpText("1;x", OVTP_BOTH), 0);
  EXPECT_TRUE(LoggedAnywhere("Portnumber for Section OVTP1 undefined!"));
  EXPECT_TRUE(LoggedAnywhere("Portnumber for Section OVTP2 undefined!"));
}

TEST_F(Ovtp, StandAloneOpensNoChannel) {
  TestListener listener;
  Client(1, listener.port);
  IsStandAlone = 1;
  EXPECT_EQ(OpenOvtpChannels(), 0);
  EXPECT_EQ(OpenOvtpChannelCount(), 0);
  EXPECT_EQ(SendOvtpText("1;x", OVTP_BOTH), 0);
  EXPECT_EQ(listener.Accept(300), -1);
}

TEST_F(Ovtp, TargetsReachTheirChannels) {
  TestListener first, second;
  Client(1, first.port);
  Client(2, second.port);
  ASSERT_EQ(OpenOvtpChannels(), 0);
  EXPECT_EQ(OpenOvtpChannelCount(), 2);
  const int one = first.Accept();
  const int two = second.Accept();
  ASSERT_GE(one, 0);
  ASSERT_GE(two, 0);
  ASSERT_TRUE(WaitUntil([] { return OvtpChannels[0].linkUp && OvtpChannels[1].linkUp; }));

  EXPECT_EQ(SendOvtpText("both", OVTP_BOTH), 1);
  EXPECT_EQ(SendOvtpText("", OVTP_FIRST), 1);
  EXPECT_EQ(SendOvtpText("second", OVTP_SECOND), 1);
  EXPECT_EQ(ReadFor(one, 500), kStx + "both" + kEtx + kStx + kEtx);
  EXPECT_EQ(ReadFor(two, 500), kStx + "both" + kEtx + kStx + "second" + kEtx);
  net::CloseSocket(one);
  net::CloseSocket(two);
}

TEST_F(Ovtp, OnlyTheSecondOpenStillAcceptsTextsForTheFirst) {
  TestListener second;
  Client(2, second.port);
  ASSERT_EQ(OpenOvtpChannels(), 0);
  EXPECT_EQ(OpenOvtpChannelCount(), 1);
  const int two = second.Accept();
  ASSERT_GE(two, 0);
  ASSERT_TRUE(WaitUntil([] { return OvtpChannels[1].linkUp == 1; }));
  EXPECT_EQ(SendOvtpText("first only", OVTP_FIRST), 1);  // dropped by the channel layer
  // What goes to the second next is the first thing it gets.
  EXPECT_EQ(SendOvtpText("next", OVTP_SECOND), 1);
  const std::string next = kStx + "next" + kEtx;
  EXPECT_EQ(ReadFor(two, 10000, next.size()), next);
  net::CloseSocket(two);
}

TEST_F(Ovtp, ReconnectClosesTheOldLinkBeforeOpeningANewOne) {
  TestListener first;
  Client(1, first.port);
  ASSERT_EQ(OpenOvtpChannels(), 0);
  const int old = first.Accept();
  ASSERT_GE(old, 0);
  ASSERT_EQ(OpenOvtpChannels(), 0);  // "Reconnect OVTP"
  EXPECT_EQ(OpenOvtpChannelCount(), 1);
  const int fresh = first.Accept();
  ASSERT_GE(fresh, 0);
  ASSERT_TRUE(WaitUntil([] { return OvtpChannels[0].linkUp == 1; }));
  EXPECT_EQ(SendOvtpText("after", OVTP_BOTH), 1);
  std::string got;
  EXPECT_TRUE(ClosedByPeer(old, &got));  // the old link was closed, not left dangling
  EXPECT_EQ(got, "");
  EXPECT_EQ(ReadFor(fresh, 500), kStx + "after" + kEtx);
  net::CloseSocket(old);
  net::CloseSocket(fresh);
}

// A peer's bytes are read and dropped a piece a turn: a peer that floods the
// channel cannot hold the window for the whole flood.
TEST_F(Ovtp, WhatAPeerSendsIsReadAndDroppedAPieceATurn) {
  TestListener first;
  Client(1, first.port);
  ASSERT_EQ(OpenOvtpChannels(), 0);
  const int peer = first.Accept();
  ASSERT_GE(peer, 0);
  const std::string noise(64 * 1024, 'x');
  ASSERT_EQ(net::SendBytes(peer, noise.data(), static_cast<int>(noise.size())),
            static_cast<int>(noise.size()));
  int turns = 0;
  while (ChannelHasData(&OvtpChannels[0]) || WaitForPost(200)) {
    ASSERT_TRUE(WaitForPost());
    turns += Pump();
    ASSERT_LE(turns, 1000);
  }
  // 64 KiB in pieces of at most 4 KiB.
  EXPECT_GE(turns, 16);
  EXPECT_EQ(SendOvtpText("still here", OVTP_FIRST), 1);
  EXPECT_EQ(ReadFor(peer, 500), kStx + "still here" + kEtx);
  net::CloseSocket(peer);
}

TEST_F(Ovtp, ServerTakesOnlyItsAllowedPeers) {
  const int refusedPort = UnusedPort();
  Server(1, refusedPort, "127.0.0.9");
  const int allowedPort = UnusedPort();
  Server(2, allowedPort, "127.0.0.1");
  ASSERT_EQ(OpenOvtpChannels(), 0);
  ASSERT_EQ(OpenOvtpChannelCount(), 2);
  ASSERT_TRUE(support::LoopbackListening(refusedPort));
  ASSERT_TRUE(support::LoopbackListening(allowedPort));
  const int outsider = ConnectLoopback(refusedPort);
  const int insider = ConnectLoopback(allowedPort);
  ASSERT_GE(outsider, 0);
  ASSERT_GE(insider, 0);
  ASSERT_TRUE(WaitUntil([] { return OvtpChannels[1].linkUp == 1; }));
  EXPECT_EQ(SendOvtpText("announce", OVTP_BOTH), 1);
  EXPECT_EQ(ReadFor(insider, 500), kStx + "announce" + kEtx);
  EXPECT_EQ(ReadFor(outsider, 300), "");
  EXPECT_TRUE(LoggedAnywhere("Connection from 127.0.0.1"));
  net::CloseSocket(outsider);
  net::CloseSocket(insider);
}

// The announcement peers of the tests: osis-peer --raw on both channels.
TEST_F(Ovtp, RawPeersRecordTheFramesOfBothChannels) {
  std::filesystem::create_directory(folder_.Native("one"));
  std::filesystem::create_directory(folder_.Native("two"));
  const int ports[2] = {support::FreeLoopbackPort(), support::FreeLoopbackPort()};
  support::BackgroundTool first("osis-peer", "--raw --listen " + std::to_string(ports[0]) +
                                                 " --frames 1 --out " + support::ShellPath(folder_.File("one")));
  support::BackgroundTool second("osis-peer", "--raw --listen " + std::to_string(ports[1]) +
                                                  " --frames 1 --out " + support::ShellPath(folder_.File("two")));
  ASSERT_TRUE(support::LoopbackListening(ports[0]));
  ASSERT_TRUE(support::LoopbackListening(ports[1]));
  Client(1, ports[0]);
  Client(2, ports[1]);
  ASSERT_EQ(OpenOvtpChannels(), 0);
  ASSERT_TRUE(WaitUntil([] { return OvtpChannels[0].linkUp && OvtpChannels[1].linkUp; }));
  EXPECT_EQ(SendOvtpText("3;FSW010101_C73B.PDF;1;0;PDF;;", OVTP_BOTH), 1);
  EXPECT_EQ(first.Wait().status, 0) << first.Wait().out;
  EXPECT_EQ(second.Wait().status, 0) << second.Wait().out;
  EXPECT_EQ(folder_.Read("one/0001.txt"), "3;FSW010101_C73B.PDF;1;0;PDF;;");
  EXPECT_EQ(folder_.Read("two/0001.txt"), "3;FSW010101_C73B.PDF;1;0;PDF;;");
}

// A folder for the frames that is not there yet is made, nested ones too.
TEST_F(Ovtp, RawPeerMakesTheFolderForItsFrames) {
  const int port = support::FreeLoopbackPort();
  support::BackgroundTool peer("osis-peer", "--raw --listen " + std::to_string(port) +
                                                " --frames 1 --out " + support::ShellPath(folder_.File("new/frames")));
  ASSERT_TRUE(support::LoopbackListening(port));
  Client(1, port);
  ASSERT_EQ(OpenOvtpChannels(), 0);
  ASSERT_TRUE(WaitUntil([] { return OvtpChannels[0].linkUp == 1; }));
  EXPECT_EQ(SendOvtpText("1;FSM010201_C73A.INF;INF;1;0", OVTP_BOTH), 1);
  EXPECT_EQ(peer.Wait().status, 0) << peer.Wait().out;
  EXPECT_EQ(folder_.Read("new/frames/0001.txt"), "1;FSM010201_C73A.INF;INF;1;0");
}

}  // namespace
}  // namespace skx::outputs

namespace skx::outputs {
namespace {

// A client whose peer is not there as the channels open, or goes, connects
// again on its owner's reconnect timer; linked so, it counts as open (once)
// and the texts from then on reach the peer.
TEST_F(Ovtp, AClientRefusedAtTheOpeningOrLeftByItsPeerComesBackOnItsTimer) {
  const int port = UnusedPort();
  Client(1, port);
  Ini("OVTP1", "ReconnectInterval", "200");
  ASSERT_EQ(OpenOvtpChannels(), 0);
  EXPECT_EQ(OpenOvtpChannelCount(), 0);
  EXPECT_EQ(SendOvtpText("nobody", OVTP_BOTH), 0);
  ASSERT_FALSE(Timers().empty());
  ReconnectLostOvtpChannels();  // still refused: tries again on the next tick
  EXPECT_EQ(OpenOvtpChannelCount(), 0);

  const int server = ListenLoopback(port);
  ASSERT_GE(server, 0);
  ReconnectLostOvtpChannels();
  EXPECT_EQ(OvtpChannels[0].linkUp, 1);
  EXPECT_EQ(OpenOvtpChannelCount(), 1);
  int peer = net::AcceptConnection(server, nullptr);
  ASSERT_GE(peer, 0);
  EXPECT_EQ(SendOvtpText("late", OVTP_BOTH), 1);
  EXPECT_EQ(ReadFor(peer, 2000, 6), kStx + "late" + kEtx);

  // The peer goes and comes back: the link stands again, still one channel.
  net::CloseSocket(peer);
  ASSERT_TRUE(WaitUntil([] { return OvtpChannels[0].linkUp == 0; }));
  ReconnectLostOvtpChannels();
  EXPECT_EQ(OpenOvtpChannelCount(), 1);
  peer = net::AcceptConnection(server, nullptr);
  ASSERT_GE(peer, 0);
  EXPECT_EQ(SendOvtpText("back", OVTP_BOTH), 1);
  EXPECT_EQ(ReadFor(peer, 2000, 6), kStx + "back" + kEtx);
  EXPECT_TRUE(
      LoggedAnywhere("OVTP1 Socket " + std::to_string(port) +
                     " Connection established to 127.0.0.1 again, after the link was lost"));
  net::CloseSocket(peer);
  net::CloseSocket(server);
}

}  // namespace
}  // namespace skx::outputs
