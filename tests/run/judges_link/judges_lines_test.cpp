// The link over real lines: a TCP client, a TCP server opened by the
// restart, and a pseudo-terminal standing in for a serial port.
#include "run/judges_link/judges_lines.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "link_fixture.h"
#include "platform/ui/app.h"
#include "platform/uitest/driver.h"
#include "run/judges_link/pump_until.h"
#include "run/judges_link/received_lines.h"
#include "run/judges_link/single_lines.h"
#include "support/loopback.h"

namespace skx::run {
namespace {

int ListenLoopback(int* port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(s, 4) != 0 || ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return -1;
  *port = ntohs(address.sin_port);
  return s;
}

int ConnectLoopback(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

void Put(int fd, const std::string& bytes) {
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

class JudgesLinesTest : public testing::LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    SetJudgesLineWriter(nullptr);  // the real lines
    ForgetRunningTimeLine();
  }
  void TearDown() override {
    CloseIRJudge();
    for (int fd : {client_, serverPeer_, listener_, pty_})
      if (fd >= 0) ::close(fd);
    LinkTest::TearDown();
  }

  bool PumpUntil(const std::function<bool()>& condition) {
    return testing::PumpUntil(driver_, condition, 5);
  }

  // What a peer received so far, read while the link is pumped, until it
  // holds the text (a failure when it never does).
  std::string ReadUntil(int fd, std::string& kept, const std::string& text) {
    const bool came = PumpUntil([&] {
      pollfd p{fd, POLLIN, 0};
      char buffer[512];
      while (::poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        kept.append(buffer, static_cast<size_t>(n));
      }
      return kept.find(text) != std::string::npos;
    });
    EXPECT_TRUE(came) << "no " << text << " came; read: " << kept;
    return kept;
  }

  // [IRJudge1] as a TCP client of a listener of the test; client_ is the
  // judges' system's end.
  void ConnectFirstLine() {
    int port = 0;
    listener_ = ListenLoopback(&port);
    ASSERT_GE(listener_, 0);
    Ini("IRJudge1", "Portnum", "1");
    Ini("IRJudge1", "IPAddress", "127.0.0.1");
    Ini("IRJudge1", "IPPort", std::to_string(port).c_str());
    ASSERT_EQ(OpenIRJudge(0), 0);
    client_ = Accept();
    ASSERT_GE(client_, 0);
  }

  int Accept() {
    pollfd p{listener_, POLLIN, 0};
    return ::poll(&p, 1, 5000) == 1 ? ::accept(listener_, nullptr, nullptr) : -1;
  }

  ui::testing::UiDriver driver_;
  int listener_ = -1, client_ = -1, serverPeer_ = -1, pty_ = -1;
};

TEST_F(JudgesLinesTest, ClientServerAndSerialLinesCarryLinesBothWays) {
  int clientPort = 0;
  listener_ = ListenLoopback(&clientPort);
  ASSERT_GE(listener_, 0);
  pty_ = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(pty_, 0);
  ASSERT_EQ(::grantpt(pty_), 0);
  ASSERT_EQ(::unlockpt(pty_), 0);
  const int serverPort = support::FreeLoopbackPort();
  Ini("IRJudge1", "Portnum", "1");
  Ini("IRJudge1", "IPAddress", "127.0.0.1");
  Ini("IRJudge1", "IPPort", std::to_string(clientPort).c_str());
  Ini("IRJudge2", "Portnum", "2");
  Ini("IRJudge2", "IPServer", "1");
  Ini("IRJudge2", "IPPort", std::to_string(serverPort).c_str());
  Ini("IRJudge3", "Portnum", "3");
  Ini("IRJudge3", "Device", ::ptsname(pty_));

  // The server line waits for the restart.
  ASSERT_EQ(OpenIRJudge(0), 0);
  EXPECT_EQ(IRJudgeOpenLines, 2);
  client_ = Accept();
  ASSERT_GE(client_, 0);
  RestartIRJudge();
  EXPECT_EQ(IRJudgeOpenLines, 3);
  ::close(client_);  // the restart connects anew
  client_ = Accept();
  ASSERT_GE(client_, 0);
  ASSERT_TRUE(support::LoopbackListening(serverPort));
  serverPeer_ = ConnectLoopback(serverPort);
  ASSERT_GE(serverPeer_, 0);
  ASSERT_TRUE(PumpUntil([] { return IRJudgeLineChannel(1)->linkUp > 0; }));

  // Two lines arrive interleaved, in pieces, on two lines.
  block::LiveScoreRecord& live = *block::Live;
  Put(client_, "G01");
  Put(pty_, "M0102");
  ASSERT_TRUE(PumpUntil([] { return true; }));
  Put(serverPeer_, "F0");
  Put(client_, "05-2\r\n");
  Put(pty_, "7.25\r\n");
  Put(serverPeer_, "31\r\n");
  ASSERT_TRUE(PumpUntil([&] {
    return live.GoeMarks[4][0] == 2 && live.ComponentMarks[1][0] == 725 &&
           live.JudgeStates[2].Confirmed == 1;
  }));

  // Answers go to every line.
  std::string atClient, atServer, atSerial;
  for (auto [fd, kept] : {std::pair<int, std::string*>{client_, &atClient},
                          {serverPeer_, &atServer},
                          {pty_, &atSerial}}) {
    ReadUntil(fd, *kept, "F031\r\n");
    EXPECT_NE(kept->find("G0105-2\r\n"), std::string::npos) << fd;
    EXPECT_NE(kept->find("M01027.25\r\n"), std::string::npos) << fd;
  }

  // The running time goes once per change.
  CopyText(live.ClockText, "0:05");
  SendRunningTimeLine(0);
  SendRunningTimeLine(0);
  CopyText(live.ClockText, "0:06");
  SendRunningTimeLine(0);
  std::string times;
  ReadUntil(client_, times, "ZT0:06\r\n");
  EXPECT_EQ(times, "ZT0:05\r\nZT0:06\r\n");

  // "V1" re-evaluates the elements 100 ms later.
  Put(client_, "E013T\r\nV1\r\n");
  ASSERT_TRUE(PumpUntil([&] { return live.ElementConfirmations[0] == 'X'; }));
  EXPECT_STREQ(live.ExecutedElements[0], "");
  driver_.Advance(100);
  EXPECT_STREQ(live.ExecutedElements[0], "3T");
}

}  // namespace
}  // namespace skx::run

namespace skx::run {
namespace {

// How many lines a flood brings: a few seconds in the suite; the figure of
// the benchmark README comes from SKX_FLOOD_LINES=50000.
int FloodLines() {
  const char* lines = std::getenv("SKX_FLOOD_LINES");
  return lines != nullptr ? std::atoi(lines) : 20000;
}

TEST_F(JudgesLinesTest, AFloodOfLinesLeavesTheEventLoopAnsweringAndDropsNothing) {
  ASSERT_NO_FATAL_FAILURE(ConnectFirstLine());
  // Each applied line makes sure a marker waits in the event loop behind
  // it; when the marker runs, the lines applied since it was posted are
  // those of the rest of that turn and of the one turn queued before it.
  int applied = 0;
  int markedAt = -1;
  int mostBeforeMarker = 0;
  const JudgesLineMirror previous = SetJudgesLineMirror([&](const std::string&) {
    ++applied;
    if (markedAt >= 0) return;
    markedAt = applied;
    ui::RunOnUiThread(
        [&] {
          mostBeforeMarker = std::max(mostBeforeMarker, applied - markedAt);
          markedAt = -1;
        },
        false);
  });

  // Element times need no answer, so the peer only writes.
  const int total = FloodLines();
  std::string flood;
  for (int i = 0; i < total; ++i) flood += "e" + std::string(i % 2 ? "01" : "02") + "1.23\r";
  std::thread writer([&] { Put(client_, flood); });

  // For the figures: a probe posted every few milliseconds measures how long
  // the event loop takes to come to it (and notes how far the flood had
  // come).
  using Clock = std::chrono::steady_clock;
  std::mutex mutex;
  std::vector<double> waits;
  std::vector<int> appliedAt;
  std::atomic<bool> stop{false};
  std::thread prober([&] {
    while (!stop) {
      const auto posted = Clock::now();
      ui::RunOnUiThread(
          [&, posted] {
            std::lock_guard<std::mutex> lock(mutex);
            waits.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - posted).count());
            appliedAt.push_back(applied);
          },
          false);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  const bool all = testing::PumpUntil(
      driver_, [&] { return applied == total; }, 120);
  stop = true;
  prober.join();
  writer.join();
  driver_.Pump();
  SetJudgesLineMirror(previous);
  ASSERT_TRUE(all) << applied << " of " << total;

  std::lock_guard<std::mutex> lock(mutex);
  ASSERT_FALSE(waits.empty());
  int mostBetweenProbes = 0;
  for (size_t i = 1; i < appliedAt.size(); ++i)
    mostBetweenProbes = std::max(mostBetweenProbes, appliedAt[i] - appliedAt[i - 1]);
  std::vector<double> sorted = waits;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2];
  std::printf(
      "flood of %d lines: %zu probes, wait median %.1f ms, max %.1f ms, at most %d lines "
      "between two probes, %d before a marker\n",
      total, sorted.size(), median, sorted.back(), mostBetweenProbes, mostBeforeMarker);
  // Applied all at once, the flood would keep every marker waiting for it.
  EXPECT_LE(mostBeforeMarker, static_cast<int>(2 * JUDGES_LINES_PER_TURN));
}

}  // namespace
}  // namespace skx::run

namespace skx::run {
namespace {

// Turns of the event loop that reached the first line's receive callback.
int Turns = 0;
intptr_t CountTurns(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  ++Turns;
  return IRJudgeReceiveByte(window, message, wParam, lParam);
}

TEST_F(JudgesLinesTest, AnOverlongLinePassesInAFewTurnsAndTheNextLineIsApplied) {
  ASSERT_NO_FATAL_FAILURE(ConnectFirstLine());
  IRJudgeLineChannel(0)->receiveCallback = CountTurns;
  Turns = 0;
  std::vector<std::string> applied;
  const JudgesLineMirror previous =
      SetJudgesLineMirror([&](const std::string& line) { applied.push_back(line); });

  const size_t size = 1u << 20;
  std::thread writer([&] { Put(client_, std::string(size, 'G') + "\re011.23\r"); });
  const bool done = testing::PumpUntil(
      driver_, [&] { return !applied.empty(); }, 60);
  writer.join();
  SetJudgesLineMirror(previous);
  ASSERT_TRUE(done);
  EXPECT_EQ(applied, std::vector<std::string>{"e011.23"});
  // Read a chunk a turn, not a line's length a turn.
  EXPECT_LE(Turns, 64) << Turns;
  std::printf("a line of %zu bytes passed in %d turns\n", size, Turns);
}

}  // namespace
}  // namespace skx::run

namespace skx::run {
namespace {

int ListenOn(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  (void)::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(s, 4) != 0) {
    if (s >= 0) ::close(s);
    return -1;
  }
  return s;
}

// A judges' system that listens only after the program opened its line: the
// reconnect timer links the line, and from then on the senders write on it.
// Lost and linked again, it is still one line, and a reconnection from the
// menu counts anew.
TEST_F(JudgesLinesTest, ALineLinkedByItsReconnectTimerCountsOnceAndCarriesLines) {
  const int port = support::FreeLoopbackPort();
  Ini("IRJudge1", "Portnum", "1");
  Ini("IRJudge1", "IPAddress", "127.0.0.1");
  Ini("IRJudge1", "IPPort", std::to_string(port).c_str());
  Ini("IRJudge1", "ReconnectInterval", "100");
  ASSERT_EQ(OpenIRJudge(0), 0);
  EXPECT_EQ(IRJudgeOpenLines, 0);

  listener_ = ListenOn(port);
  ASSERT_GE(listener_, 0);
  const auto linkedAfterTicks = [&] {
    return PumpUntil([&] {
      driver_.Advance(100);
      return IRJudgeLineChannel(0)->linkUp > 0;
    });
  };
  ASSERT_TRUE(linkedAfterTicks());
  client_ = Accept();
  ASSERT_GE(client_, 0);
  EXPECT_EQ(IRJudgeOpenLines, 1);
  SendPanelOn();
  std::string received;
  EXPECT_NE(ReadUntil(client_, received, "HN\r\n").find("HN\r\n"), std::string::npos);

  // The judges' system goes and comes back: still one line.
  ::close(client_);
  client_ = -1;
  ASSERT_TRUE(PumpUntil([&] { return IRJudgeLineChannel(0)->linkUp == 0; }));
  ASSERT_TRUE(linkedAfterTicks());
  client_ = Accept();
  ASSERT_GE(client_, 0);
  EXPECT_EQ(IRJudgeOpenLines, 1);
  SendPanelOff();
  received.clear();
  EXPECT_NE(ReadUntil(client_, received, "HO\r\n").find("HO\r\n"), std::string::npos);

  // Reconnect to Scoring System counts anew.
  CloseIRJudge();
  ASSERT_EQ(OpenIRJudge(0), 0);
  EXPECT_EQ(IRJudgeOpenLines, 1);
}

}  // namespace
}  // namespace skx::run
