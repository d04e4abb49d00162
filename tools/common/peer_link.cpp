/*
 * Turns the link options into a LinkPlan and carries raw bytes over a TCP socket or a
 * pseudo-terminal. ParseLinkPlan fills the plan; PeerLink then needs Prepare, Establish, and Read
 * or Write in that order, since each uses the descriptor or address the one before it left behind.
 * All three modes end with one non-blocking descriptor in fd_, so the waiting is done by poll and
 * bounded by the caller's timeout. The plan's mode decides afterwards which calls read, write and
 * close that descriptor.
 */
#include "common/peer_link.h"

#include "common/harness_options.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/net/socket_address.h"
#include "platform/net/socket_error.h"
#include "platform/net/tcp_socket.h"

namespace skx::harness {
namespace {

using Clock = std::chrono::steady_clock;

// A client tries again this often while the server is not listening yet; a
// terminal pair whose program side is closed is looked at again as often.
constexpr int kRetryMs = 5;

// Whole milliseconds, rounded down and never negative: with 0.6 ms left this gives 0, so a poll no
// longer waits and Connect takes the time as run out.
int MsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

std::string SocketFault(const char* what) {
  return std::string(what) + " (socket error " + std::to_string(net::LastSocketError()) + ")";
}

// The address comes in network order already, as address_ holds it; only the port is converted
// here.
net::SocketAddress AddressOf(uint32_t address, int port) {
  net::SocketAddress socket;
  socket.family = net::kFamilyInet;
  socket.address = address;
  socket.port = net::PortToNetwork(port);
  return socket;
}

// Waits until fd reports one of events; the events seen, 0 when the time ran
// out, -1 when the wait failed.
int PollFor(int fd, short events, int timeoutMs) {
  pollfd watched{fd, events, 0};
  int ready;
  // A signal that interrupts the wait does not count as a failure; the poll is simply made again.
  do {
    ready = ::poll(&watched, 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  return ready < 0 ? -1 : ready == 0 ? 0 : watched.revents;
}

// Digits only, so signs and blanks are refused. Five digits at most keep std::stoi within range:
// "99999" converts and then fails the upper bound, while "123456" is refused before converting.
bool ParsePort(const std::string& text, int* port) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  *port = std::stoi(text);
  return *port <= 65535;
}

// "[HOST:]PORT" (HOST required when needHost).
bool ParseEndpoint(const std::string& text, bool needHost, LinkPlan* plan) {
  // The last colon splits host and port. Without one, "8080" sets only the port and the host the
  // caller put in the plan stays; ":8080" is refused for its empty host. Port 0 passes when
  // listening but not when a server must be named.
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos) return !needHost && ParsePort(text, &plan->port);
  plan->host = text.substr(0, colon);
  return !plan->host.empty() && ParsePort(text.substr(colon + 1), &plan->port) &&
         (!needHost || plan->port > 0);
}

}  // namespace

bool ParseLinkPlan(const Options& options, LinkPlan* plan) {
  // Each Has counts as 0 or 1, so the sum is 1 only when exactly one mode was given.
  const int modes = options.Has("--listen") + options.Has("--connect") + options.Has("--pty");
  if (modes != 1) return false;
  if (options.Has("--pty")) {
    plan->mode = LinkMode::kPty;
    return true;
  }
  const bool listen = options.Has("--listen");
  plan->mode = listen ? LinkMode::kListen : LinkMode::kConnect;
  // Set before parsing, because ParseEndpoint replaces the host only when the text has a colon.
  plan->host = "127.0.0.1";
  return ParseEndpoint(options.extra.at(listen ? "--listen" : "--connect"), !listen, plan);
}

PeerLink::~PeerLink() {
  if (plan_.mode == LinkMode::kPty) {
    if (fd_ >= 0) ::close(fd_);
  } else {
    if (fd_ >= 0) net::CloseConnection(fd_);
    net::CloseSocket(listener_);
  }
}

bool PeerLink::Prepare(const LinkPlan& plan, std::string* where, std::string* error) {
  plan_ = plan;
  net::IgnoreBrokenPipes();
  if (plan.mode == LinkMode::kPty) return PreparePty(where, error);
  net::SocketAddress resolved;
  // A dotted address is taken directly; only other texts go to the name lookup.
  if (!net::ParseDottedAddress(plan.host.c_str(), &address_)) {
    if (!net::ResolveHostName(plan.host.c_str(), &resolved)) {
      *error = "the host " + plan.host + " is not known";
      return false;
    }
    address_ = resolved.address;
  }
  // A client has nothing to open yet: the address is resolved, and Connect makes a socket for each
  // attempt.
  if (plan.mode == LinkMode::kConnect) {
    *where = plan.host + ":" + std::to_string(plan.port);
    return true;
  }
  listener_ = net::OpenTcpSocket();
  if (listener_ < 0 || !net::BindSocket(listener_, AddressOf(address_, plan.port)) ||
      !net::ListenOnSocket(listener_, 1)) {
    *error =
        SocketFault(("no listening on " + plan.host + ":" + std::to_string(plan.port)).c_str());
    return false;
  }
  *where = std::to_string(net::LocalPort(listener_));
  return true;
}

bool PeerLink::PreparePty(std::string* where, std::string* error) {
  fd_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  // The terminal side has to be granted and unlocked before it can be opened, so the path is asked
  // for last, and only when both worked.
  const char* path =
      fd_ >= 0 && ::grantpt(fd_) == 0 && ::unlockpt(fd_) == 0 ? ::ptsname(fd_) : nullptr;
  if (path == nullptr) {
    *error = std::string("no pseudo-terminal pair: ") + std::strerror(errno);
    return false;
  }
  *where = path;
  // The terminal side keeps its mode while it is closed: raw from the start,
  // so nothing written before the program opens it is echoed or changed.
  const int terminal = ::open(path, O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios mode{};
  const bool raw = terminal >= 0 && ::tcgetattr(terminal, &mode) == 0 &&
                   (::cfmakeraw(&mode), ::tcsetattr(terminal, TCSANOW, &mode) == 0);
  const int fault = errno;
  if (terminal >= 0) ::close(terminal);
  // Non-blocking mode is added to the flags already set. Without it, a read or write on the
  // controlling side could block past the caller's timeout.
  if (!raw || ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK) != 0) {
    *error = "the pseudo-terminal " + *where + " cannot be set up: " + std::strerror(fault);
    return false;
  }
  return true;
}

bool PeerLink::Establish(int timeoutMs, std::string* error) {
  if (plan_.mode == LinkMode::kPty) return true;
  if (plan_.mode == LinkMode::kConnect) return Connect(timeoutMs, error);
  // When no peer comes in time, the listening socket stays open, so a later call can wait again.
  const int seen = PollFor(listener_, POLLIN, timeoutMs);
  net::SocketAddress peer;
  if (seen > 0) fd_ = net::AcceptConnection(listener_, &peer);
  if (fd_ >= 0 && !net::SetNonBlocking(fd_)) {
    net::CloseSocket(fd_);
    fd_ = -1;
  }
  if (fd_ < 0) {
    *error = seen == 0 ? "no connection within " + std::to_string(timeoutMs) + " ms"
                       : SocketFault("no connection could be taken");
    return false;
  }
  // One peer at a time, as a judges' system line has one.
  net::CloseSocket(listener_);
  // Forgotten once closed, so the destructor does not close the same number again after the system
  // may have given it to something else.
  listener_ = -1;
  return true;
}

bool PeerLink::Connect(int timeoutMs, std::string* error) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  const net::SocketAddress server = AddressOf(address_, plan_.port);
  // Every attempt uses a fresh socket and closes it on failure. The time is checked after an
  // attempt, so even a timeout of 0 makes one. The pause never outlasts the deadline: with 3 ms
  // left it sleeps 3 ms, not 5, and tries a last time.
  for (;;) {
    fd_ = net::OpenTcpSocket();
    if (fd_ < 0 || !net::SetNonBlocking(fd_)) {
      *error = SocketFault("no socket");
      return false;
    }
    const int started = net::StartConnect(fd_, server);
    if (started == 1 || (started == 0 && net::FinishConnect(fd_, MsLeft(deadline)))) return true;
    net::CloseSocket(fd_);
    fd_ = -1;
    if (MsLeft(deadline) == 0) {
      *error = SocketFault(("no connection to " + plan_.host + ":" + std::to_string(plan_.port) +
                            " within " + std::to_string(timeoutMs) + " ms")
                               .c_str());
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(kRetryMs, MsLeft(deadline))));
  }
}

PeerLink::Received PeerLink::Read(int timeoutMs, std::string* bytes) {
  const int seen = PollFor(fd_, POLLIN, timeoutMs);
  if (seen < 0) return Received::kFailed;
  // The controlling side of a pair reports a hang-up for as long as nobody
  // has the terminal side open.
  const bool hungUp = (seen & POLLHUP) != 0;
  // Any poll without a hang-up, even one that timed out, shows that the program has its side open.
  // This is noted before the early return below, so that a silent program is seen too.
  if (plan_.mode == LinkMode::kPty && !hungUp) terminalOpened_ = true;
  if (seen == 0) return Received::kNothing;
  char chunk[4096];
  if (plan_.mode == LinkMode::kPty) {
    // Bytes are taken before a hang-up is looked at, so what the program wrote just before closing
    // still arrives; the hang-up is reported by a later call.
    if ((seen & POLLIN) != 0) {
      const ssize_t n = ::read(fd_, chunk, sizeof chunk);
      if (n > 0) {
        bytes->append(chunk, static_cast<size_t>(n));
        return Received::kBytes;
      }
      // EIO is how a read on the controlling side reports that the terminal side is closed, so it
      // is handled as a hang-up and not as a failure.
      if (n < 0 && errno != EIO && errno != EAGAIN && errno != EINTR) return Received::kFailed;
    }
    // Hung up: the program has its side closed, and may open it again.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(kRetryMs, timeoutMs)));
    // While hung up, poll returns at once, and the pause above keeps a caller's loop from
    // spinning. Before the program's first opening this is merely silence.
    return terminalOpened_ ? Received::kHungUp : Received::kNothing;
  }
  // Error and hang-up events also lead here, so bytes still waiting are delivered first and the
  // receive tells how the connection ended.
  const int n = net::ReceiveBytes(fd_, chunk, sizeof chunk);
  if (n > 0) {
    bytes->append(chunk, static_cast<size_t>(n));
    return Received::kBytes;
  }
  if (n == 0) return Received::kClosed;
  const int fault = net::LastSocketError();
  // poll may report a socket readable that then has nothing to give; that is no error.
  if (fault == net::kErrWouldBlock) return Received::kNothing;
  return fault == net::kErrConnectionReset || fault == net::kErrConnectionAborted
             ? Received::kClosed
             : Received::kFailed;
}

bool PeerLink::Write(std::string_view bytes, int timeoutMs, std::string* error) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!bytes.empty()) {
    const int seen = PollFor(fd_, POLLOUT, MsLeft(deadline));
    // An error event alone ends the write. Together with POLLOUT the write is still tried, and its
    // own result gives a more exact reason.
    if (seen <= 0 || (seen & (POLLERR | POLLOUT)) == POLLERR) {
      *error = seen == 0 ? "the peer took no byte for " + std::to_string(timeoutMs) + " ms"
                         : "the link failed";
      return false;
    }
    // At most 4096 bytes go out per round, and the wait is renewed between rounds.
    const int length = static_cast<int>(std::min<size_t>(bytes.size(), 4096));
    const ssize_t n = plan_.mode == LinkMode::kPty ? ::write(fd_, bytes.data(), length)
                                                   : net::SendBytes(fd_, bytes.data(), length);
    if (n < 0 && plan_.mode == LinkMode::kPty) {
      if (errno == EAGAIN || errno == EINTR) continue;
      *error = std::string("the terminal failed: ") + std::strerror(errno);
      return false;
    }
    if (n < 0) {
      if (net::LastSocketError() == net::kErrWouldBlock) continue;
      *error = SocketFault("the connection failed");
      return false;
    }
    // A write may take fewer bytes than offered: if 1000 of 4096 went, the next round starts at
    // byte 1000.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace skx::harness
