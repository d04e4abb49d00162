/*
 * Wraps the POSIX calls for TCP sockets so that results come back as plain values and failures as
 * mapped error numbers. Most calls pass through Checked, which records errno straight after the
 * system call. A server goes through open, bind, listen and accept; a client connects either in
 * one blocking step or with StartConnect followed by FinishConnect. Calls interrupted by a signal
 * are repeated, except connect, whose attempt continues on its own. The caller owns each
 * descriptor and ends it with one of the three closing functions.
 */
#include "platform/net/tcp_socket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <linux/sockios.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include "platform/net/socket_error.h"

namespace skx::net {
namespace {

// Port and address are already in network byte order, so htons here would swap them back.
sockaddr_in ToSystem(const SocketAddress& address) {
  sockaddr_in out{};
  out.sin_family = AF_INET;
  out.sin_port = address.port;
  out.sin_addr.s_addr = address.address;
  return out;
}

// The result of a call: -1 with the error recorded, or the value.
int Checked(int result) {
  // errno must still belong to the call being checked, so nothing may run between that call and
  // this one.
  if (result < 0) RecordErrno();
  return result < 0 ? -1 : result;
}

// Polls one socket for the events, restarting after a signal: the poll's
// result (0 when the time ran out), -1 with the error recorded.
int PollSocket(int socket, short events, int timeoutMs) {
  pollfd entry{socket, events, 0};
  int ready;
  do {
    ready = ::poll(&entry, 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  return Checked(ready);
}

}  // namespace

void IgnoreBrokenPipes() {
  static std::once_flag once;
  // The signal setting holds for the whole process, so setting it once is enough for all threads.
  std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

int OpenTcpSocket() { return Checked(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)); }

void CloseSocket(int socket) {
  if (socket >= 0) ::close(socket);
}

void CloseConnection(int socket) {
  if (socket < 0) return;
  ::shutdown(socket, SHUT_WR);
  // The write side is shut first, so the peer sees the end of the stream after the queued data.
  // Unread input is then discarded, because closing with it still queued would send a reset.
  // MSG_DONTWAIT ends the loop as soon as nothing more is queued.
  char sink[512];
  while (::recv(socket, sink, sizeof sink, MSG_DONTWAIT) > 0) {
  }
  ::close(socket);
}

void AbortConnection(int socket) {
  if (socket < 0) return;
  // Linger switched on with zero seconds makes close drop unsent data and send a reset instead of
  // the normal ending.
  const linger reset{1, 0};
  ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  ::close(socket);
}

bool EnableKeepAliveOption(int socket) {
  const int on = 1;
  return Checked(::setsockopt(socket, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on)) == 0;
}

bool SetNonBlocking(int socket) {
  // The present flags are read first because F_SETFL replaces the whole set; writing O_NONBLOCK
  // alone would clear the others.
  const int flags = ::fcntl(socket, F_GETFL);
  if (flags < 0) return Checked(flags) == 0;
  return Checked(::fcntl(socket, F_SETFL, flags | O_NONBLOCK)) == 0;
}

bool BindSocket(int socket, const SocketAddress& address) {
  // Must be set before bind, which is where the address conflict is decided.
  const int on = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  const sockaddr_in target = ToSystem(address);
  return Checked(::bind(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target)) == 0;
}

bool ListenOnSocket(int socket, int backlog) { return Checked(::listen(socket, backlog)) == 0; }

int AcceptConnection(int listenSocket, SocketAddress* peer) {
  sockaddr_in from{};
  socklen_t size = sizeof from;
  int accepted;
  do {
    // On Linux the accepted socket does not inherit non-blocking mode from the listener; a caller
    // that wants it calls SetNonBlocking.
    accepted = ::accept4(listenSocket, reinterpret_cast<sockaddr*>(&from), &size, SOCK_CLOEXEC);
  } while (accepted < 0 && errno == EINTR);
  if (accepted < 0) return Checked(accepted);
  if (peer != nullptr) {
    *peer = SocketAddress{};
    peer->family = kFamilyInet;
    peer->port = from.sin_port;
    peer->address = from.sin_addr.s_addr;
  }
  return accepted;
}

// After binding to port 0 this tells which port the system chose.
int LocalPort(int socket) {
  sockaddr_in local{};
  socklen_t size = sizeof local;
  if (::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
  return ntohs(local.sin_port);
}

bool ConnectTo(int socket, const SocketAddress& address) {
  const sockaddr_in target = ToSystem(address);
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) {
    return true;
  }
  // Checked(-1) == 0 is false in any case; the call is there to record errno.
  if (errno != EINTR) return Checked(-1) == 0;
  // An interrupted blocking connect goes on in the background; wait for it.
  return FinishConnect(socket, -1);
}

int StartConnect(int socket, const SocketAddress& address) {
  const sockaddr_in target = ToSystem(address);
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) return 1;
  // Both errors leave the attempt running, so the caller goes on with FinishConnect and does not
  // connect again.
  if (errno == EINPROGRESS || errno == EINTR) return 0;
  return Checked(-1);
}

bool FinishConnect(int socket, int timeoutMs) {
  const int ready = PollSocket(socket, POLLOUT, timeoutMs);
  if (ready < 0) return false;
  if (ready == 0) {
    SetLastSocketError(kErrTimedOut);
    return false;
  }
  // A socket turns writable when the connect fails as well as when it succeeds. SO_ERROR tells the
  // two apart, and reading it clears the pending error. The value arrives in a variable, not in
  // errno, so it is mapped explicitly: ECONNREFUSED becomes 10061.
  int error = 0;
  socklen_t size = sizeof error;
  if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return Checked(-1) == 0;
  if (error != 0) {
    SetLastSocketError(SocketErrorFromErrno(error));
    return false;
  }
  return true;
}

bool WaitWritable(int socket, int timeoutMs) {
  const int ready = PollSocket(socket, POLLOUT, timeoutMs);
  // Running out of time is no system error, so the number is set by hand; a failed poll has
  // already recorded its own.
  if (ready == 0) SetLastSocketError(kErrWouldBlock);
  return ready > 0;
}

int SendBytes(int socket, const void* bytes, int length) {
  ssize_t sent;
  do {
    // May take only part of the bytes; the caller sends the rest from bytes + result.
    sent = ::send(socket, bytes, static_cast<size_t>(length), MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return Checked(static_cast<int>(sent));
}

int ReceiveBytes(int socket, void* buffer, int capacity) {
  ssize_t got;
  do {
    got = ::recv(socket, buffer, static_cast<size_t>(capacity), 0);
  } while (got < 0 && errno == EINTR);
  return Checked(static_cast<int>(got));
}

int PeekByte(int socket) {
  char byte;
  ssize_t got;
  do {
    // MSG_PEEK leaves the byte for the next ReceiveBytes, and MSG_DONTWAIT keeps the call from
    // waiting even on a blocking socket.
    got = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  } while (got < 0 && errno == EINTR);
  return Checked(static_cast<int>(got));
}

int BytesWaiting(int socket) {
  int count = 0;
  if (::ioctl(socket, FIONREAD, &count) != 0) return Checked(-1);
  return count;
}

int BytesUnacknowledged(int socket) {
  int count = 0;
  if (::ioctl(socket, SIOCOUTQ, &count) != 0) return Checked(-1);
  return count;
}

}  // namespace skx::net
