#include "core/channels/tcp_link.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>

#include "core/channels/channel_config.h"
#include "core/channels/channel_session.h"
#include "core/channels/channel_timing.h"
#include "core/channels/channel_window.h"
#include "core/channels/keep_alive.h"
#include "core/channels/peer_refusal_log.h"
#include "core/channels/socket_error_text.h"
#include "core/channels/term_server.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "platform/net/socket_error.h"
#include "platform/net/tcp_socket.h"
#include "platform/net/wake_event.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"

namespace skx {
namespace {

bool WinsockStarted = false;

constexpr int kListenBacklog = 5;

void LogSocketError(int severity, const char* format, const char* name, int port, int error) {
  LogMessage(0, LOG_GROUP_CHANNEL, severity, 0, format, name, port, error, WinsockErrorText(error));
}

int TcpPort(const Channel* channel) { return static_cast<int>(channel->tcpPort); }

// A send failed (under the session's mutex): nothing more goes out on this
// connection, but what the peer sent before it went may still wait in the
// socket, unread. The socket stays with the worker, which hands that on to
// the owner to its last byte and only then closes it; a client comes back
// on its interval after that, as after any other loss.
void EndWriting(Channel* channel, ChannelSession& session, int socket) {
  channel->connected = 0;
  if (channel->dataSocket != socket) return;
  session.writingEnded = channel->connection;
  session.outgoing.clear();
  session.outgoingFrom = 0;
  session.wake.Signal();
}

// The connection's writing ended with a failed send; its socket is read to
// the end (under the session's mutex).
bool ReadingToTheEnd(const Channel* channel, const ChannelSession& s) {
  return channel->dataSocket >= 0 && s.writingEnded == channel->connection;
}

// The bytes waiting and the counts of the session belong to the channel's
// current connection; a new one starts with none (under the session's mutex).
void FollowConnection(const Channel* channel, ChannelSession& s) {
  if (s.outgoingConnection == channel->connection) return;
  s.outgoingConnection = channel->connection;
  s.outgoing.clear();
  s.outgoing.shrink_to_fit();
  s.outgoingFrom = 0;
  s.outgoingWaits = 0;
  s.handedBytes = 0;
  s.acknowledgedBytes = 0;
}

size_t OutgoingBytes(const ChannelSession& s) { return s.outgoing.size() - s.outgoingFrom; }

// Hands waiting bytes to the socket as far as it takes them without
// waiting (under the session's mutex). 0, or the error of a failed send.
int PushOutgoing(ChannelSession& s, int socket) {
  while (OutgoingBytes(s) > 0) {
    const size_t left = std::min<size_t>(OutgoingBytes(s), 1u << 30);
    const int sent =
        net::SendBytes(socket, s.outgoing.data() + s.outgoingFrom, static_cast<int>(left));
    if (sent < 0) {
      const int error = net::LastSocketError();
      if (error != net::kErrWouldBlock) return error;
      ++s.outgoingWaits;
      break;
    }
    s.outgoingFrom += static_cast<size_t>(sent);
    s.handedBytes += static_cast<uint64_t>(sent);
  }
  if (OutgoingBytes(s) == 0) {
    s.outgoing.clear();
    s.outgoingFrom = 0;
  } else if (s.outgoingFrom > s.outgoing.size() / 2) {
    // What went out is let go in one move once it is the larger part, so
    // each byte is copied a bounded number of times.
    s.outgoing.erase(0, s.outgoingFrom);
    s.outgoingFrom = 0;
  }
  return 0;
}

// A peer that went away is an ordinary end of the link, which comes back by
// itself: a line, not a box that would hold the sending thread.
void LogSendFailure(const std::string& section, int port, int error) {
  if (error == net::kErrConnectionReset) {
    LogSocketError(LOG_PROBLEM, "%s send failed socket %d connection reset1! (error %d: %s)",
                   section.c_str(), port, error);
  }
  const bool hungUp = error == net::kErrConnectionReset || error == net::kErrConnectionAborted ||
                      error == net::kErrShutdown || error == net::kErrNotConnected ||
                      error == net::kErrNetworkReset;
  LogSocketError(hungUp ? LOG_PROBLEM : LOG_ERROR,
                 "%s send failed socket %d connection reset2! (error %d: %s)", section.c_str(),
                 port, error);
}

// The worker hands on what waits as the socket takes it; the line of a
// queue that had to wait is written when it has gone.
void FlushOutgoing(Channel* channel, ChannelSession& s, int data) {
  int error = 0;
  long waits = 0;
  std::string section;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.attached || channel->running != 1 || channel->dataSocket != data) return;
    FollowConnection(channel, s);
    if (OutgoingBytes(s) == 0) return;
    error = PushOutgoing(s, data);
    if (error != 0) {
      EndWriting(channel, s, data);
    } else if (OutgoingBytes(s) == 0) {
      waits = std::exchange(s.outgoingWaits, 0);
    }
    section = channel->section;
  }
  if (error != 0) {
    LogSendFailure(section, TcpPort(channel), error);
  } else if (waits > 0) {
    LogMessage(0, LOG_GROUP_CHANNEL, LOG_NOTICE, 0, "%s block counter %ld)", section.c_str(),
               waits);
  }
}

// A server's look at its peer's acknowledgements (under the session's
// mutex): bytes acknowledged since the last look count as word from it.
void NoteAcknowledged(const Channel* channel, ChannelSession& s, int data) {
  FollowConnection(channel, s);
  const int unacknowledged = net::BytesUnacknowledged(data);
  if (unacknowledged < 0 || static_cast<uint64_t>(unacknowledged) > s.handedBytes) return;
  const uint64_t acknowledged = s.handedBytes - static_cast<uint64_t>(unacknowledged);
  if (acknowledged <= s.acknowledgedBytes) return;
  s.acknowledgedBytes = acknowledged;
  s.lastHeardMs = os::MonotonicMs();
}

// A socket that cannot be switched to non-blocking is closed before use.
int DropOnNonBlockingFailure(Channel* channel, int socket) {
  const int error = net::LastSocketError();
  net::CloseSocket(socket);
  channel->linkUp = 0;
  LogSocketError(LOG_ERROR, "%s Set Status to NonBlocking failed on socket %d with error %d: %s",
                 channel->alias, TcpPort(channel), error);
  return 0;
}

// An allowed peer that connects while another holds the link is taken and
// kept waiting, with a line in the log: it is served as soon as the link is
// free. One waits so; later ones stay in the listen queue. A peer that is
// not allowed is refused as ever. A new connection from the very address
// that holds the link replaces the held one: that peer says by connecting
// that its earlier connection is dead (a pulled cable, a killed process)
// even where no close ever came.
void NoteWaitingPeer(Channel* channel, ChannelSession& s, int listening, const char* name) {
  net::SocketAddress peer, holder;
  bool allowed;
  bool replaces = false;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.attached || channel->running != 1 || channel->listenSocket != listening ||
        s.waitingSocket >= 0)
      return;
    const int waiting = net::AcceptConnection(listening, &peer);
    if (waiting < 0) return;
    allowed = PeerAllowed(channel, peer);
    holder = channel->peerAddress;
    if (allowed) {
      s.waitingSocket = waiting;
      s.waitingPeer = peer;
      // A connection still read to its end after a failed send is not
      // dead: what it holds goes first, and the new one waits for it.
      replaces = channel->dataSocket >= 0 && peer.address == holder.address &&
                 !ReadingToTheEnd(channel, s);
      if (replaces) {
        net::CloseConnection(channel->dataSocket);
        channel->dataSocket = -1;
        channel->linkUp = 0;
        channel->connected = 0;
      }
    } else {
      net::CloseSocket(waiting);
    }
  }
  if (replaces) {
    LogMessage(0, LOG_GROUP_CHANNEL, LOG_PROBLEM, 0,
               "%s Connection from %s replaces its earlier one, which is dropped", name,
               net::DottedAddress(peer).c_str());
  } else if (allowed) {
    LogPeerWaits(name, peer, holder);
  } else {
    LogRefusedPeer(name, peer);
  }
}

// The server's peer sent nothing, not even a keep-alive byte, and
// acknowledged nothing of what it was sent, for the idle time: its link is
// dropped so that another peer can take it. A listener that reads what it
// is sent is never silent while bytes go to it.
void DropSilentPeer(Channel* channel, ChannelSession& s, int data, uint32_t idle,
                    const char* name) {
  std::string from;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.attached || channel->running != 1 || channel->dataSocket != data) return;
    net::CloseSocket(data);
    channel->dataSocket = -1;
    channel->linkUp = 0;
    channel->connected = 0;
    from = net::DottedAddress(channel->peerAddress);
  }
  LogMessage(0, LOG_GROUP_CHANNEL, LOG_PROBLEM, 0,
             "%s Connection from %s dropped: nothing received or acknowledged for %u ms", name,
             from.c_str(), idle);
}

}  // namespace

int StartWinsock() {
  if (WinsockStarted) return 1;
  net::IgnoreBrokenPipes();
  WinsockStarted = true;
  return 1;
}

int EnableSocketKeepAlive(int socket) {
  net::EnableKeepAliveOption(socket);
  return 1;
}

int ConnectTcpChannel(Channel* channel) {
  if (channel->configTermServer != 0) ConfigureTermServerLine(channel);
  return ConnectSocket(channel);
}

int ConnectSocket(Channel* channel) {
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  if (!StartWinsock() || !session) {
    LogMessage(0, LOG_GROUP_CHANNEL, LOG_ERROR, 0, "%s: IP Socket Init Failed", channel->alias);
    return 0;
  }
  channel->linkUp = 0;
  channel->connected = 0;
  StartKeepAlive(channel);

  const int socket = net::OpenTcpSocket();
  if (socket < 0) {
    channel->linkUp = 0;
    LogSocketError(LOG_ERROR, "%s Error Opening Socket on socket %d with error %d: %s",
                   channel->alias, TcpPort(channel), net::LastSocketError());
    return 0;
  }
  EnableSocketKeepAlive(socket);

  if (channel->isServer != 0) {
    {
      std::lock_guard<std::mutex> lock(session->mutex);
      channel->dataSocket = -1;
    }
    const char* failure = nullptr;
    if (!net::BindSocket(socket, channel->bindAddress)) {
      failure = "%s Connect Failed on socket %d with error %d: %s";
    } else if (!net::ListenOnSocket(socket, kListenBacklog) || !net::SetNonBlocking(socket)) {
      failure = "%s Connect failed on socket %d with error %d: %s";
    }
    if (failure != nullptr) {
      const int error = net::LastSocketError();
      net::CloseSocket(socket);
      channel->linkUp = 0;
      LogSocketError(LOG_ERROR, failure, channel->alias, TcpPort(channel), error);
      return 0;
    }
    std::lock_guard<std::mutex> lock(session->mutex);
    channel->listenSocket = socket;
    return 1;
  }

  const int mode = os::IniReadInt(IniFilePath, "General", "ConnectionMode", 0);
  const int timeoutMs = os::IniReadInt(IniFilePath, "General", "ConnectionTimeout", 2000);
  bool failedAtOnce = false;
  if (channel->peerAddress.address == 0) {
    // Without "IPAddress" there is nobody to connect to; the system would
    // take the empty address for this machine.
    net::SetLastSocketError(net::kErrAddressNotAvailable);
    failedAtOnce = true;
  } else if (!net::SetNonBlocking(socket)) {
    return DropOnNonBlockingFailure(channel, socket);
  } else {
    const int started = net::StartConnect(socket, channel->peerAddress);
    if (started < 0) {
      failedAtOnce = true;
    } else if (started == 0 && !net::FinishConnect(socket, std::max(timeoutMs, 0))) {
      if (mode != 0) {
        net::CloseSocket(socket);
        channel->linkUp = 0;
        LogMessage(0, LOG_GROUP_CHANNEL, LOG_ERROR, 0, "%s Connect failed on socket %d",
                   channel->alias, TcpPort(channel));
        return 0;
      }
      // Mode 0 waits for its connect as a blocking one would, but never
      // longer than the connection timeout; a refusal or the timeout then
      // counts as a failed connect with its reconnect timer.
      failedAtOnce = true;
    }
  }
  if (failedAtOnce) {
    const int error = net::LastSocketError();
    net::CloseSocket(socket);
    // A failing reconnection attempt is only logged; the first failure
    // shows a box.
    LogSocketError(channel->reconnectTimerId != 0 ? LOG_PROBLEM : LOG_ERROR,
                   "%s Connect failed on socket %d with error %d: %s", channel->alias,
                   TcpPort(channel), error);
    channel->linkUp = 0;
    {
      std::lock_guard<std::mutex> lock(session->mutex);
      ++channel->failedConnects;
    }
    StartReconnectTimer(channel);
    return 0;
  }
  uint32_t failed = 0;
  bool again = false;
  {
    std::lock_guard<std::mutex> lock(session->mutex);
    channel->dataSocket = socket;
    channel->connection = NewConnectionNumber();
    channel->connected = 1;
    channel->linkUp = 1;
    failed = std::exchange(channel->failedConnects, 0);
    again = std::exchange(channel->linkLost, 0) != 0;
  }
  // Every link that stands says so, for whoever waits for it. One that
  // stands again after failed connects or a loss says that too: what was
  // sent while it was down did not reach the peer.
  if (failed == 0 && !again) {
    LogMessage(0, LOG_GROUP_CHANNEL, LOG_NOTICE, 0, "%s Socket %d Connection established to %s",
               channel->alias, TcpPort(channel), net::DottedAddress(channel->peerAddress).c_str());
  } else {
    const std::string since =
        again ? (failed > 0 ? "the link was lost and " + std::to_string(failed) + " failed connects"
                            : std::string("the link was lost"))
              : std::to_string(failed) + " failed connects";
    LogMessage(0, LOG_GROUP_CHANNEL, LOG_NOTICE, 0,
               "%s Socket %d Connection established to %s again, after %s", channel->alias,
               TcpPort(channel), net::DottedAddress(channel->peerAddress).c_str(), since.c_str());
  }
  return 1;
}

void StartReconnectTimer(Channel* channel) {
  if (channel->reconnectInterval == 0) return;
  channel->reconnectTimerId = static_cast<int32_t>(RECONNECT_TIMER_ID);
  StartOwnerTimer(channel->ownerWindow, RECONNECT_TIMER_ID, channel->reconnectInterval);
}

int SocketThread(Channel* channel, std::shared_ptr<ChannelSession> session) {
  ChannelSession& s = *session;
  int lastPeekError = 0;
  int result = 1;
  std::string alias;
  std::string sectionName;
  int port = 0;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    alias = channel->alias;
    sectionName = channel->section;
    port = TcpPort(channel);
  }
  const char* name = alias.c_str();

  for (;;) {
    int data;
    int listening;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      if (!s.attached || channel->running != 1) break;
      data = channel->dataSocket;
      listening = channel->listenSocket;
    }

    if (data < 0 && listening < 0) {
      // A client whose connection is gone: the reconnect timer, started as
      // the connection went, opens a new session; there is nothing to wait
      // for here.
      break;
    }
    if (data < 0) {
      net::SocketAddress peer;
      int accepted = -1;
      int error = 0;
      {
        // A peer kept waiting while the link was held comes first.
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.attached || channel->running != 1) break;
        std::swap(accepted, s.waitingSocket);
        peer = s.waitingPeer;
      }
      int events = 0;
      net::WaitResult waited = net::WaitResult::Ready;
      if (accepted < 0 && listening >= 0) {
        waited = net::WaitForEvent(listening, net::kEventReadable, s.wake, -1, &events);
      }
      if (waited == net::WaitResult::Woken) {
        s.wake.Drain();
        continue;
      }
      if (accepted < 0) {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.attached || channel->running != 1) break;
        if (channel->listenSocket != listening) continue;
        accepted = net::AcceptConnection(listening, &peer);
        error = net::LastSocketError();
      }
      if (accepted < 0) {
        if (listening >= 0 && error == net::kErrWouldBlock) continue;  // the caller left again
        {
          std::lock_guard<std::mutex> lock(s.mutex);
          if (!s.attached || channel->running != 1) break;
          channel->linkUp = 0;
        }
        LogMessage(0, LOG_GROUP_CHANNEL, LOG_ERROR, 0, "%s Accept failed with error %d: %s", name,
                   error, WinsockErrorText(error));
        result = 0;
        break;
      }
      bool allowed;
      {
        std::lock_guard<std::mutex> lock(s.mutex);
        allowed = PeerAllowed(channel, peer);
      }
      if (!allowed) {
        net::CloseSocket(accepted);
        LogRefusedPeer(name, peer);
        continue;
      }
      EnableSocketKeepAlive(accepted);
      const bool nonBlocking = net::SetNonBlocking(accepted);
      const int nonBlockingError = net::LastSocketError();
      {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.attached || channel->running != 1) {
          net::CloseSocket(accepted);
          break;
        }
        channel->peerAddress = peer;
        s.lastHeardMs = os::MonotonicMs();
        channel->dataSocket = accepted;
        channel->connection = NewConnectionNumber();
        channel->linkUp = nonBlocking ? 1 : 0;
        channel->connected = nonBlocking ? 1 : 0;
        s.armed = true;
      }
      LogMessage(0, LOG_GROUP_CHANNEL, LOG_NOTICE, 0, "%s Socket %d Connection established", name,
                 port);
      // Who may write to this instance is worth a line of its own.
      LogMessage(0, LOG_GROUP_CHANNEL, LOG_NOTICE, 0, "%s Connection from %s accepted", name,
                 net::DottedAddress(peer).c_str());
      if (!nonBlocking) {
        LogMessage(0, LOG_GROUP_CHANNEL, LOG_ERROR, 0, "%s Connect Failed with error %d: %s", name,
                   nonBlockingError, WinsockErrorText(nonBlockingError));
        result = 0;
        break;
      }
      continue;
    }

    ++s.rounds;
    const bool armed = s.armed.load();
    uint32_t idle = 0;
    bool sending = false;
    bool draining = false;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      idle = channel->idleTimeout;
      if (channel->dataSocket == data) {
        FollowConnection(channel, s);
        draining = ReadingToTheEnd(channel, s);
        sending = !draining && OutgoingBytes(s) > 0;
        if (idle > 0 && armed && listening >= 0) NoteAcknowledged(channel, s, data);
      }
    }
    // A server looks now and then for a peer that came while this one holds
    // the link, and for silence from this one.
    int timeout = -1;
    if (listening >= 0) {
      timeout = CurrentChannelTiming().heldSlotLookMs;
      if (idle > 0 && armed) {
        const int64_t left = s.lastHeardMs + idle - os::MonotonicMs();
        timeout = static_cast<int>(std::clamp<int64_t>(left, 0, timeout));
      }
    }
    // Received bytes are looked for only while armed; room in the socket
    // only while bytes wait to be sent. A connection read to its end is
    // looked at without waiting: all it holds came before its end.
    const int events = (armed ? net::kEventReadable : 0) | (sending ? net::kEventWritable : 0);
    int seen = draining && armed ? net::kEventReadable : 0;
    const net::WaitResult waited =
        draining && armed
            ? net::WaitResult::Ready
            : net::WaitForEvent(events != 0 ? data : -1, events, s.wake, timeout, &seen);
    if (waited == net::WaitResult::Woken) {
      s.wake.Drain();
      continue;
    }
    if (waited == net::WaitResult::TimedOut) {
      NoteWaitingPeer(channel, s, listening, name);
      if (idle > 0 && armed && os::MonotonicMs() - s.lastHeardMs >= idle)
        DropSilentPeer(channel, s, data, idle, name);
      continue;
    }
    if (waited != net::WaitResult::Ready) continue;
    if (sending) FlushOutgoing(channel, s, data);
    if (!armed || (seen & (net::kEventReadable | net::kEventHangUp | net::kEventError)) == 0)
      continue;

    int peeked;
    int error;
    bool drained = false;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      if (!s.attached || channel->running != 1) break;
      if (channel->dataSocket != data) continue;
      peeked = net::PeekByte(data);
      error = net::LastSocketError();
      drained = draining && peeked < 0 && error == net::kErrWouldBlock;
      if (peeked < 0 && error == net::kErrWouldBlock && !drained) continue;
      if (peeked > 0) {
        s.lastHeardMs = os::MonotonicMs();
        s.armed = false;
        PostChannelNotify(channel->ownerWindow, channel->openCount, channel);
        continue;
      }
      // A client comes back on its interval however its connection ended.
      // The timer is asked for before the loss shows in linkUp: whoever
      // sees the link down finds its reconnection under way.
      if (channel->isServer == 0) channel->linkLost = 1;
      if (peeked == 0 || channel->isServer == 0) StartReconnectTimer(channel);
      channel->linkUp = 0;
      net::CloseSocket(data);
      channel->dataSocket = -1;
    }
    if (drained) {
      LogMessage(0, LOG_GROUP_CHANNEL, LOG_PROBLEM, 0,
                 "%s Connection closed on socket %d after a failed send, once all it had "
                 "received was read",
                 name, port);
      continue;
    }
    if (peeked < 0) {
      lastPeekError = error;
      LogSocketError(LOG_PROBLEM, "%s recv peek failed on socket %d with error %d: %s", name, port,
                     error);
    }
    const int resetError = peeked < 0 ? error : lastPeekError;
    if (resetError == 0)
      LogMessage(0, LOG_GROUP_CHANNEL, LOG_PROBLEM, 0,
                 "%s Connection Reset on socket %d with error 0: the peer closed the link", name,
                 port);
    else
      LogSocketError(LOG_PROBLEM, "%s Connection Reset on socket %d with error %d: %s", name, port,
                     resetError);
  }

  std::lock_guard<std::mutex> lock(s.mutex);
  s.workerEnded = true;
  s.changed.notify_all();
  return result;
}

int ReceiveSocket(ui::Window* window, char* buffer, int capacity, Channel* channel,
                  int32_t* connection) {
  (void)window;
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  int received = 0;
  int error = 0;
  bool ioctlFailed = false;
  {
    std::unique_lock<std::mutex> lock;
    if (session) lock = std::unique_lock<std::mutex>(session->mutex);
    const int socket = channel->dataSocket;
    if (connection != nullptr) *connection = channel->connection;
    if (socket < 0) {
      lock = {};
      // A notification may still come after the worker saw the peer go; the
      // loss itself was logged then.
      LogMessage(0, LOG_GROUP_CHANNEL, LOG_DEBUG, 0, "%s No Socket connection established",
                 channel->alias);
      return -1;
    }
    int waiting = net::BytesWaiting(socket);
    if (waiting < 0) {
      ioctlFailed = true;
      waiting = 1;
    }
    if (waiting > 0 && capacity > 0) {
      received = net::ReceiveBytes(socket, buffer, capacity);
      error = net::LastSocketError();
      // Nothing there after all: a non-blocking receive finds no data.
      if (received < 0 && error == net::kErrWouldBlock) received = 0;
      if (received < 0) channel->linkUp = 0;
      if (received > 0 && session) session->lastHeardMs = os::MonotonicMs();
    }
  }
  if (ioctlFailed) {
    LogMessage(0, LOG_GROUP_CHANNEL, LOG_ERROR, 0, "%s Error on IOCTL", channel->alias);
  }
  if (received < 0) {
    LogSocketError(LOG_PROBLEM, "%s recv failed on socket %d with error %d: %s", channel->section,
                   TcpPort(channel), error);
    return -1;
  }
  return received;
}

int SendSocket(Channel* channel, const void* bytes, int length) {
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  if (!session) return 1;  // never opened: nothing to send on
  std::lock_guard<std::recursive_mutex> writer(session->writeLock);
  return SendOnSession(channel, *session, nullptr, bytes, length);
}

int SendOnSession(Channel* channel, ChannelSession& session, const bool* cancelled,
                  const void* bytes, int length, int32_t connection) {
  const auto* next = static_cast<const char*>(bytes);
  int error = 0;
  size_t overrun = 0;  // bytes that waited when the peer was given up
  std::string sectionName;
  {
    std::lock_guard<std::mutex> lock(session.mutex);
    if (!session.attached || (cancelled != nullptr && *cancelled)) return 0;
    const int socket = channel->dataSocket;
    if (socket < 0 || channel->connected != 1) return 0;
    if (connection != 0 && channel->connection != connection) return 0;
    sectionName = channel->section;
    FollowConnection(channel, session);
    // Bytes that wait go first, so that everything keeps its order.
    error = PushOutgoing(session, socket);
    int sent = 0;
    if (error == 0 && OutgoingBytes(session) == 0) {
      const int result = net::SendBytes(socket, next, length);
      if (result >= 0) {
        sent = result;
        session.handedBytes += static_cast<uint64_t>(sent);
      } else if (net::LastSocketError() != net::kErrWouldBlock) {
        error = net::LastSocketError();
      }
    }
    const size_t rest = static_cast<size_t>(length - sent);
    if (error != 0) {
      EndWriting(channel, session, socket);
    } else if (rest > 0) {
      const size_t waiting = OutgoingBytes(session);
      if (waiting > 0 && waiting + rest > channel->sendQueueLimit) {
        // The peer has not taken what it holds for this long: it does not
        // read, and keeping more for it would only grow.
        overrun = waiting;
        if (channel->isServer == 0) StartReconnectTimer(channel);  // before the loss shows
        channel->connected = 0;
        channel->linkUp = 0;
        net::AbortConnection(socket);
        channel->dataSocket = -1;
        session.wake.Signal();
      } else {
        session.outgoing.append(next + sent, rest);
        // The worker now waits for room as well.
        if (waiting == 0) session.wake.Signal();
      }
    }
  }
  if (overrun > 0) {
    LogMessage(0, LOG_GROUP_CHANNEL, LOG_PROBLEM, 0,
               "%s link dropped: the peer does not read (%zu bytes wait to be sent)",
               sectionName.c_str(), overrun);
    return 0;
  }
  if (error != 0) {
    LogSendFailure(sectionName, TcpPort(channel), error);
    return 0;
  }
  return 1;
}

void DropChannelLink(Channel* channel, const char* why) {
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  if (!session) return;
  {
    std::lock_guard<std::mutex> lock(session->mutex);
    if (!session->attached || channel->dataSocket < 0) return;
    if (channel->isServer == 0) StartReconnectTimer(channel);  // before the loss shows
    net::CloseConnection(channel->dataSocket);
    channel->dataSocket = -1;
    channel->linkUp = 0;
    channel->connected = 0;
  }
  session->wake.Signal();
  LogMessage(0, LOG_GROUP_CHANNEL, LOG_PROBLEM, 0, "%s link dropped: %s", channel->alias, why);
}

int CloseSocketChannel(Channel* channel) {
  StopKeepAlive(channel);
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  std::unique_lock<std::mutex> lock;
  if (session) lock = std::unique_lock<std::mutex>(session->mutex);
  if (session && channel->dataSocket >= 0) {
    // What waits goes as far as the socket takes it now; a close never
    // waits for the peer.
    FollowConnection(channel, *session);
    (void)PushOutgoing(*session, channel->dataSocket);
  }
  if (channel->dataSocket >= 0) net::CloseConnection(channel->dataSocket);
  channel->dataSocket = -1;
  if (channel->listenSocket >= 0) net::CloseSocket(channel->listenSocket);
  channel->listenSocket = -1;
  if (session && session->waitingSocket >= 0) {
    net::CloseSocket(session->waitingSocket);
    session->waitingSocket = -1;
  }
  if (session) session->wake.Signal();
  return 0;
}

}  // namespace skx
