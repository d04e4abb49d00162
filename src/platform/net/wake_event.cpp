/*
 * Lets one thread interrupt another that is polling a descriptor. Signal raises the counter of an
 * eventfd, WaitForEvent polls that eventfd beside the caller's descriptor, and Drain resets it.
 * WaitForEvent does not drain, so until the waiter does, each further wait returns at once as
 * Woken.
 */
#include "platform/net/wake_event.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace skx::net {

WakeEvent::WakeEvent() : event_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void WakeEvent::Signal() {
  // An eventfd takes 8-byte values and adds them up, so several signals before a drain merge into
  // one wake-up.
  const uint64_t one = 1;
  if (Valid()) (void)!::write(Descriptor(), &one, sizeof one);
}

void WakeEvent::Drain() {
  uint64_t count = 0;
  // One read takes the whole counter back to zero; with nothing signalled it returns at once
  // because the descriptor is non-blocking.
  if (Valid()) (void)!::read(Descriptor(), &count, sizeof count);
}

WaitResult WaitForEvent(int fd, int events, const WakeEvent& wake, int timeoutMs, int* revents) {
  short asked = 0;
  if (events & kEventReadable) asked |= POLLIN;
  if (events & kEventWritable) asked |= POLLOUT;
  pollfd entries[2] = {{wake.Descriptor(), POLLIN, 0}, {fd, asked, 0}};
  const nfds_t count = fd >= 0 ? 2 : 1;
  int ready;
  do {
    ready = ::poll(entries, count, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  if (revents != nullptr) {
    // Filled in even when the wake wins. Data together with a hang-up gives 1 | 4 = 5.
    const short seen = count == 2 ? entries[1].revents : 0;
    *revents = ((seen & POLLIN) ? kEventReadable : 0) | ((seen & POLLOUT) ? kEventWritable : 0) |
               ((seen & POLLHUP) ? kEventHangUp : 0) |
               ((seen & (POLLERR | POLLNVAL)) ? kEventError : 0);
  }
  if (ready < 0) return WaitResult::Failed;
  if (ready == 0) return WaitResult::TimedOut;
  if (entries[0].revents != 0) return WaitResult::Woken;
  return WaitResult::Ready;
}

}  // namespace skx::net
