/*
 * Translates errno values into the socket error numbers of the header and remembers the latest one
 * per thread. A failing call is followed by RecordErrno, which must run before anything else
 * changes errno. Success clears nothing, so the stored number means something only right after a
 * failure.
 */
#include "platform/net/socket_error.h"

#include <cerrno>

namespace skx::net {
namespace {

// Thread-local, so a failure in one thread cannot replace the number another is about to read.
thread_local int LastError = 0;

}  // namespace

int SocketErrorFromErrno(int systemError) {
  switch (systemError) {
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    // Where both names share one value, as on Linux, a second case label would not compile.
    case EWOULDBLOCK:
#endif
    // A connect still under way reads as "would block", like a transfer that has to wait.
    case EINPROGRESS:
    case EALREADY:
      return kErrWouldBlock;
    case EBADF:
    case ENOTSOCK:
      return kErrNotSocket;
    case EADDRINUSE:
      return kErrAddressInUse;
    case EADDRNOTAVAIL:
      return kErrAddressNotAvailable;
    case ENETDOWN:
      return kErrNetworkDown;
    case ENETUNREACH:
      return kErrNetworkUnreachable;
    case ENETRESET:
      return kErrNetworkReset;
    case ECONNABORTED:
      return kErrConnectionAborted;
    case ECONNRESET:
      return kErrConnectionReset;
    case ENOBUFS:
    case ENOMEM:
      return kErrNoBufferSpace;
    case EISCONN:
      return kErrAlreadyConnected;
    case ENOTCONN:
      return kErrNotConnected;
    case EPIPE:
    case ESHUTDOWN:
      return kErrShutdown;
    case ETIMEDOUT:
      return kErrTimedOut;
    case ECONNREFUSED:
      return kErrConnectionRefused;
    case EHOSTDOWN:
      return kErrHostDown;
    case EHOSTUNREACH:
      return kErrHostUnreachable;
    default:
      return systemError;
  }
}

int LastSocketError() { return LastError; }

// Takes a number that is already mapped and stores it without translation.
void SetLastSocketError(int code) { LastError = code; }

int RecordErrno() {
  LastError = SocketErrorFromErrno(errno);
  return LastError;
}

}  // namespace skx::net
