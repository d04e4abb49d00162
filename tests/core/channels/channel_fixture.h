// Runs channels without windows: posted notifications queue up and the test
// thread, standing in for the user-interface thread, hands them on; timers,
// log lines, boxes and pauses are recorded; the INI file is a temporary one.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/channels/channel.h"
#include "core/channels/channel_timing.h"
#include "core/channels/channel_window.h"
#include "platform/net/socket_address.h"
#include "support/temp_folder.h"

namespace skx {

struct LoggedLine {
  std::string text;
  bool box = false;  // shown as an "ERROR" box too (severities 1 and 2)
};

class ChannelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Adds "key=value" lines to [section] of the INI file.
  void Ini(const std::string& section, const std::string& key, const std::string& value);

  // Waits (polling briefly) until the condition holds; false after 5 s.
  static bool WaitUntil(const std::function<bool()>& condition, int ms = 5000);

  // Hands on the queued notifications as the owner window would; returns
  // how many reached a callback.
  int Pump();
  // Waits for a notification to be queued.
  bool WaitForPost(int ms = 5000);

  bool Logged(const std::string& text, bool box) const;
  bool LoggedAnywhere(const std::string& text) const;
  std::vector<LoggedLine> Lines() const;
  std::vector<std::pair<uint32_t, uint32_t>> Timers() const;  // (id, ms)
  std::vector<int> Pauses() const;

  support::TempFolder folder_;
  std::string ini_;
  mutable std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::pair<uintptr_t, Channel*>> queue_;
  std::vector<LoggedLine> lines_;
  std::vector<std::pair<uint32_t, uint32_t>> timers_;
  std::vector<int> pauses_;
  // Boxes wait for this when set (a box the operator has not closed yet).
  std::function<void()> boxWait_;
  // Called with every logged line on the logging thread, after it is
  // recorded; set before the channel opens.
  std::function<void(const std::string& line)> lineWait_;
};

// A listening socket on a port the system chose, driven by the test.
struct TestListener {
  int socket = -1;
  int port = 0;
  explicit TestListener(int backlog = 5);
  ~TestListener();
  int Accept(int ms = 5000);  // -1 when nobody came
};

net::SocketAddress LoopbackAddress(int port);
// A client socket connected to the port, from another loopback address
// when `from` names one (127.0.0.2 is a second host), or -1.
int ConnectLoopback(int port, const char* from = nullptr);
// A socket listening on that loopback port (a server that comes back on
// its port), or -1.
int ListenLoopback(int port);
// Closes the socket with a reset, as a peer that dies mid-link does.
void ResetConnection(int socket);
// Reads what arrives within ms (stops early once `until` bytes came).
std::string ReadFor(int socket, int ms, size_t until = SIZE_MAX);
// Reads until the peer closes or resets the connection: true then, with
// what came before in *got; false when it is still open after ms.
bool ClosedByPeer(int socket, std::string* got, int ms = 10000);
// A port nobody listens on, held for the test until ReleaseUnusedPorts
// (ChannelTest's TearDown): no other socket of the machine takes it in the
// meantime, and the test's channels and listeners may still bind it.
int UnusedPort();
void ReleaseUnusedPorts();

}  // namespace skx
