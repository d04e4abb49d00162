// The backup channels on real sockets and a pseudo-terminal: a server takes
// only the peers it allows and frames what the primary sends; a receive-only
// instance linked twice to its primary applies each text once and in order;
// an open serial channel counts as linked; stand-alone opens nothing; a
// restart reopens only the channels of the active configuration.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "channel_fixture.h"
#include "core/channels/channel.h"
#include "core/settings/settings.h"
#include "platform/net/tcp_socket.h"
#include "run/mirror/backup_link.h"
#include "run/mirror/backup_transport.h"
#include "support/pseudo_terminal.h"

namespace skx::run {
namespace {

using Texts = std::vector<std::string>;

std::string Frame(const std::string& text) { return "\x02" + text + "\x03"; }

// The texts of whole frames in the bytes.
Texts Unframed(const std::string& bytes) {
  Texts texts;
  for (size_t start = bytes.find('\x02'); start != std::string::npos;
       start = bytes.find('\x02', start + 1)) {
    const size_t end = bytes.find('\x03', start);
    if (end == std::string::npos) break;
    texts.push_back(bytes.substr(start + 1, end - start - 1));
  }
  return texts;
}

// A client socket bound to another loopback address, connected to the port.
int ConnectFrom(const char* from, int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  ::inet_pton(AF_INET, from, &local.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

class BackupTransport : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    IsStandAlone = 0;
    SetBackupClientMode(false);
    SetBackupTextSink([this](const std::string& text) {
      std::lock_guard<std::mutex> lock(deliveredMutex_);
      delivered_.push_back(text);
    });
  }
  void TearDown() override {
    CloseBackupChannels();
    SetBackupTextSink({});
    IsStandAlone = 0;
    SetBackupClientMode(false);
    for (int s : sockets_) ::close(s);
    ChannelTest::TearDown();
  }

  Texts Delivered() {
    std::lock_guard<std::mutex> lock(deliveredMutex_);
    return delivered_;
  }

  // The user-interface thread's part: the channels' notifications.
  bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
    return WaitUntil(
        [&] {
          Pump();
          return done();
        },
        ms);
  }

  void Client(const std::string& section, int port) {
    Ini(section, "Portnum", "1");
    Ini(section, "IPPort", std::to_string(port));
    Ini(section, "IPAddress", "127.0.0.1");
  }

  // A primary whose backup channel is a TCP server for 127.0.0.1; its port,
  // or 0 when it did not start.
  int StartPrimary() {
    const int port = UnusedPort();
    Ini("CalcBackup1", "Portnum", "1");
    Ini("CalcBackup1", "IPPort", std::to_string(port));
    Ini("CalcBackup1", "IPServer", "1");
    Ini("CalcBackup1", "AllowedPeers", "127.0.0.1");
    return StartBackupReception() == 1 ? port : 0;
  }

  std::mutex deliveredMutex_;
  Texts delivered_;
  std::vector<int> sockets_;
};

TEST_F(BackupTransport, ServerTakesOnlyAllowedPeersAndFramesItsTexts) {
  const int port = StartPrimary();
  ASSERT_NE(port, 0);
  EXPECT_FALSE(IsBackupClient());
  EXPECT_TRUE(BackupReceiveThreadRunning());
  EXPECT_TRUE(LoggedAnywhere("CalcBackup1: Com1,"));

  const int stranger = ConnectFrom("127.0.0.2", port);
  ASSERT_GE(stranger, 0);
  sockets_.push_back(stranger);
  ASSERT_TRUE(WaitUntil([&] { return LoggedAnywhere("Connection from 127.0.0.2 refused"); }));
  EXPECT_FALSE(AnyBackupChannelConnected());
  std::string refused;
  EXPECT_TRUE(ClosedByPeer(stranger, &refused));
  EXPECT_EQ(refused, "");

  const int backup = ConnectFrom("127.0.0.1", port);
  ASSERT_GE(backup, 0);
  sockets_.push_back(backup);
  ASSERT_TRUE(WaitUntil([] { return AnyBackupChannelConnected(); }));
  SendBackupText("");
  SendBackupText("<CalcBackup Command=\"NXT\" LoadData=\"0\"/>");
  // The hello that numbers the texts of the connection; the text waits for
  // the backup's first receipt.
  std::string got;
  ASSERT_TRUE(WaitUntil([&] {
    got += ReadFor(backup, 50);
    return !Unframed(got).empty();
  }));
  Texts texts = Unframed(got);
  ASSERT_EQ(texts.size(), 1u) << got;
  const std::optional<BackupLinkText> hello = ParseBackupLinkText(texts[0]);
  ASSERT_TRUE(hello);
  const std::string receipt = Frame(BuildBackupReceipt(hello->stream, 0));
  ASSERT_EQ(net::SendBytes(backup, receipt.data(), static_cast<int>(receipt.size())),
            static_cast<int>(receipt.size()));
  ASSERT_TRUE(PumpUntil([&] {
    got += ReadFor(backup, 50);
    return Unframed(got).size() >= 2;
  }));
  texts = Unframed(got);
  ASSERT_EQ(texts.size(), 2u) << got;
  EXPECT_EQ(texts[1], "<CalcBackup Command=\"NXT\" LoadData=\"0\"/>");
}

TEST_F(BackupTransport, ReceiveOnlyInstanceAppliesEachTextOnceAndInOrder) {
  TestListener primary1, primary2;
  Client("CalcBackup1", primary1.port);
  Client("CalcBackup2", primary2.port);
  ASSERT_EQ(StartBackupReception(), 1);
  EXPECT_TRUE(IsBackupClient());
  const int link1 = primary1.Accept();
  const int link2 = primary2.Accept();
  ASSERT_GE(link1, 0);
  ASSERT_GE(link2, 0);
  sockets_.push_back(link1);
  sockets_.push_back(link2);
  ASSERT_TRUE(
      WaitUntil([] { return BackupChannel(0)->linkUp > 0 && BackupChannel(1)->linkUp > 0; }));

  // The primary writes every text on both channels; two "Next" on purpose.
  const std::string texts = Frame("<INI/>") + Frame("<NXT/>") + Frame("<NXT/>") + Frame("<BTN/>");
  ASSERT_EQ(net::SendBytes(link1, texts.data(), static_cast<int>(texts.size())),
            static_cast<int>(texts.size()));
  for (size_t at = 0; at < texts.size(); at += 5) {  // the copy comes in pieces
    const std::string piece = texts.substr(at, 5);
    ASSERT_EQ(net::SendBytes(link2, piece.data(), static_cast<int>(piece.size())),
              static_cast<int>(piece.size()));
  }
  ASSERT_TRUE(PumpUntil([&] { return Delivered().size() >= 4 && BackupTextsWaiting() == 0; }));
  PumpUntil([] { return false; }, 200);
  EXPECT_EQ(Delivered(), (Texts{"<INI/>", "<NXT/>", "<NXT/>", "<BTN/>"}));
}

TEST_F(BackupTransport, OpenSerialChannelCountsAsLinked) {
  support::PseudoTerminal device;  // the test plays the device
  ASSERT_FALSE(device.path.empty());
  Ini("CalcBackup2", "Portnum", "3");
  Ini("CalcBackup2", "Device", device.path);
  ASSERT_EQ(StartBackupReception(), 1);
  EXPECT_TRUE(IsBackupClient());
  EXPECT_TRUE(AnyBackupChannelConnected());
  const std::string frame = Frame("<CalcBackup Command=\"PRV\" LoadData=\"0\"/>");
  ASSERT_EQ(::write(device.fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
  ASSERT_TRUE(PumpUntil([&] { return !Delivered().empty(); }));
  EXPECT_EQ(Delivered(), (Texts{"<CalcBackup Command=\"PRV\" LoadData=\"0\"/>"}));

  CloseBackupChannels();
  EXPECT_FALSE(AnyBackupChannelConnected());
}

TEST_F(BackupTransport, NothingOpensStandAloneOrUnconfigured) {
  EXPECT_EQ(StartBackupReception(), 0);
  EXPECT_FALSE(BackupReceiveThreadRunning());
  EXPECT_TRUE(LoggedAnywhere("Portnumber for Section CalcBackup1 undefined!"));

  IsStandAlone = 1;
  Client("CalcBackup1", UnusedPort());
  EXPECT_EQ(StartBackupReception(), 0);
  EXPECT_FALSE(BackupReceiveThreadRunning());
  EXPECT_FALSE(IsBackupClient());
  EXPECT_EQ(BackupChannel(0)->running, 0);
  SendBackupText("<CalcBackup/>");  // goes nowhere
}

TEST_F(BackupTransport, RestartReopensOnlyChannelsOfTheActiveConfiguration) {
  TestListener primary;
  // Not configured at start-up.
  EXPECT_EQ(StartBackupReception(), 0);
  Client("CalcBackup1", primary.port);
  // Without a list of configurations the channel belongs to none...
  RestartBackupChannels();
  EXPECT_EQ(BackupChannel(0)->running, 0);
  // ...unless mixed configurations are allowed.
  Ini("GENERAL", "MixedConfigs", "1");
  RestartBackupChannels();
  const int link = primary.Accept();
  ASSERT_GE(link, 0);
  sockets_.push_back(link);
  EXPECT_TRUE(IsBackupClient());
  // The first channel opened by a restart gets its receive thread.
  EXPECT_TRUE(BackupReceiveThreadRunning());
  const std::string frame = Frame("<CalcBackup Command=\"NXT\"/>");
  ASSERT_EQ(net::SendBytes(link, frame.data(), static_cast<int>(frame.size())),
            static_cast<int>(frame.size()));
  ASSERT_TRUE(PumpUntil([&] { return !Delivered().empty(); }));
  EXPECT_EQ(Delivered(), (Texts{"<CalcBackup Command=\"NXT\"/>"}));
}

}  // namespace
}  // namespace skx::run

namespace skx::run {
namespace {

TEST_F(BackupTransport, AClientReconnectsOnItsIntervalAndAFrameDoesNotSpanTwoConnections) {
  TestListener primary;
  Client("CalcBackup1", primary.port);
  Ini("CalcBackup1", "ReconnectInterval", "600");
  ASSERT_EQ(StartBackupReception(), 1);
  int link = primary.Accept();
  ASSERT_GE(link, 0);
  ASSERT_TRUE(WaitUntil([] { return BackupChannel(0)->linkUp > 0; }));
  // A frame begun, then the primary goes.
  const std::string begun = "\x02<CalcBackup Command=\"N";
  ASSERT_EQ(net::SendBytes(link, begun.data(), static_cast<int>(begun.size())),
            static_cast<int>(begun.size()));
  // Read on this connection: the callback takes all the bytes that came
  // with its notice.
  int read = 0;
  ASSERT_TRUE(WaitUntil([&] { return (read += Pump()) > 0; })) << "the begun frame was never read";
  ::close(link);
  ASSERT_TRUE(PumpUntil([] { return BackupChannel(0)->linkUp == 0; }));
  ASSERT_TRUE(WaitUntil([&] { return !Timers().empty(); }));
  EXPECT_EQ(Timers().back(), std::make_pair(RECONNECT_TIMER_ID, 600u));

  // The owner window's reconnect timer.
  ReconnectLostBackupChannels();
  link = primary.Accept();
  ASSERT_GE(link, 0);
  sockets_.push_back(link);
  ASSERT_TRUE(WaitUntil([] { return BackupChannel(0)->linkUp > 0; }));
  const std::string rest = "XT\"/>" + Frame("<NXT/>");
  ASSERT_EQ(net::SendBytes(link, rest.data(), static_cast<int>(rest.size())),
            static_cast<int>(rest.size()));
  ASSERT_TRUE(PumpUntil([&] { return !Delivered().empty(); }));
  PumpUntil([] { return false; }, 100);
  EXPECT_EQ(Delivered(), Texts{"<NXT/>"});
  EXPECT_TRUE(LoggedAnywhere("CalcBackup1: unfinished frame of 22 bytes dropped"));
}

}  // namespace
}  // namespace skx::run

namespace skx::run {
namespace {

class BackupCuts : public BackupTransport {
 protected:
  // What the backup reads until it holds `count` run texts (hellos not
  // counted), or a hello came after `hellos` of them, or two seconds pass;
  // the hellos' Next values go to hellos_.
  Texts ReadTexts(int socket, size_t count, size_t hellos = SIZE_MAX) {
    Texts texts;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (texts.size() < count && hellos_.size() <= hellos &&
           std::chrono::steady_clock::now() < deadline) {
      Pump();
      read_ += ReadFor(socket, 20);
      const size_t end = read_.rfind('\x03');
      if (end == std::string::npos) continue;
      for (const std::string& text : Unframed(read_.substr(0, end + 1))) {
        if (const std::optional<BackupLinkText> link = ParseBackupLinkText(text)) {
          stream_ = link->stream;
          hellos_.push_back(link->number);
        } else {
          texts.push_back(text);
        }
      }
      read_.erase(0, end + 1);
    }
    return texts;
  }
  // Reads until the connection's hello came: no text comes before it.
  void ReadHello(int socket) {
    const size_t hellos = hellos_.size();
    const Texts texts = ReadTexts(socket, 1, hellos);
    ASSERT_TRUE(texts.empty()) << "a text before the first receipt: " << texts[0];
    ASSERT_GT(hellos_.size(), hellos);
  }
  // Sends the receipt and waits until the primary took it.
  void Confirm(int socket, uint64_t applied, uint64_t stream = 0) {
    const size_t taken = BackupReceiptsTaken(0);
    const std::string receipt = Frame(BuildBackupReceipt(stream != 0 ? stream : stream_, applied));
    ASSERT_EQ(net::SendBytes(socket, receipt.data(), static_cast<int>(receipt.size())),
              static_cast<int>(receipt.size()));
    ASSERT_TRUE(PumpUntil([&] { return BackupReceiptsTaken(0) > taken; }));
  }
  int Connect(int port) {
    const int socket = ConnectLoopback(port);
    sockets_.push_back(socket);
    return socket;
  }

  std::string read_;
  uint64_t stream_ = 0;
  std::vector<uint64_t> hellos_;
};

TEST_F(BackupCuts, ThePrimarySendsAgainWhatTheBackupDidNotConfirm) {
  const int port = StartPrimary();
  ASSERT_NE(port, 0);
  SendBackupText("<before/>");  // before any backup came: kept for the first
  int backup = Connect(port);
  ASSERT_GE(backup, 0);
  ASSERT_TRUE(WaitUntil([] { return AnyBackupChannelConnected(); }));
  SendBackupText("<A/>");
  // Nothing goes before the backup's first receipt; a fresh backup would
  // get the run's state, but no segment is loaded.
  ReadHello(backup);
  Confirm(backup, 0);
  EXPECT_EQ(ReadTexts(backup, 2), (Texts{"<before/>", "<A/>"}));
  ASSERT_FALSE(hellos_.empty());
  const uint64_t a = hellos_.back() + 1;  // the number of A, counted from the first text
  Confirm(backup, a);
  SendBackupText("<B/>");
  SendBackupText("<C/>");
  EXPECT_EQ(ReadTexts(backup, 2), (Texts{"<B/>", "<C/>"}));

  // Cut in the middle: B and C are not confirmed; D comes while no link is.
  ResetConnection(backup);
  sockets_.pop_back();
  ASSERT_TRUE(PumpUntil([] { return !AnyBackupChannelConnected(); }));
  SendBackupText("<D/>");
  backup = Connect(port);
  ReadHello(backup);
  Confirm(backup, a);
  EXPECT_EQ(ReadTexts(backup, 3), (Texts{"<B/>", "<C/>", "<D/>"}));
  EXPECT_EQ(hellos_.back(), a + 1);
  EXPECT_TRUE(LoggedAnywhere("CalcBackup1: texts " + std::to_string(a + 1) + " to " +
                             std::to_string(a + 2) +
                             " the backup had not confirmed are sent again"));
  Confirm(backup, a + 3);

  // The backup's machine went away without a close: its new connection
  // takes the link, and brings nothing again.
  const int again = Connect(port);
  SendBackupText("<E/>");
  ReadHello(again);
  Confirm(again, a + 3);
  EXPECT_EQ(ReadTexts(again, 1), Texts{"<E/>"});
  EXPECT_EQ(hellos_.back(), a + 4);
}

// The first receipt on a connection says whether the backup holds what the
// kept texts build on: one that holds nothing of this run (started again,
// or following a primary that ran before this one) or lacks texts that are
// given up is sent the run's state in their place (here none: no segment is
// loaded, and the kept texts go as they are); one that holds them, or a
// later receipt, asks nothing.
TEST_F(BackupCuts, TheFirstReceiptOfAConnectionSaysWhetherTheBackupGetsTheRunsState) {
  const int port = StartPrimary();
  ASSERT_NE(port, 0);
  int backup = Connect(port);
  ASSERT_TRUE(WaitUntil([] { return AnyBackupChannelConnected(); }));
  SendBackupText("<A/>");
  SendBackupText("<B/>");
  ReadHello(backup);
  const uint64_t own = stream_;
  Confirm(backup, 0);
  EXPECT_TRUE(
      LoggedAnywhere("CalcBackup1: the backup holds nothing of this run: it gets the "
                     "run's state"));
  EXPECT_TRUE(LoggedAnywhere("Backup: no segment is loaded"));
  EXPECT_EQ(ReadTexts(backup, 2), (Texts{"<A/>", "<B/>"}));
  const uint64_t b = hellos_.back() + 1;
  Confirm(backup, b);
  Confirm(backup, 0, 999);  // not the connection's first: nothing is asked
  const auto states = [&] {
    int count = 0;
    for (const LoggedLine& line : Lines())
      if (line.text.find("it gets the run's state") != std::string::npos) ++count;
    return count;
  };
  struct Case {
    const char* what;
    uint64_t stream;  // 0: this run's
    uint64_t applied;
    const char* logged;  // nullptr: no state
  } cases[] = {
      {"holds what was confirmed", 0, b, nullptr},
      {"lacks texts given up", 0, b - 1, "those up to "},
      {"started again", 0, 0, "the backup holds nothing of this run"},
      {"followed another run", 999, b, "the backup names stream 999, not this run's"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetConnection(backup);
    sockets_.pop_back();
    ASSERT_TRUE(PumpUntil([] { return !AnyBackupChannelConnected(); }));
    backup = Connect(port);
    ReadHello(backup);
    EXPECT_EQ(stream_, own);
    const int before = states();
    SendBackupText("<C/>");
    Confirm(backup, c.applied, c.stream);
    EXPECT_EQ(states(), before + (c.logged != nullptr ? 1 : 0));
    if (c.logged != nullptr) {
      EXPECT_TRUE(LoggedAnywhere(c.logged));
    }
    // Whatever the answer, what was not confirmed then goes.
    const Texts texts = ReadTexts(backup, 1);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().substr(0, 3), "<C/");
    Confirm(backup, hellos_.back() + texts.size() - 1);
  }
}

// At its end the primary reads the receipts itself (no window relays the
// channels' notifications any more): a text held for the connection's first
// receipt goes once it comes, and the wait ends when the backup confirmed
// it; a backup that confirms nothing is waited for no longer than asked, a
// link that goes ends the wait.
TEST_F(BackupCuts, AtItsEndThePrimaryWaitsUntilItsLinkedBackupConfirmed) {
  const int port = StartPrimary();
  ASSERT_NE(port, 0);
  SendBackupText("<before/>");
  const int backup = Connect(port);
  ASSERT_TRUE(WaitUntil([] { return AnyBackupChannelConnected(); }));
  SendBackupText("<A/>");
  ReadHello(backup);
  const uint64_t a = hellos_.back() + 1;
  std::thread peer([&] {
    // The first receipt: the backup holds what came before A.
    const std::string first = Frame(BuildBackupReceipt(stream_, a - 1));
    (void)net::SendBytes(backup, first.data(), static_cast<int>(first.size()));
    // Read without pumping: no window relays anything now.
    std::string got;
    for (int i = 0; i < 500 && got.find(Frame("<A/>")) == std::string::npos; ++i)
      got += ReadFor(backup, 20);
    if (got.find(Frame("<A/>")) == std::string::npos) return;
    const std::string receipt = Frame(BuildBackupReceipt(stream_, a));
    (void)net::SendBytes(backup, receipt.data(), static_cast<int>(receipt.size()));
  });
  const bool confirmed = AwaitBackupConfirmations(60000);
  peer.join();
  EXPECT_TRUE(confirmed);
  EXPECT_TRUE(LoggedAnywhere("CalcBackup1: the backup confirmed every text"));

  SendBackupText("<B/>");
  EXPECT_FALSE(AwaitBackupConfirmations(200));
  const std::string b = std::to_string(a + 1);
  EXPECT_TRUE(LoggedAnywhere("CalcBackup1: texts " + b + " to " + b +
                             " not confirmed as the program ends: not confirmed within 200 ms"));

  ResetConnection(backup);
  sockets_.pop_back();
  EXPECT_FALSE(AwaitBackupConfirmations(60000));
  EXPECT_TRUE(LoggedAnywhere("CalcBackup1: texts " + b + " to " + b +
                             " not confirmed as the program ends: the link went") ||
              LoggedAnywhere("CalcBackup1: texts " + b + " to " + b +
                             " not confirmed as the program ends: no backup is linked"));
}

TEST_F(BackupCuts, TheBackupConfirmsWhatItAppliedAndTakesNothingTwice) {
  const int port = UnusedPort();
  int primary = ListenLoopback(port);
  ASSERT_GE(primary, 0);
  Client("CalcBackup1", port);
  Ini("CalcBackup1", "ReconnectInterval", "300");
  ASSERT_EQ(StartBackupReception(), 1);
  int link = net::AcceptConnection(primary, nullptr);
  ASSERT_GE(link, 0);
  ASSERT_TRUE(WaitUntil([] { return BackupChannel(0)->linkUp > 0; }));
  const auto send = [&](const std::string& bytes) {
    ASSERT_EQ(net::SendBytes(link, bytes.data(), static_cast<int>(bytes.size())),
              static_cast<int>(bytes.size()));
  };
  // Receipts name the last text applied.
  const auto receipt = [&](uint64_t stream, uint64_t applied) {
    const std::string wanted = Frame(BuildBackupReceipt(stream, applied));
    std::string got;
    return PumpUntil([&] {
      got += ReadFor(link, 20);
      return got.find(wanted) != std::string::npos;
    });
  };
  send(Frame(BuildBackupHello(40, 1)) + Frame("<A/>") + Frame("<B/>"));
  ASSERT_TRUE(PumpUntil([&] { return Delivered().size() == 2; }));
  EXPECT_TRUE(receipt(40, 2));

  // The primary is killed: the backup keeps trying while it is away.
  ::close(link);
  net::CloseSocket(primary);
  ASSERT_TRUE(PumpUntil([] { return BackupChannel(0)->linkUp == 0; }));
  for (int tick = 0; tick < 2; ++tick) {
    ReconnectLostBackupChannels();
    EXPECT_EQ(BackupChannel(0)->linkUp, 0);
  }
  primary = ListenLoopback(port);
  ASSERT_GE(primary, 0);
  ReconnectLostBackupChannels();
  link = net::AcceptConnection(primary, nullptr);
  ASSERT_GE(link, 0);
  // The same run of the primary sends again from B: only C is new.
  send(Frame(BuildBackupHello(40, 2)) + Frame("<B/>") + Frame("<C/>"));
  ASSERT_TRUE(PumpUntil([&] { return Delivered().size() == 3; }));
  EXPECT_TRUE(receipt(40, 3));
  // A primary started anew counts from 1 again.
  send(Frame(BuildBackupHello(41, 1)) + Frame("<A/>"));
  ASSERT_TRUE(PumpUntil([&] { return Delivered().size() == 4; }));
  EXPECT_TRUE(receipt(41, 1));
  EXPECT_EQ(Delivered(), (Texts{"<A/>", "<B/>", "<C/>", "<A/>"}));
  sockets_.push_back(link);
  net::CloseSocket(primary);
}

}  // namespace
}  // namespace skx::run
