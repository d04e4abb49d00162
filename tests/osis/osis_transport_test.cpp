// The feed's frames and routing: the two message styles and their
// encodings, Part 1 and Part 2, the blocked instance, message sizes, and a
// client on [OsisPublic1] over TCP and over a serial line asking "?".
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>

#include "core/channels/channel_io.h"
#include "core/channels/channel_registry.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "osis/osis_commands.h"
#include "osis/osis_document.h"
#include "osis/osis_text.h"
#include "osis/osis_transport.h"
#include "osis_fixture.h"
#include "platform/net/tcp_socket.h"
#include "support/pseudo_terminal.h"

namespace skx::osis {
namespace {

const std::string kHeader1 =
    "\x02<?xml version=\"1.0\" encoding=\"windows-1250\" ?> <Qev_Osis Part=\"1\" version=\"2.0\" "
    "Counter=\"1\" QevSkorix=\"1.0.0\" Database=\"11149\"> \r\n";
const std::string kAnswer = "\x02!\x03";

using OsisFrames = OsisTest;

TEST_F(OsisFrames, TextMessagesCarryDeclarationAndRootOfTheirPart) {
  BeginOsisDocument(1, "T01");
  AppendOsisText(1, "<Segment_Running Segment_ID=\"%d\" >\r\n</Segment_Running>\r\n", 7);
  EndOsisDocument(1);
  const SentFrame one = TakeOne();
  EXPECT_EQ(
      one.publicFrame,
      kHeader1 +
          "<Segment_Running Segment_ID=\"7\" >\r\n</Segment_Running>\r\n</Qev_Osis> \r\n\x03");
  EXPECT_EQ(one.privateFrame, one.publicFrame);

  BeginOsisDocument(2, "N01");
  EndOsisDocument(2);
  const SentFrame two = TakeOne();
  EXPECT_TRUE(two.publicFrame.empty());
  EXPECT_EQ(AttributeOf(FrameXml(two.privateFrame), "Qev_Osis", "Part"), "2");
}

TEST_F(OsisFrames, DocumentMessagesSayPartOneEvenForPartTwo) {
  OsisDom dom;
  dom.Add(dom.Root(), "Segment_Running");
  ASSERT_TRUE(dom.Send(2, "A01"));
  const SentFrame frame = TakeOne();
  EXPECT_TRUE(frame.publicFrame.empty());
  EXPECT_EQ(Tree(FrameXml(frame.privateFrame)),
            "Qev_Osis Part=\"1\" version=\"2.0\" Counter=\"1\" QevSkorix=\"1.0.0\" "
            "Database=\"11149\"\n  Segment_Running\n");
}

// A name with an accent, XML's own characters and a control byte arrives
// parseable and equal in both styles: 1250 with escapes in text messages,
// UTF-8 in document messages.
TEST_F(OsisFrames, NamesArriveParseableAndEqualInBothStyles) {
  const std::string name =
      "\xC7"
      "a & <Co> \"x\"\x02\x03";
  const std::string expected =
      "\xC3\x87"
      "a & <Co> \"x\"  ";

  BeginOsisDocument(1, "T01");
  AppendOsisText(1, "<Person Name=\"%s\"/>\r\n", EscapeOsisValue(name).c_str());
  EndOsisDocument(1);
  const std::string text = FrameXml(TakeOne().publicFrame);
  EXPECT_NE(text.find("Name=\"\xC7"
                      "a &amp; &lt;Co&gt; &quot;x&quot;  \""),
            std::string::npos);
  EXPECT_NE(Tree(text).find("Person Name=\"" + expected + "\"\n"), std::string::npos);

  OsisDom dom;
  dom.Set(dom.Add(dom.Root(), "Person"), "Name", name);
  ASSERT_TRUE(dom.Send(1, "A01"));
  const std::string document = FrameXml(TakeOne().publicFrame);
  EXPECT_EQ(document.find("<?xml"), std::string::npos);
  EXPECT_NE(Tree(document).find("Person Name=\"" + expected + "\"\n"), std::string::npos);
}

TEST_F(OsisFrames, TextMessagesGiveCharactersWithoutA1250ByteAsQuestionMarks) {
  BeginOsisDocument(1, "T01");
  AppendOsisText(1, "<Person Name=\"%s\"/>\r\n", EscapeOsisValue("Jos\xE9 Mu\xF1oz").c_str());
  EndOsisDocument(1);
  EXPECT_EQ(AttributeOf(FrameXml(TakeOne().publicFrame), "Person", "Name"), "Jos\xC3\xA9 Mu?oz");
}

TEST_F(OsisFrames, LargeMessagesGoWholeUpToTheLimitAndAreLoggedBeyond) {
  BeginOsisMessage(1, "XXX");
  AppendOsisVerbatim(1, std::string(3u << 20, 'a'));
  EndOsisMessage(1);
  EXPECT_EQ(TakeOne().publicFrame.size(), (3u << 20) + 2);

  BeginOsisMessage(1, "XXX");
  AppendOsisVerbatim(1, std::string(OSIS_MESSAGE_LIMIT, 'a'));
  EndOsisMessage(1);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(
      LoggedAnywhere("OSIS message of 16777218 bytes is larger than 16777216 bytes and "
                     "was not sent"));
}

TEST_F(OsisFrames, ABlockedInstanceSendsOnlyWithSendOsis) {
  InterfacesBlocked = 1;
  SendOsisAlways = 0;
  EXPECT_EQ(SendOsisPublic("x", 1), 0);
  EXPECT_EQ(SendOsisPrivate("x", 1), 0);
  SendOsisAlways = 1;
  EXPECT_EQ(SendOsisPublic("x", 1), 1);
  EXPECT_EQ(SendOsisPrivate("x", 1), 1);
  InterfacesBlocked = 0;
  SendOsisAlways = 0;
}

TEST_F(OsisFrames, SelectionsChooseOneSideAndResetToAll) {
  SelectOsisChannel(0, 0);
  EXPECT_EQ(SendOsisPrivate("x", 1), 0);
  EXPECT_EQ(SendOsisPublic("x", 1), 1);
  SelectOsisChannel(1, 3);
  EXPECT_EQ(SendOsisPublic("x", 1), 0);
  EXPECT_EQ(SendOsisPrivate("x", 1), 1);
  ResetOsisChannelSelection();
  EXPECT_EQ(SendOsisPublic("x", 1), 1);
  EXPECT_EQ(SendOsisPrivate("x", 1), 1);
}

TEST_F(OsisFrames, WithoutAnOpenChannelNoCommandBuildsAnything) {
  StartOsis();  // [OsisPublic1] is not configured
  EXPECT_EQ(OpenOsisPublicCount, 0);
  EXPECT_EQ(OpenOsisPrivateCount, 0);
  EXPECT_EQ(SendOsisCommand('%'), 1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(OsisFrames, RestartKeepsEachRecordsConfigurationList) {
  CopyText(OsisPublicChannels[2].configs, "Rink A");
  CopyText(OsisPrivateChannels[5].configs, "Rink B");
  EXPECT_EQ(RestartOsisChannels(), 0);
  EXPECT_STREQ(OsisPublicChannels[2].configs, "Rink A");
  EXPECT_STREQ(OsisPrivateChannels[5].configs, "Rink B");
  EXPECT_EQ(OsisPrivateChannels[5].osisPrivate, 1);
  EXPECT_EQ(OsisPrivateChannels[5].osisIndex, 5);
  EXPECT_EQ(OpenOsisPublicCount, 0);
}

// A scoreboard client on [OsisPublic1], a TCP server on the loopback.
class OsisClient : public OsisTest {
 protected:
  void Open(const std::string& keepAlive, const std::string& allowed = "127.0.0.1") {
    port_ = UnusedPort();
    Ini("OsisPublic1", "Portnum", "1");
    Ini("OsisPublic1", "IPServer", "1");
    Ini("OsisPublic1", "IPPort", std::to_string(port_));
    Ini("OsisPublic1", "KeepAlive", keepAlive);
    Ini("OsisPublic1", "AllowedPeers", allowed);
    StartOsis();
    ASSERT_EQ(OpenOsisPublicCount, 1);
    client_ = ConnectLoopback(port_);
    ASSERT_GE(client_, 0);
    if (allowed == "127.0.0.1")
      ASSERT_TRUE(WaitUntil([] { return OsisPublicChannels[0].linkUp == 1; }, 3000));
  }
  void TearDown() override {
    if (client_ >= 0) net::CloseSocket(client_);
    OsisTest::TearDown();
  }
  void Send(const std::string& bytes) {
    ASSERT_EQ(net::SendBytes(client_, bytes.data(), static_cast<int>(bytes.size())),
              static_cast<int>(bytes.size()));
    // The channel has read them, and handled what they hold, once their
    // notice is handed on.
    ASSERT_TRUE(WaitForPost()) << "the channel never noticed the bytes";
    Pump();
  }
  // What the client reads within ms while notifications are handed on.
  std::string Receive(int ms, size_t until = SIZE_MAX) {
    Pump();
    return ReadFor(client_, ms, until);
  }

  int port_ = 0;
  int client_ = -1;
};

TEST_F(OsisClient, KeepAliveOneAnswersTheAskingChannel) {
  Open("1");
  Send("\x02?\x03");
  EXPECT_EQ(Receive(2000, kAnswer.size()), kAnswer);
  // A frame split over several reads.
  Send("\x02");
  Send("?");
  Send("\x03");
  EXPECT_EQ(Receive(2000, kAnswer.size()), kAnswer);
}

TEST_F(OsisClient, KeepAliveZeroAnswersNothing) {
  Open("0");
  Send("\x02?\x03");
  EXPECT_EQ(Receive(300), "");
}

TEST_F(OsisClient, StxRightBeforeEtxIsNoFrame) {
  Open("1");
  Send("\x02\x03?\x03");
  EXPECT_EQ(Receive(300), "");
  Send("\x02?\x03");
  EXPECT_EQ(Receive(2000, kAnswer.size()), kAnswer);
}

TEST_F(OsisClient, OverLongFramesAreDroppedWithOneLogLine) {
  Open("1");
  const std::string longFrame = "\x02?" + std::string(150, 'x') + "\x03";
  Send(longFrame);
  Send(longFrame);
  EXPECT_EQ(Receive(300), "");
  int lines = 0;
  for (const LoggedLine& line : Lines())
    lines += line.text.find("received frame longer than 100 bytes dropped") != std::string::npos;
  EXPECT_EQ(lines, 1);
  Send("\x02?\x03");
  EXPECT_EQ(Receive(2000, kAnswer.size()), kAnswer);
}

// The next client of a server channel starts afresh: what the one before
// left unfinished does not swallow its question.
TEST_F(OsisClient, AFrameBegunOnOneConnectionIsNotFinishedByTheNext) {
  Open("1");
  size_t answers = 0;
  const OsisFrameObserver kept =
      SetOsisFrameObserver([&](int, const std::string&, const std::string&) { ++answers; });
  Send("\x02x");
  net::CloseSocket(client_);
  ASSERT_TRUE(WaitUntil([] { return OsisPublicChannels[0].linkUp == 0; }));
  client_ = ConnectLoopback(port_);
  ASSERT_GE(client_, 0);
  ASSERT_TRUE(WaitUntil([] { return OsisPublicChannels[0].linkUp == 1; }));
  Send("?\x03");
  EXPECT_EQ(answers, 1u);
  EXPECT_EQ(Receive(2000, kAnswer.size()), kAnswer);
  SetOsisFrameObserver(kept);
}

// A client that asks without end and never reads: each turn answers a
// bounded part of what came, the answers wait in the channel's bounded
// queue, and once that is full the client loses its link.
TEST_F(OsisClient, AClientThatAsksWithoutReadingLosesItsLinkAndNeverHoldsATurn) {
  const int small = 4096;
  Open("1");
  Channel& channel = OsisPublicChannels[0];
  ASSERT_EQ(setsockopt(client_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small), 0);
  ASSERT_EQ(setsockopt(channel.dataSocket, SOL_SOCKET, SO_SNDBUF, &small, sizeof small), 0);
  channel.sendQueueLimit = 4096;
  std::string questions;
  for (int i = 0; i < 200000; ++i) questions += "\x02?\x03";
  std::thread asker([&] {
    for (size_t sent = 0; sent < questions.size();) {
      const int n = net::SendBytes(client_, questions.data() + sent,
                                   static_cast<int>(questions.size() - sent));
      if (n <= 0) break;  // the link was dropped
      sent += static_cast<size_t>(n);
    }
  });
  size_t answers = 0;
  const OsisFrameObserver kept =
      SetOsisFrameObserver([&](int, const std::string&, const std::string&) { ++answers; });
  size_t mostInATurn = 0;
  int turns = 0;
  while (channel.linkUp == 1 && turns < 1000 && WaitForPost(5000)) {
    const size_t before = answers;
    Pump();
    mostInATurn = std::max(mostInATurn, answers - before);
    ++turns;
  }
  SetOsisFrameObserver(kept);
  if (channel.linkUp == 1) ::shutdown(client_, SHUT_RDWR);  // the asker must not hang
  asker.join();
  EXPECT_EQ(channel.linkUp, 0);
  EXPECT_GT(answers, 0u);
  EXPECT_LE(mostInATurn, 4096u / 3 + 1);
  EXPECT_TRUE(LoggedAnywhere("OsisPublic1 link dropped: the peer does not read ("));
}

TEST_F(OsisClient, PartOneReachesTheClientAndPartTwoDoesNot) {
  Open("0");
  SendOsisCommand('A');  // JON, Part 2
  SendOsisCommand('N');  // NXT, Part 1
  const std::string got = Receive(2000);
  ASSERT_EQ(got.front(), '\x02');
  EXPECT_EQ(AttributeOf(FrameXml(got), "Action", "Command"), "NXT");
}

TEST_F(OsisClient, APeerOutsideAllowedPeersReceivesNothing) {
  Open("1", "10.9.9.9");
  SendOsisCommand('N');
  EXPECT_EQ(ReadFor(client_, 500), "");
  EXPECT_TRUE(WaitUntil([this] { return LoggedAnywhere("Connection from 127.0.0.1 refused"); }));
}

// Command 52000 + slot: the interface's start-up data, the full refresh, to
// that one channel, with the selections back to all afterwards.
TEST_F(OsisClient, ResendToOneInterfaceSendsTheFullRefresh) {
  Open("0");
  OsisResendHooks hooks;
  hooks.selectOsisChannel = [](int32_t osisPrivate, int32_t osisIndex) {
    SelectOsisChannel(osisPrivate, osisIndex);
  };
  hooks.sendScoreboardCommand = [](char command) { SendOsisCommand(command); };
  hooks.resetOsisChannelSelection = [] { ResetOsisChannelSelection(); };
  const OsisResendHooks kept = SetOsisResendHooks(hooks);
  ResendOsisInitToInterface(0);
  SetOsisResendHooks(kept);
  const std::string got = Receive(2000);
  ASSERT_FALSE(got.empty());
  // The refresh's first frame; no table is open here, so the event overview,
  // which walks the segment table, is not sent before it.
  EXPECT_EQ(CountOf(FrameXml(got.substr(0, got.find('\x03') + 1)), "Segment_Start"), 1);
  EXPECT_EQ(SendOsisPrivate("x", 1), 1);  // every channel again
}

TEST_F(OsisTest, ASerialClientIsAnsweredToo) {
  support::PseudoTerminal device;
  ASSERT_FALSE(device.path.empty());
  Ini("OsisPublic1", "Portnum", "3");
  Ini("OsisPublic1", "Device", device.path);
  Ini("OsisPublic1", "KeepAlive", "1");
  StartOsis();
  ASSERT_EQ(OpenOsisPublicCount, 1);
  ASSERT_EQ(write(device.fd, "\x02?\x03", 3), 3);
  ASSERT_TRUE(WaitForPost(3000));
  Pump();
  std::string got;
  char bytes[16];
  ASSERT_TRUE(WaitUntil(
      [&] {
        const ssize_t n = read(device.fd, bytes, sizeof bytes);
        if (n > 0) got.append(bytes, static_cast<size_t>(n));
        return got.size() >= kAnswer.size();
      },
      3000));
  EXPECT_EQ(got, kAnswer);
}

}  // namespace
}  // namespace skx::osis
