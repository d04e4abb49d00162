/*
 * Implements the test surroundings for channels and the small loopback socket helpers. SetUp
 * replaces the outward calls of the channel code with hooks that record into the fixture's lists,
 * and TearDown takes them out again. Channel threads may call these hooks while the test thread
 * reads, so the lists are guarded by one mutex. Notifications wait in a queue until the test calls
 * Pump, which runs the callbacks on the test's own thread. The socket helpers give their waits a
 * time limit, so a silent peer ends in a failed check and not in a hang.
 */
#include "channel_fixture.h"

#include <sys/socket.h>

#include <fstream>

#include "core/channels/channel_io.h"
#include "core/channels/peer_refusal_log.h"
#include "core/log/log.h"
#include "core/log/log_hooks.h"
#include "core/settings/settings.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "platform/net/tcp_socket.h"
#include "platform/net/wake_event.h"
#include "platform/os/ini.h"

namespace skx {

void ChannelTest::SetUp() {
  ini_ = folder_.path() + "/QEVSkorix.INI";
  CopyText(IniFilePath, ini_.c_str());
  SetLogFile(0, (folder_.path() + "/test.log").c_str());
  // The refusals logged by an earlier test of the process do not keep this
  // test's lines back.
  ForgetLoggedRefusals();
  SetLogDebugOutputHook([this](const char* text) {
    // Each message comes as its text and then a line end, per thread.
    thread_local std::string pending;
    // The text is kept back until its line end arrives. Being thread_local, it cannot be mixed
    // with a message that another thread logs in between.
    if (std::string(text) != "\n") {
      pending = text;
      return;
    }
    std::function<void(const std::string&)> wait;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back({pending, false});
      // Copied under the lock but called after it is released. The callback may block or call
      // Logged, which takes the same non-recursive mutex and would otherwise deadlock.
      wait = lineWait_;
    }
    if (wait) wait(pending);
    pending.clear();
  });
  SetMessageBoxHook([this](const char* text, const char* caption, BoxIcon) {
    std::function<void()> wait;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Searched from the newest line back, so that when the same text was logged twice, the box
      // is credited to the latest one.
      for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
        if (it->text == text) {
          it->box = std::string(caption) == "ERROR";
          break;
        }
      }
      wait = boxWait_;
    }
    if (wait) wait();
  });
  ChannelWindowHooks hooks;
  hooks.post = [this](ui::Window*, uint32_t session, Channel* channel) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.emplace_back(session, channel);
    posted_.notify_all();
    // True reports the post as accepted. The callback itself does not run here but later, in Pump.
    return true;
  };
  hooks.setTimer = [this](ui::Window*, uint32_t id, uint32_t ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    timers_.emplace_back(id, ms);
  };
  SetChannelWindowHooks(hooks);
  ChannelTiming timing;
  timing.heldSlotLookMs = 2;
  // Pauses are noted and not slept, so a test can check their lengths without waiting for them.
  timing.pause = [this](int ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    pauses_.push_back(ms);
  };
  SetChannelTiming(timing);
}

void ChannelTest::TearDown() {
  ReleaseUnusedPorts();
  // The hooks capture this, so they must be replaced before the fixture is destroyed, or a later
  // call would reach a dead object.
  SetChannelWindowHooks({});
  SetChannelTiming({});
  SetMessageBoxHook({});
  SetLogDebugOutputHook({});
}

void ChannelTest::Ini(const std::string& section, const std::string& key,
                      const std::string& value) {
  // A failed ASSERT leaves just this helper; the calling test is marked as failed but runs on.
  ASSERT_TRUE(os::IniWriteString(ini_, section, key, value));
}

bool ChannelTest::WaitUntil(const std::function<bool()>& condition, int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // The condition is tested before the deadline, so it gets at least one try even with ms = 0.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool ChannelTest::WaitForPost(int ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate is checked before waiting, so a notification queued earlier returns true at once
  // and is not missed.
  return posted_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !queue_.empty(); });
}

int ChannelTest::Pump() {
  std::deque<std::pair<uintptr_t, Channel*>> taken;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The queue is emptied in one step and delivered without the lock, because a callback may
    // cause a new post, which needs the mutex. Such a post waits for the next Pump.
    taken.swap(queue_);
  }
  int delivered = 0;
  for (const auto& [session, channel] : taken) {
    delivered += static_cast<int>(DispatchChannelNotify(nullptr, MSG_COMM_NOTIFY, session,
                                                        reinterpret_cast<intptr_t>(channel)));
  }
  return delivered;
}

bool ChannelTest::Logged(const std::string& text, bool box) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const LoggedLine& line : lines_) {
    // The whole text must match, line end included. The box flag is set after the line is
    // recorded, so a boxed line can briefly be seen with box false; a test on another thread
    // should poll for it.
    if (line.text == text && line.box == box) return true;
  }
  return false;
}

bool ChannelTest::LoggedAnywhere(const std::string& text) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const LoggedLine& line : lines_) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

std::vector<LoggedLine> ChannelTest::Lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

std::vector<std::pair<uint32_t, uint32_t>> ChannelTest::Timers() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return timers_;
}

std::vector<int> ChannelTest::Pauses() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pauses_;
}

net::SocketAddress LoopbackAddress(int port) {
  net::SocketAddress address;
  address.family = net::kFamilyInet;
  address.port = net::PortToNetwork(port);
  net::ParseDottedAddress("127.0.0.1", &address.address);
  return address;
}

TestListener::TestListener(int backlog) {
  socket = net::OpenTcpSocket();
  // Port 0 lets the system choose, so the real number has to be read back from the bound socket.
  net::BindSocket(socket, LoopbackAddress(0));
  net::ListenOnSocket(socket, backlog);
  port = net::LocalPort(socket);
}

TestListener::~TestListener() { net::CloseSocket(socket); }

int TestListener::Accept(int ms) {
  // Nobody signals this event. It fills the wake-up parameter, so the wait ends by the socket or
  // by the timeout.
  net::WakeEvent never;
  if (net::WaitForEvent(socket, net::kEventReadable, never, ms, nullptr) !=
      net::WaitResult::Ready) {
    return -1;
  }
  return net::AcceptConnection(socket, nullptr);
}

int ConnectLoopback(int port, const char* from) {
  const int socket = net::OpenTcpSocket();
  net::SocketAddress source = LoopbackAddress(0);
  if (from != nullptr) net::ParseDottedAddress(from, &source.address);
  // The source address must be bound before connecting, as the system would otherwise pick one
  // itself. A failure in either step closes the socket, so the caller owns nothing when it gets
  // -1.
  if ((from != nullptr && !net::BindSocket(socket, source)) ||
      !net::ConnectTo(socket, LoopbackAddress(port))) {
    net::CloseSocket(socket);
    return -1;
  }
  return socket;
}

std::string ReadFor(int socket, int ms, size_t until) {
  std::string got;
  net::WakeEvent never;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // The size is a point to stop at, not a cap: one read takes up to 4096 bytes, so the result can
  // be longer than until.
  while (got.size() < until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    // The remaining time is worked out anew in each round, so a peer that sends byte by byte
    // cannot stretch the total wait.
    if (left <= 0) break;
    if (net::WaitForEvent(socket, net::kEventReadable, never, static_cast<int>(left), nullptr) !=
        net::WaitResult::Ready) {
      break;
    }
    char buffer[4096];
    const int n = net::ReceiveBytes(socket, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

bool ClosedByPeer(int socket, std::string* got, int ms) {
  net::WakeEvent never;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0 || net::WaitForEvent(socket, net::kEventReadable, never, static_cast<int>(left),
                                       nullptr) != net::WaitResult::Ready) {
      return false;
    }
    char buffer[4096];
    const int n = net::ReceiveBytes(socket, buffer, sizeof buffer);
    // Zero is an orderly close and a negative value an error such as a reset; both count as
    // closed. Earlier bytes were already appended to *got, which is not cleared first.
    if (n <= 0) return true;
    got->append(buffer, static_cast<size_t>(n));
  }
}

int ListenLoopback(int port) {
  const int socket = net::OpenTcpSocket();
  if (!net::BindSocket(socket, LoopbackAddress(port)) || !net::ListenOnSocket(socket, 5)) {
    net::CloseSocket(socket);
    return -1;
  }
  return socket;
}

void ResetConnection(int socket) {
  // Lingering switched on with a time of 0 makes close drop unsent data and send a reset instead
  // of the normal ending.
  const linger abort{1, 0};
  ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  net::CloseSocket(socket);
}

namespace {

// Sockets that hold the ports UnusedPort handed out, bound but not
// listening, until the test ends: a port let go at once could be taken by
// any other socket of the machine (another test program's connect) before
// the channel binds it. Binding the port again with SO_REUSEADDR, as the
// channels and ListenLoopback do, is allowed while it is held so.
std::mutex HeldPortsMutex;
// Guarded by HeldPortsMutex; the list owns these descriptors until ReleaseUnusedPorts closes them.
std::vector<int> HeldPorts;

}  // namespace

int UnusedPort() {
  const int socket = net::OpenTcpSocket();
  if (!net::BindSocket(socket, LoopbackAddress(0))) {
    net::CloseSocket(socket);
    return 0;
  }
  const int port = net::LocalPort(socket);
  std::lock_guard<std::mutex> lock(HeldPortsMutex);
  HeldPorts.push_back(socket);
  return port;
}

void ReleaseUnusedPorts() {
  std::lock_guard<std::mutex> lock(HeldPortsMutex);
  for (const int socket : HeldPorts) net::CloseSocket(socket);
  // Emptied so that a second call does not close the same numbers again, which may belong to other
  // sockets by then.
  HeldPorts.clear();
}

}  // namespace skx
