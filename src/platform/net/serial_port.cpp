/*
 * Opens, configures, reads and writes a serial line through a descriptor that the caller holds and
 * passes to each call. Opening comes first, then the line mode, then transfers. Reads and writes
 * try the system call at once and poll only when it makes no progress, which relies on the
 * descriptor being non-blocking. No state is kept here between calls.
 */
#include "platform/net/serial_port.h"

#include "platform/net/serial_mode.h"
#include "platform/os/paths.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

namespace skx::net {
namespace {

// Waits for the events on the port; false when waitMs passes first.
bool WaitPort(int port, short events, int waitMs) {
  pollfd entry{port, events, 0};
  int ready;
  do {
    ready = ::poll(&entry, 1, waitMs);
  } while (ready < 0 && errno == EINTR);
  // An error or hang-up on the port also counts as ready, so the read or write that follows meets
  // it.
  return ready > 0;
}

}  // namespace

std::string DefaultSerialDevice(int portNumber) {
  char path[32];
  // COM ports count from 1 and ttyS devices from 0, so port 1 gives /dev/ttyS0.
  std::snprintf(path, sizeof path, "/dev/ttyS%d", portNumber - 1);
  return path;
}

int OpenSerialPort(const std::string& devicePath) {
  const int port =
      ::open(os::NativePath(devicePath).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (port < 0) return -1;
  // ENOTTY means the device does not know exclusive mode; such a device is still accepted.
  if (::ioctl(port, TIOCEXCL) != 0 && errno != ENOTTY) {
    // close may overwrite errno, and the caller is promised the reason of the ioctl failure.
    const int error = errno;
    ::close(port);
    errno = error;
    return -1;
  }
  return port;
}

void CloseSerialPort(int port) {
  if (port >= 0) ::close(port);
}

bool ApplySerialSettings(int port, const SerialSettings& settings) {
  termios mode{};
  // The current mode is the starting point that SerialModeFor fills in; if it rejects the
  // settings, the line stays untouched.
  if (::tcgetattr(port, &mode) != 0) return false;
  if (!SerialModeFor(settings, &mode)) return false;
  return ::tcsetattr(port, TCSANOW, &mode) == 0;
}

void RaiseModemLines(int port) {
  const int lines = TIOCM_DTR | TIOCM_RTS;
  (void)::ioctl(port, TIOCMBIS, &lines);
}

int SerialBytesQueued(int port) {
  int count = 0;
  if (::ioctl(port, FIONREAD, &count) != 0) return 0;
  return count;
}

int ReadSerialPort(int port, void* buffer, int capacity, int waitMs) {
  if (capacity <= 0) return 0;
  // Two attempts at most: one for bytes already queued, one after the wait.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const ssize_t got = ::read(port, buffer, static_cast<size_t>(capacity));
    if (got > 0) return static_cast<int>(got);
    if (got < 0 && errno != EAGAIN && errno != EINTR) return 0;
    if (attempt == 0 && !WaitPort(port, POLLIN, waitMs)) return 0;
  }
  return 0;
}

int WriteSerialPort(int port, const void* bytes, int length, int waitMs) {
  const auto* next = static_cast<const unsigned char*>(bytes);
  int written = 0;
  // One deadline covers the whole call, so partial writes do not extend it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (written < length) {
    const ssize_t put = ::write(port, next + written, static_cast<size_t>(length - written));
    if (put > 0) {
      written += static_cast<int>(put);
      continue;
    }
    if (put < 0 && errno != EAGAIN && errno != EINTR) break;
    // Rounded up, so 0.4 ms left polls for 1 ms instead of ending early as 0.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
            .count();
    if (left <= 0 || !WaitPort(port, POLLOUT, static_cast<int>(left))) break;
  }
  return written;
}

}  // namespace skx::net
