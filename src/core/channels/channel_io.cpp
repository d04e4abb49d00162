#include "core/channels/channel_io.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <system_error>

#include "core/channels/channel_config.h"
#include "core/channels/channel_session.h"
#include "core/channels/channel_timing.h"
#include "core/channels/channel_window.h"
#include "core/channels/keep_alive.h"
#include "core/channels/tcp_link.h"
#include "core/log/log.h"
#include "platform/net/serial_port.h"
#include "platform/net/tcp_socket.h"
#include "platform/net/wake_event.h"
#include "platform/os/thread_priority.h"

namespace skx {
namespace {

constexpr uint8_t kXonChar = 17;
constexpr uint16_t kXonXoffLimit = 100;

// Ends the threads of the channel's session. The worker and keep-alive
// thread check `running` and their stop flag under the session's mutex, so
// neither touches the channel once these are set, even when one of them is
// left behind in an error box.
void EndSessionThreads(Channel* channel, ChannelSession& session) {
  {
    std::lock_guard<std::mutex> lock(session.mutex);
    channel->running = 0;
    session.changed.notify_all();
  }
  session.wake.Signal();
  StopKeepAlive(channel);
  FinishThread(session, session.worker, session.workerEnded, CurrentChannelTiming().closeWaitMs);
  std::lock_guard<std::mutex> lock(session.mutex);
  session.attached = false;
}

void CloseSerialChannel(Channel* channel, ChannelSession* session) {
  std::unique_lock<std::mutex> lock;
  if (session != nullptr) lock = std::unique_lock<std::mutex>(session->mutex);
  net::CloseSerialPort(channel->portHandle);
  channel->portHandle = -1;
}

int OpenSerialChannel(Channel* channel, ChannelSession& session) {
  // A device named with letters the program cannot hold is no other device.
  if (!channel->deviceRefusal.empty()) {
    LogMessage(0, LOG_GROUP_CHANNEL, LOG_ERROR, 0, "%s Opening Communication Port: %s",
               channel->section, channel->deviceRefusal.c_str());
    return 0;
  }
  const std::string device = !channel->devicePath.empty()
                                 ? channel->devicePath
                                 : net::DefaultSerialDevice(channel->portNumber);
  const int port = net::OpenSerialPort(device);
  if (port < 0) {
    LogMessage(0, LOG_GROUP_CHANNEL, LOG_ERROR, 0, "%s Opening Communication Port %s",
               channel->section, device.c_str());
    return 0;
  }
  net::SerialSettings& settings = channel->serialSettings;
  settings.binary = 1;
  settings.parityCheck = 1;
  settings.abortOnError = 0;
  settings.outxCtsFlow = 0;
  settings.outX = 0;
  settings.inX = 0;
  settings.xonChar = kXonChar;
  settings.xonLimit = kXonXoffLimit;
  settings.xoffLimit = kXonXoffLimit;
  if (!net::ApplySerialSettings(port, settings)) {
    LogMessage(0, LOG_GROUP_CHANNEL, LOG_PROBLEM, 0, "%s Cannot set up Communication Port %s",
               channel->section, device.c_str());
  }
  net::RaiseModemLines(port);
  std::lock_guard<std::mutex> lock(session.mutex);
  channel->portHandle = port;
  channel->connection = NewConnectionNumber();
  return 1;
}

void SerialThread(Channel* channel, ChannelSession& s) {
  for (;;) {
    int port;
    int watchMs = -1;
    uint32_t reads;
    const bool armed = s.armed.load();
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      if (!s.attached || channel->running != 1) break;
      port = channel->portHandle;
      // Once after each read, the next byte is waited for only so long: a
      // line silent for that time stood still, whatever the owner does.
      if (armed && channel->pauseWatchMs > 0 && !s.pauseSeen)
        watchMs = static_cast<int>(channel->pauseWatchMs);
      reads = s.reads;
    }
    int events = 0;
    const net::WaitResult waited =
        net::WaitForEvent(armed ? port : -1, net::kEventReadable, s.wake, watchMs, &events);
    if (waited == net::WaitResult::Woken) {
      s.wake.Drain();
      continue;
    }
    if (waited == net::WaitResult::TimedOut) {
      std::lock_guard<std::mutex> lock(s.mutex);
      // Nothing came for the whole time since that read began the watch.
      if (s.attached && s.reads == reads && channel->portHandle == port &&
          net::SerialBytesQueued(port) == 0)
        s.pauseSeen = true;
      continue;
    }
    if (waited != net::WaitResult::Ready) continue;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.attached || channel->running != 1) break;
    // A line that hung up stays readable without data; wait for the next
    // read or the close instead of spinning.
    s.armed = false;
    if ((events & net::kEventReadable) != 0 && net::SerialBytesQueued(port) > 0) {
      PostChannelNotify(channel->ownerWindow, channel->openCount, channel);
    }
  }
}

}  // namespace

int32_t NewConnectionNumber() {
  static std::atomic<int32_t> last{0};
  return ++last;
}

void ChannelThread(Channel* channel, std::shared_ptr<ChannelSession> session) {
  // The worker only waits and hands on; the user-interface thread comes first.
  os::LowerCurrentThreadPriority();
  bool ipChannel;
  std::string sectionName;
  {
    std::lock_guard<std::mutex> lock(session->mutex);
    ipChannel = IsIpChannel(channel);
    sectionName = channel->section;
  }
  if (ipChannel) {
    SocketThread(channel, session);
    return;
  }
  if (!session->wake.Valid()) {
    LogMessage(0, LOG_GROUP_CHANNEL, LOG_ERROR, 0, "%s Failed to creat event for thread!",
               sectionName.c_str());
  } else {
    SerialThread(channel, *session);
  }
  std::lock_guard<std::mutex> lock(session->mutex);
  session->workerEnded = true;
  session->changed.notify_all();
}

int OpenChannel(Channel* channel) {
  // A reconnection opens the channel again: the threads of the lost
  // connection go first.
  if (std::shared_ptr<ChannelSession> old = channel->session.get()) {
    EndSessionThreads(channel, *old);
  }
  auto session = std::make_shared<ChannelSession>();
  channel->session.set(session);
  ++channel->openCount;

  if (IsIpChannel(channel)) {
    if (!ConnectTcpChannel(channel)) return 0;
  } else if (!OpenSerialChannel(channel, *session)) {
    return 0;
  }

  channel->running = 1;
  try {
    session->worker = std::thread(ChannelThread, channel, session);
  } catch (const std::system_error&) {
    channel->running = 0;
    if (IsIpChannel(channel)) {
      CloseSocketChannel(channel);
    } else {
      CloseSerialChannel(channel, session.get());
    }
    return 0;
  }
  channel->inUse = 1;
  return 1;
}

int CloseChannel(Channel* channel) {
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  if (session) {
    EndSessionThreads(channel, *session);
  } else {
    channel->running = 0;
  }
  if (IsIpChannel(channel)) {
    CloseSocketChannel(channel);
  } else {
    CloseSerialChannel(channel, session.get());
  }
  channel->session.set(nullptr);
  return 0;
}

int ReadChannel(ui::Window* window, char* buffer, int capacity, Channel* channel,
                int32_t* connection, bool* afterPause) {
  int result = 0;
  if (afterPause != nullptr) *afterPause = false;
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  if (IsIpChannel(channel)) {
    result = ReceiveSocket(window, buffer, capacity, channel, connection);
  } else if (session) {
    std::lock_guard<std::mutex> lock(session->mutex);
    const int port = channel->portHandle;
    if (connection != nullptr) *connection = channel->connection;
    if (port >= 0) {
      const int wanted = std::min(capacity, net::SerialBytesQueued(port));
      if (wanted > 0) {
        result = net::ReadSerialPort(port, buffer, wanted, CurrentChannelTiming().serialWaitMs);
      }
    }
    // A pause belongs to the bytes that came after it; the watch for the
    // next one starts with this read.
    ++session->reads;
    if (result > 0) {
      if (afterPause != nullptr) *afterPause = session->pauseSeen;
      session->pauseSeen = false;
    }
  }
  // The worker looks for the next data only now that the receiver has read:
  // one notification per read.
  if (session) {
    session->armed = true;
    session->wake.Signal();
  }
  return result;
}

bool ChannelWanted(const Channel* channel) { return channel->session.get() != nullptr; }

bool ReopenLostClient(Channel* channel) {
  // A client whose last reopening failed is still wanted: it tries again
  // on every tick until its owner closes it.
  if (!ChannelWanted(channel) || !IsIpChannel(channel) || channel->isServer != 0 ||
      channel->linkUp > 0)
    return false;
  CloseChannel(channel);
  (void)OpenChannel(channel);
  return true;
}

bool ChannelHasData(Channel* channel) {
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  if (!session) return false;
  std::lock_guard<std::mutex> lock(session->mutex);
  if (IsIpChannel(channel))
    return channel->dataSocket >= 0 && net::BytesWaiting(channel->dataSocket) > 0;
  return channel->portHandle >= 0 && net::SerialBytesQueued(channel->portHandle) > 0;
}

int WriteChannel(Channel* channel, const void* bytes, int length) {
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  if (!session || length <= 0) return 1;
  std::lock_guard<std::recursive_mutex> writer(session->writeLock);
  if (IsIpChannel(channel)) {
    SendOnSession(channel, *session, nullptr, bytes, length);
    return 1;
  }
  std::lock_guard<std::mutex> lock(session->mutex);
  if (channel->portHandle >= 0) {
    net::WriteSerialPort(channel->portHandle, bytes, length, CurrentChannelTiming().serialWaitMs);
  }
  return 1;
}

bool WriteChannelChecked(Channel* channel, const void* bytes, int length, int32_t connection) {
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  if (!session) return false;
  if (length <= 0) return true;
  std::lock_guard<std::recursive_mutex> writer(session->writeLock);
  if (IsIpChannel(channel))
    return SendOnSession(channel, *session, nullptr, bytes, length, connection) == 1;
  std::lock_guard<std::mutex> lock(session->mutex);
  if (channel->portHandle < 0) return false;
  if (connection != 0 && channel->connection != connection) return false;
  return net::WriteSerialPort(channel->portHandle, bytes, length,
                              CurrentChannelTiming().serialWaitMs) == length;
}

int WriteChannelChar(Channel* channel, char byte) { return WriteChannel(channel, &byte, 1); }

int WriteChannelText(Channel* channel, const char* text) {
  ChannelFrameGuard frame(channel);
  for (const char* next = text; next != nullptr && *next != '\0'; ++next) {
    WriteChannel(channel, next, 1);
  }
  return 1;
}

intptr_t DispatchChannelNotify(ui::Window* window, unsigned message, uintptr_t wParam,
                               intptr_t lParam) {
  (void)message;
  auto* channel = reinterpret_cast<Channel*>(lParam);
  if (channel == nullptr || channel->running != 1 || wParam != channel->openCount ||
      channel->receiveCallback == nullptr) {
    return 0;
  }
  channel->receiveCallback(window, MSG_COMM_NOTIFY, 0, lParam);
  return 1;
}

ChannelFrameGuard::ChannelFrameGuard(Channel* channel) : session_(channel->session.get()) {
  if (session_) session_->writeLock.lock();
}

ChannelFrameGuard::~ChannelFrameGuard() {
  if (session_) session_->writeLock.unlock();
}

}  // namespace skx
