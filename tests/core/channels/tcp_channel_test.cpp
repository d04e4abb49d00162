#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>

#include "channel_fixture.h"
#include "core/channels/channel_config.h"
#include "core/channels/channel_io.h"
#include "core/channels/channel_session.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/net/tcp_socket.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "support/temp_folder.h"

namespace skx {
namespace {

// What the owners' receive callbacks read, by channel.
std::mutex ReceivedMutex;
std::string Received;

intptr_t ReadAll(ui::Window* window, unsigned, uintptr_t, intptr_t lParam) {
  auto* channel = reinterpret_cast<Channel*>(lParam);
  char buffer[256];
  const int n = ReadChannel(window, buffer, sizeof buffer, channel);
  std::lock_guard<std::mutex> lock(ReceivedMutex);
  if (n > 0) Received.append(buffer, static_cast<size_t>(n));
  return 0;
}

std::string TakeReceived() {
  std::lock_guard<std::mutex> lock(ReceivedMutex);
  std::string out;
  out.swap(Received);
  return out;
}

class TcpChannel : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    TakeReceived();
  }
  void TearDown() override {
    CloseChannel(&channel_);
    ChannelTest::TearDown();
  }

  // Configures and opens [section] as the owners do.
  int Open(const std::string& section) {
    Ini(section, "Portnum", "1");
    if (ConfigureChannel(&channel_, section.c_str(), 1) != 0) return -1;
    channel_.receiveCallback = ReadAll;
    channel_.inUse = 1;
    return OpenChannel(&channel_);
  }

  // Pumps notifications until the text arrived.
  bool Receive(const std::string& text) {
    std::string got;
    const bool done = WaitUntil([&] {
      Pump();
      got += TakeReceived();
      return got.size() >= text.size();
    });
    EXPECT_EQ(got, text);
    return done && got == text;
  }

  Channel channel_;
};

TEST_F(TcpChannel, ServerServesOneClientAtATime) {
  const int port = UnusedPort();
  Ini("Server", "IPPort", std::to_string(port));
  Ini("Server", "IPServer", "1");
  ASSERT_EQ(Open("Server"), 1);
  EXPECT_EQ(channel_.linkUp, 0);

  const int first = ConnectLoopback(port);
  ASSERT_GE(first, 0);
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 1; }));
  EXPECT_TRUE(WaitUntil([&] {
    return Logged("Server Socket " + std::to_string(port) + " Connection established", false);
  }));
  const int second = ConnectLoopback(port, "127.0.0.2");  // another host: it waits
  ASSERT_GE(second, 0);
  ASSERT_EQ(net::SendBytes(second, "later", 5), 5);
  ASSERT_EQ(net::SendBytes(first, "hello", 5), 5);
  ASSERT_TRUE(Receive("hello"));

  WriteChannel(&channel_, "back", 4);
  EXPECT_EQ(ReadFor(first, 2000, 4), "back");

  net::CloseSocket(first);
  ASSERT_TRUE(Receive("later"));
  EXPECT_TRUE(Logged(
      "Server Connection Reset on socket " + std::to_string(port) +
          " with error 0: the peer closed the link",
      false));
  EXPECT_EQ(channel_.linkUp, 1);
  net::CloseSocket(second);
}

// The peer sends, then dies before the server has read it all; the
// server's send fails on the dead connection. Every byte that came is
// handed on before the link goes, and the next peer is served.
TEST_F(TcpChannel, ServerReadsWhatCameBeforeAFailedSendThenServesTheNextPeer) {
  const int port = UnusedPort();
  Ini("Server", "IPPort", std::to_string(port));
  Ini("Server", "IPServer", "1");
  ASSERT_EQ(Open("Server"), 1);
  const int first = ConnectLoopback(port);
  ASSERT_GE(first, 0);
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 1; }));
  ASSERT_EQ(net::SendBytes(first, "G01012\r", 7), 7);
  ASSERT_TRUE(WaitForPost());
  const std::string rest(300, 'M');
  ASSERT_EQ(net::SendBytes(first, rest.data(), static_cast<int>(rest.size())),
            static_cast<int>(rest.size()));
  ResetConnection(first);
  EXPECT_FALSE(WriteChannelChecked(&channel_, "G01012\r\n", 8, 0));
  ASSERT_TRUE(Receive("G01012\r" + rest));
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 0; }));
  EXPECT_TRUE(LoggedAnywhere("Server send failed socket " + std::to_string(port)));

  const int second = ConnectLoopback(port);
  ASSERT_GE(second, 0);
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 1; }));
  EXPECT_TRUE(WriteChannelChecked(&channel_, "again", 5, 0));
  EXPECT_EQ(ReadFor(second, 2000, 5), "again");
  net::CloseSocket(second);
}

TEST_F(TcpChannel, ServerRefusesPeersOffItsList) {
  const int port = UnusedPort();
  Ini("Server", "IPPort", std::to_string(port));
  Ini("Server", "IPServer", "1");
  Ini("Server", "AllowedPeers", "10.9.9.9");
  ASSERT_EQ(Open("Server"), 1);
  const int stranger = ConnectLoopback(port);
  ASSERT_GE(stranger, 0);
  ASSERT_TRUE(WaitUntil([&] { return LoggedAnywhere("Connection from 127.0.0.1 refused"); }));
  EXPECT_EQ(channel_.linkUp, 0);
  std::string got;
  EXPECT_TRUE(ClosedByPeer(stranger, &got));  // closed on it
  EXPECT_EQ(got, "");
  net::CloseSocket(stranger);
  CloseChannel(&channel_);

  Ini("Server", "AllowedPeers", "10.9.9.9,127.0.0.1");
  ASSERT_EQ(Open("Server"), 1);
  const int known = ConnectLoopback(port);
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 1; }));
  net::CloseSocket(known);
}

TEST_F(TcpChannel, ClearingAnOpenChannelClosesItFirst) {
  const int port = UnusedPort();
  Ini("Server", "IPPort", std::to_string(port));
  Ini("Server", "IPServer", "1");
  Ini("General", "KeepAlive", "1");
  ASSERT_EQ(Open("Server"), 1);
  ClearChannel(&channel_);
  EXPECT_EQ(channel_.session.get(), nullptr);
  EXPECT_EQ(channel_.listenSocket, -1);
  const int again = net::OpenTcpSocket();
  EXPECT_TRUE(net::BindSocket(again, LoopbackAddress(port)));  // the port is free again
  net::CloseSocket(again);
}

// A client that links at its first try logs that the link stands, as one
// that links after failed tries does, so a script can wait for either.
TEST_F(TcpChannel, AClientLinkedAtItsFirstTryLogsThatTheLinkStands) {
  TestListener server;
  Ini("Client", "IPPort", std::to_string(server.port));
  Ini("Client", "IPAddress", "127.0.0.1");
  ASSERT_EQ(Open("Client"), 1);
  EXPECT_TRUE(Logged("Client Socket " + std::to_string(server.port) +
                         " Connection established to 127.0.0.1",
                     false));
}

TEST_F(TcpChannel, ClientNoticesThePeerLeavingAndReconnectsOnTheTimer) {
  TestListener server;
  Ini("Client", "IPPort", std::to_string(server.port));
  Ini("Client", "IPAddress", "127.0.0.1");
  Ini("Client", "ReconnectInterval", "500");
  ASSERT_EQ(Open("Client"), 1);
  EXPECT_EQ(channel_.linkUp, 1);
  int peer = server.Accept();
  ASSERT_GE(peer, 0);
  ASSERT_EQ(net::SendBytes(peer, "abc", 3), 3);
  ASSERT_TRUE(Receive("abc"));

  net::CloseSocket(peer);
  // One line says so, no box; the worker ends and the owner's read of a
  // notification still on its way finds no connection, quietly.
  const std::string reset = "Client Connection Reset on socket " + std::to_string(server.port) +
                            " with error 0: the peer closed the link";
  ASSERT_TRUE(WaitUntil([&] { return Logged(reset, false); }));
  const auto session = channel_.session.get();
  ASSERT_TRUE(WaitUntil([&] {
    std::lock_guard<std::mutex> lock(session->mutex);
    return session->workerEnded;
  }));
  char byte;
  EXPECT_EQ(ReadChannel(nullptr, &byte, 1, &channel_), -1);
  for (const LoggedLine& line : Lines()) {
    EXPECT_FALSE(line.box) << line.text;
    EXPECT_EQ(line.text.find("10038"), std::string::npos) << line.text;
  }
  EXPECT_EQ(channel_.linkUp, 0);
  EXPECT_EQ(channel_.dataSocket, -1);
  ASSERT_TRUE(WaitUntil([&] { return !Timers().empty(); }));
  EXPECT_EQ(Timers().back(), std::make_pair(RECONNECT_TIMER_ID, 500u));
  WriteChannel(&channel_, "x", 1);  // dropped without a connection

  // The owner's timer handler opens the channel again.
  ASSERT_EQ(OpenChannel(&channel_), 1);
  peer = server.Accept();
  ASSERT_GE(peer, 0);
  EXPECT_EQ(channel_.linkUp, 1);
  WriteChannel(&channel_, "again", 5);
  EXPECT_EQ(ReadFor(peer, 2000, 5), "again");
  net::CloseSocket(peer);
}

TEST_F(TcpChannel, RefusedConnectsByConnectionMode) {
  const int port = UnusedPort();
  Ini("Client", "IPPort", std::to_string(port));
  Ini("Client", "IPAddress", "127.0.0.1");
  Ini("Client", "ReconnectInterval", "250");
  const std::string withError = "Client Connect failed on socket " + std::to_string(port) +
                                " with error 10061: Connection refused";

  Ini("General", "ConnectionMode", "0");
  EXPECT_EQ(Open("Client"), 0);
  EXPECT_TRUE(Logged(withError, true));
  ASSERT_EQ(Timers().size(), 1u);
  // A reconnection attempt that fails again is only logged.
  EXPECT_EQ(OpenChannel(&channel_), 0);
  EXPECT_TRUE(Logged(withError, false));
  EXPECT_EQ(Timers().size(), 2u);
  CloseChannel(&channel_);
  ClearChannel(&channel_);

  Ini("General", "ConnectionMode", "1");
  EXPECT_EQ(Open("Client"), 0);
  EXPECT_TRUE(Logged("Client Connect failed on socket " + std::to_string(port), true));
  EXPECT_EQ(Timers().size(), 2u);
}

TEST_F(TcpChannel, ConnectToAPeerThatDoesNotAnswerEndsAtTheTimeoutInEveryMode) {
  // A listener whose queue is full lets further connects hang.
  TestListener server(0);
  std::vector<int> waiting;
  for (int i = 0; i < 3; ++i) {
    const int s = net::OpenTcpSocket();
    net::SetNonBlocking(s);
    net::StartConnect(s, LoopbackAddress(server.port));
    waiting.push_back(s);
  }
  Ini("General", "ConnectionTimeout", "150");
  Ini("Client", "IPPort", std::to_string(server.port));
  Ini("Client", "IPAddress", "127.0.0.1");
  Ini("Client", "ReconnectInterval", "250");
  const std::string failed = "Client Connect failed on socket " + std::to_string(server.port);
  for (const char* mode : {"1", "0"}) {
    Ini("General", "ConnectionMode", mode);
    EXPECT_EQ(Open("Client"), 0) << mode;
    CloseChannel(&channel_);
    ClearChannel(&channel_);
  }
  // Mode 1 gives up without a reconnect timer; mode 0 counts the timeout as
  // a failed connect and tries again on its timer.
  EXPECT_TRUE(Logged(failed, true));
  EXPECT_TRUE(Logged(failed + " with error 10060: Connection timed out", true));
  EXPECT_EQ(Timers().size(), 1u);
  for (int s : waiting) net::CloseSocket(s);
}

TEST_F(TcpChannel, ClientWithoutAddressFailsEvenWithAServerOnThisMachine) {
  TestListener server;
  Ini("Client", "IPPort", std::to_string(server.port));
  for (const char* mode : {"0", "1"}) {
    Ini("General", "ConnectionMode", mode);
    EXPECT_EQ(Open("Client"), 0) << mode;
    EXPECT_EQ(channel_.linkUp, 0) << mode;
    CloseChannel(&channel_);
    ClearChannel(&channel_);
  }
  EXPECT_EQ(server.Accept(100), -1);
  EXPECT_TRUE(Logged("Client Connect failed on socket " + std::to_string(server.port) +
                         " with error 10049: Can't assign requested address",
                     true));
}

// A peer that never reads: sends meet a full buffer.
class BlockedSend : public TcpChannel {
 protected:
  void Connect() {
    Ini("Client", "IPPort", std::to_string(server_.port));
    Ini("Client", "IPAddress", "127.0.0.1");
    ASSERT_EQ(Open("Client"), 1);
    peer_ = server_.Accept();
    ASSERT_GE(peer_, 0);
  }
  void TearDown() override {
    net::CloseSocket(peer_);
    TcpChannel::TearDown();
  }
  TestListener server_;
  int peer_ = -1;
};

TEST_F(BlockedSend, WritesNeverWaitAndAPeerThatDoesNotReadLosesItsLinkOnceItsQueueIsFull) {
  // Small socket buffers on both sides, so that the queue does the holding.
  const int small = 4096;
  ASSERT_EQ(setsockopt(server_.socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small), 0);
  Connect();
  ASSERT_EQ(setsockopt(channel_.dataSocket, SOL_SOCKET, SO_SNDBUF, &small, sizeof small), 0);
  channel_.sendQueueLimit = 1u << 20;
  const std::string chunk(16 << 10, 'x');
  size_t taken = 0;
  int writes = 0;
  while (writes++ < 1000 &&
         WriteChannelChecked(&channel_, chunk.data(), static_cast<int>(chunk.size())))
    taken += chunk.size();
  EXPECT_GE(taken, channel_.sendQueueLimit);
  EXPECT_LT(taken, channel_.sendQueueLimit + (1u << 20));
  EXPECT_EQ(channel_.linkUp, 0);
  EXPECT_EQ(channel_.dataSocket, -1);
  EXPECT_TRUE(Pauses().empty());
  EXPECT_TRUE(LoggedAnywhere("Client link dropped: the peer does not read ("));
  EXPECT_FALSE(WriteChannelChecked(&channel_, "y", 1));  // nothing more until a reconnection
}

TEST_F(BlockedSend, APeerThatReadsAgainLetsTheSendFinish) {
  Connect();
  // More than the socket buffers hold, read more slowly than it is sent: the
  // write returns at once and the worker sends the rest as the peer reads.
  const std::string big(16 << 20, 'x');
  ASSERT_TRUE(WriteChannelChecked(&channel_, big.data(), static_cast<int>(big.size())));
  ASSERT_TRUE(WriteChannelChecked(&channel_, "end", 3));
  const std::string got = ReadFor(peer_, 60000, big.size() + 3);
  EXPECT_EQ(got.size(), big.size() + 3);
  EXPECT_TRUE(got == big + "end");
  EXPECT_NE(channel_.dataSocket, -1);
  EXPECT_EQ(channel_.connected, 1);
  // How often the queue met a full socket, once it has gone.
  EXPECT_TRUE(WaitUntil([&] { return LoggedAnywhere("Client block counter "); }));
}

TEST_F(TcpChannel, KeepAliveBytesFallBetweenFrames) {
  ChannelTiming timing = CurrentChannelTiming();
  timing.keepAliveIntervalMs = 0;
  SetChannelTiming(timing);
  Ini("General", "KeepAlive", "1");
  TestListener server;
  Ini("Client", "IPPort", std::to_string(server.port));
  Ini("Client", "IPAddress", "127.0.0.1");
  ASSERT_EQ(Open("Client"), 1);
  const int peer = server.Accept();
  ASSERT_GE(peer, 0);

  const int frames = 300;
  std::thread writer([&] {
    for (int i = 0; i < frames; ++i) {
      ChannelFrameGuard frame(&channel_);
      for (char c : std::string("\x02"
                                "0123456789\x03"))
        WriteChannelChar(&channel_, c);
    }
  });
  std::string got;
  const size_t frameBytes = static_cast<size_t>(frames) * 12;
  WaitUntil([&] {
    got += ReadFor(peer, 10);
    size_t nonZero = 0;
    for (char c : got) nonZero += c != 0;
    return nonZero >= frameBytes;
  });
  writer.join();
  got += ReadFor(peer, 50);

  int zeros = 0;
  int complete = 0;
  bool inFrame = false;
  for (char c : got) {
    if (c == '\x02') inFrame = true;
    if (c == 0) {
      ++zeros;
      EXPECT_FALSE(inFrame) << "a keep-alive byte inside a frame";
    }
    if (c == '\x03') {
      inFrame = false;
      ++complete;
    }
  }
  EXPECT_EQ(complete, frames);
  EXPECT_GT(zeros, 0);
  net::CloseSocket(peer);
}

TEST_F(TcpChannel, CloseUnderLoadEndsNotifications) {
  ChannelTiming timing = CurrentChannelTiming();
  timing.closeWaitMs = 60000;  // long enough for any machine to end the worker
  SetChannelTiming(timing);
  const int port = UnusedPort();
  Ini("Server", "IPPort", std::to_string(port));
  Ini("Server", "IPServer", "1");
  ASSERT_EQ(Open("Server"), 1);
  const int client = ConnectLoopback(port);
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 1; }));
  std::atomic<bool> stop{false};
  std::thread flood([&] {
    while (!stop) net::SendBytes(client, "data", 4);
  });
  for (int i = 0; i < 50; ++i) {
    WaitForPost(1000);
    Pump();
  }
  ASSERT_TRUE(WaitForPost(1000));  // one more is waiting to be handed on
  // The worker ends and is joined, not left behind after the close's wait.
  const auto session = channel_.session.get();
  CloseChannel(&channel_);
  {
    std::lock_guard<std::mutex> lock(session->mutex);
    EXPECT_TRUE(session->workerEnded);
  }
  EXPECT_EQ(Pump(), 0);
  EXPECT_FALSE(WaitForPost(100));
  stop = true;
  flood.join();
  net::CloseSocket(client);
}

TEST_F(TcpChannel, CloseLeavesAThreadThatHangsBehind) {
  ChannelTiming timing = CurrentChannelTiming();
  timing.closeWaitMs = 50;
  timing.keepAliveIntervalMs = 20;
  SetChannelTiming(timing);
  Ini("General", "KeepAlive", "1");
  // The keep-alive thread hangs in its log line about the failed send, as a
  // thread may hang in a box the operator has not closed.
  std::mutex hangMutex;
  std::condition_variable released;
  bool release = false;
  std::atomic<bool> hanging{false}, goneOn{false};
  lineWait_ = [&](const std::string& line) {
    if (line.find("connection reset2!") == std::string::npos) return;
    hanging = true;
    {
      std::unique_lock<std::mutex> hang(hangMutex);
      released.wait(hang, [&] { return release; });
    }
    goneOn = true;
  };
  TestListener server;
  Ini("Client", "IPPort", std::to_string(server.port));
  Ini("Client", "IPAddress", "127.0.0.1");
  Ini("Client", "ReconnectInterval", "500");
  ASSERT_EQ(Open("Client"), 1);
  // The peer's byte waits to be read, so the worker no longer looks at the
  // socket; the peer then resets the connection and the keep-alive byte
  // that follows fails.
  const int peer = server.Accept();
  ASSERT_EQ(net::SendBytes(peer, "x", 1), 1);
  ASSERT_TRUE(WaitForPost());
  const linger reset{1, 0};
  ASSERT_EQ(setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset), 0);
  net::CloseSocket(peer);
  ASSERT_TRUE(WaitUntil([&] { return hanging.load(); }));

  const size_t timersBefore = Timers().size();
  const std::weak_ptr<ChannelSession> session = channel_.session.get();
  CloseChannel(&channel_);
  EXPECT_FALSE(goneOn.load());  // the close did not wait for the hanging thread
  ClearChannel(&channel_);
  {
    std::lock_guard<std::mutex> lock(hangMutex);
    release = true;
  }
  released.notify_all();
  // The thread, going on, finds the channel closed and ends: no reconnect
  // timer for a channel that is gone. (The session goes with the last
  // thread that holds it.)
  ASSERT_TRUE(WaitUntil([&] { return goneOn.load() && session.expired(); }));
  EXPECT_EQ(Timers().size(), timersBefore);
  EXPECT_EQ(Pump(), 0);
  std::lock_guard<std::mutex> lock(mutex_);
  lineWait_ = nullptr;
}

}  // namespace
}  // namespace skx

namespace skx {
namespace {

// The worker's idle time runs on a clock the test moves.
class IdleLink : public TcpChannel {
 protected:
  void SetUp() override {
    TcpChannel::SetUp();
    os::SetClockSource(&clock_);
  }
  void TearDown() override {
    TcpChannel::TearDown();
    os::SetClockSource(nullptr);
  }
  // Waits until the worker has begun a round after this call.
  bool NextRound() {
    const auto session = channel_.session.get();
    const uint32_t from = session->rounds.load();
    return WaitUntil([&] { return session->rounds.load() >= from + 2; });
  }
  os::FixedClock clock_{os::LocalTime{}};
};

TEST_F(IdleLink, AServerDropsASilentPeerAndKeepsOneThatSpeaks) {
  const int port = UnusedPort();
  Ini("Server", "IPPort", std::to_string(port));
  Ini("Server", "IPServer", "1");
  Ini("Server", "IdleTimeout", "400");
  ASSERT_EQ(Open("Server"), 1);
  EXPECT_EQ(channel_.idleTimeout, 400u);

  // A peer that sends a keep-alive byte now and then stays.
  const int talker = ConnectLoopback(port);
  ASSERT_GE(talker, 0);
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 1; }));
  for (int i = 0; i < 8; ++i) {
    ASSERT_EQ(net::SendBytes(talker, "", 1), 1);
    ASSERT_TRUE(Receive(std::string(1, '\0')));
    clock_.AdvanceTick(300);
    ASSERT_TRUE(NextRound());
  }
  EXPECT_EQ(channel_.linkUp, 1);
  net::CloseSocket(talker);
  ASSERT_TRUE(WaitUntil([&] {
    Pump();
    return channel_.linkUp == 0;
  }));

  // A silent one is dropped after the idle time, and the next one served.
  const int silent = ConnectLoopback(port);
  ASSERT_GE(silent, 0);
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 1; }));
  clock_.AdvanceTick(399);
  ASSERT_TRUE(NextRound());
  EXPECT_EQ(channel_.linkUp, 1);
  clock_.AdvanceTick(1);
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 0; }));
  // The worker logs the drop after it let the link go.
  EXPECT_TRUE(WaitUntil([&] {
    return LoggedAnywhere(
        "Server Connection from 127.0.0.1 dropped: nothing received or acknowledged for 400 ms");
  }));
  std::string got;
  EXPECT_TRUE(ClosedByPeer(silent, &got));  // closed from the server's side
  EXPECT_EQ(got, "");
  net::CloseSocket(silent);
  const int next = ConnectLoopback(port);
  ASSERT_GE(next, 0);
  ASSERT_EQ(net::SendBytes(next, "next", 4), 4);
  ASSERT_TRUE(Receive("next"));
  net::CloseSocket(next);
}

TEST_F(IdleLink, WithKeepAliveAListenerThatReadsStaysConnected) {
  ChannelTiming timing = CurrentChannelTiming();
  timing.keepAliveIntervalMs = 5;
  SetChannelTiming(timing);
  Ini("General", "KeepAlive", "1");
  const int port = UnusedPort();
  Ini("Server", "IPPort", std::to_string(port));
  Ini("Server", "IPServer", "1");
  ASSERT_EQ(Open("Server"), 1);
  EXPECT_EQ(channel_.idleTimeout, 25u);
  const int listener = ConnectLoopback(port);
  ASSERT_GE(listener, 0);
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 1; }));
  const auto session = channel_.session.get();
  // It never sends; the keep-alive bytes it is sent are acknowledged, and
  // that is word from it, round after round of the idle time.
  std::string read;
  for (int i = 0; i < 10; ++i) {
    clock_.AdvanceTick(20);
    ASSERT_TRUE(WaitUntil([&] {
      read += ReadFor(listener, 10);
      return session->lastHeardMs.load() == os::MonotonicMs();
    })) << i;
  }
  EXPECT_EQ(channel_.linkUp, 1);
  EXPECT_NE(read.find('\0'), std::string::npos) << read.size();
  EXPECT_FALSE(
      LoggedAnywhere("Server Connection from 127.0.0.1 dropped: nothing received or "
                     "acknowledged for 25 ms"));
  net::CloseSocket(listener);
}

TEST_F(TcpChannel, APeerThatComesWhileTheLinkIsHeldIsLoggedAndServedNext) {
  const int port = UnusedPort();
  Ini("Server", "IPPort", std::to_string(port));
  Ini("Server", "IPServer", "1");
  Ini("Server", "AllowedPeers", "127.0.0.1,127.0.0.2");
  ASSERT_EQ(Open("Server"), 1);
  EXPECT_EQ(channel_.idleTimeout, 0u);  // without keep-alive bytes: none
  const int holder = ConnectLoopback(port);
  ASSERT_GE(holder, 0);
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 1; }));
  const int waiting = ConnectLoopback(port, "127.0.0.2");
  ASSERT_GE(waiting, 0);
  ASSERT_TRUE(WaitUntil([&] {
    return LoggedAnywhere("Server Connection from 127.0.0.2 waits: 127.0.0.1 holds the link");
  }));
  ASSERT_EQ(net::SendBytes(waiting, "queued", 6), 6);
  net::CloseSocket(holder);
  ASSERT_TRUE(Receive("queued"));
  net::CloseSocket(waiting);
}

TEST_F(TcpChannel, ANewConnectionFromTheHolderReplacesItsDeadOne) {
  const int port = UnusedPort();
  Ini("Server", "IPPort", std::to_string(port));
  Ini("Server", "IPServer", "1");
  Ini("Server", "AllowedPeers", "127.0.0.1");
  ASSERT_EQ(Open("Server"), 1);
  // The first connection is never closed, as when the peer's machine went
  // away: without an idle timeout nothing else would free the link.
  const int dead = ConnectLoopback(port);
  ASSERT_GE(dead, 0);
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 1; }));
  const int32_t first = channel_.connection;
  const int fresh = ConnectLoopback(port);
  ASSERT_GE(fresh, 0);
  ASSERT_EQ(net::SendBytes(fresh, "fresh", 5), 5);
  ASSERT_TRUE(Receive("fresh"));
  EXPECT_NE(channel_.connection, first);
  EXPECT_TRUE(LoggedAnywhere(
      "Server Connection from 127.0.0.1 replaces its earlier one, which is dropped"));
  // The old connection was closed by the server.
  std::string got;
  EXPECT_TRUE(ClosedByPeer(dead, &got));
  EXPECT_EQ(got, "");
  WriteChannel(&channel_, "back", 4);
  EXPECT_EQ(ReadFor(fresh, 2000, 4), "back");
  net::CloseSocket(dead);
  net::CloseSocket(fresh);
}

// Writers on the user-interface thread go on while the server's worker
// takes one peer after another: the worker's record of its peer is no
// business of theirs, and the channel stays a TCP channel throughout.
TEST_F(TcpChannel, WritersGoOnWhileTheServerTakesPeerAfterPeer) {
  const int port = UnusedPort();
  Ini("Server", "IPPort", std::to_string(port));
  Ini("Server", "IPServer", "1");
  ASSERT_EQ(Open("Server"), 1);
  constexpr int kPeers = 20;
  std::atomic<int> taken{0};
  std::atomic<bool> done{false};
  std::thread peers([&] {
    for (int i = 0; i < kPeers; ++i) {
      const int32_t before = channel_.connection;
      const int peer = ConnectLoopback(port);
      if (peer < 0) break;
      const bool accepted =
          WaitUntil([&] { return channel_.linkUp == 1 && channel_.connection != before; });
      net::CloseSocket(peer);
      if (!accepted) break;
      ++taken;
      // The next peer comes once this one is let go.
      if (!WaitUntil([&] { return channel_.linkUp == 0; })) break;
    }
    done = true;
  });
  bool ip = true;
  while (!done) {
    ip = ip && IsIpChannel(&channel_);
    (void)WriteChannelChecked(&channel_, "x", 1, 0);
    std::this_thread::yield();
  }
  peers.join();
  EXPECT_EQ(taken.load(), kPeers);
  EXPECT_TRUE(ip);
}

TEST_F(TcpChannel, AClientKeepsTryingAfterARefusedConnectAndAFailedSend) {
  const int port = UnusedPort();
  Ini("Client", "IPPort", std::to_string(port));
  Ini("Client", "IPAddress", "127.0.0.1");
  Ini("Client", "ReconnectInterval", "250");
  // Nobody listens: every tick of the owner's timer tries again.
  EXPECT_EQ(Open("Client"), 0);
  EXPECT_TRUE(ChannelWanted(&channel_));
  for (int tick = 1; tick <= 2; ++tick) {
    EXPECT_TRUE(ReopenLostClient(&channel_)) << tick;
    EXPECT_EQ(channel_.linkUp, 0);
  }
  EXPECT_EQ(Timers().size(), 3u);
  const int server = ListenLoopback(port);
  ASSERT_GE(server, 0);
  EXPECT_TRUE(ReopenLostClient(&channel_));
  EXPECT_EQ(channel_.linkUp, 1);
  // The retries end with a line that says the link stands.
  const std::string linked =
      "Client Socket " + std::to_string(port) + " Connection established to 127.0.0.1 again, after ";
  EXPECT_TRUE(Logged(linked + "3 failed connects", false));
  int peer = net::AcceptConnection(server, nullptr);
  ASSERT_GE(peer, 0);

  // The peer's byte waits to be read, so the worker does not look at the
  // socket; more come, the peer then dies, and only the next send finds
  // out. What it sent before is read all the same, and the link goes (with
  // the reconnect timer) once it is.
  ASSERT_EQ(net::SendBytes(peer, "x", 1), 1);
  ASSERT_TRUE(WaitForPost());
  ASSERT_EQ(net::SendBytes(peer, "yz", 2), 2);
  ResetConnection(peer);
  const size_t timers = Timers().size();
  EXPECT_FALSE(WriteChannelChecked(&channel_, "lost", 4, 0));
  EXPECT_FALSE(WriteChannelChecked(&channel_, "lost", 4, 0));
  EXPECT_EQ(Timers().size(), timers);
  ASSERT_TRUE(Receive("xyz"));
  ASSERT_TRUE(WaitUntil([&] { return channel_.linkUp == 0; }));
  ASSERT_EQ(Timers().size(), timers + 1);
  EXPECT_EQ(Timers().back(), std::make_pair(RECONNECT_TIMER_ID, 250u));
  EXPECT_TRUE(ReopenLostClient(&channel_));
  EXPECT_TRUE(Logged(linked + "the link was lost", false));
  peer = net::AcceptConnection(server, nullptr);
  ASSERT_GE(peer, 0);
  EXPECT_TRUE(WriteChannelChecked(&channel_, "again", 5, 0));
  EXPECT_EQ(ReadFor(peer, 2000, 5), "again");
  net::CloseSocket(peer);
  net::CloseSocket(server);

  // Closed by its owner, the channel is no longer wanted.
  CloseChannel(&channel_);
  EXPECT_FALSE(ChannelWanted(&channel_));
  EXPECT_FALSE(ReopenLostClient(&channel_));
}

TEST(ChannelIdleTimeout, DefaultsToAFewKeepAlivesWhenThoseAreSent) {
  ChannelTiming timing;
  timing.keepAliveIntervalMs = 1000;
  const ChannelTiming old = SetChannelTiming(timing);
  support::TempFolder folder;
  const std::string ini = folder.path() + "/QEVSkorix.INI";
  CopyText(IniFilePath, ini.c_str());
  ASSERT_TRUE(os::IniWriteString(ini, "S", "Portnum", "1"));
  ASSERT_TRUE(os::IniWriteString(ini, "S", "IPPort", "4000"));
  ASSERT_TRUE(os::IniWriteString(ini, "General", "KeepAlive", "1"));
  Channel channel;
  ASSERT_EQ(ConfigureChannel(&channel, "S", 0), 0);
  EXPECT_EQ(channel.idleTimeout, IDLE_TIMEOUT_KEEP_ALIVES * 1000u);
  SetChannelTiming(old);
}

}  // namespace
}  // namespace skx
