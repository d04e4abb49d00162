// A wake-up for a thread that waits on descriptors: another thread signals
// it, and the waiter's poll returns. It stays signalled until drained.
#pragma once

#include "platform/os/file.h"

namespace skx::net {

class WakeEvent {
 public:
  WakeEvent();

  bool Valid() const { return event_.is_open(); }
  int Descriptor() const { return event_.fd(); }
  void Signal();
  void Drain();

 private:
  os::File event_;
};

// Events of a descriptor for WaitForEvent (bits).
inline constexpr int kEventReadable = 1;  // data, or the peer closed
inline constexpr int kEventWritable = 2;
inline constexpr int kEventHangUp = 4;  // reported only, never asked for
inline constexpr int kEventError = 8;   // reported only

// What WaitForEvent saw.
enum class WaitResult { Ready, Woken, TimedOut, Failed };

// Waits until the descriptor (may be -1: wait for the wake only) reports one
// of the events asked for, or the wake event is signalled, or timeoutMs
// passes (-1: no limit). A signalled wake wins over a ready descriptor, so a
// waiter always notices a stop first. revents gets the descriptor's events.
WaitResult WaitForEvent(int fd, int events, const WakeEvent& wake, int timeoutMs, int* revents);

}  // namespace skx::net
