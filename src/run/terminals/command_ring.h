// The pending commands of one judges' terminal: 100 slots written by the
// user-interface thread and read by the terminal's send thread. A command
// stays in its slot while it is being sent, so the ring holds at most 99
// pending commands; one more is refused rather than let the write index
// catch up with the read index, which would make every pending command read
// as an empty ring. Indexes and the stop request are kept under one mutex,
// so a wake-up can never fall between the reader's test and its sleep.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace skx::run {

inline constexpr int TERMINAL_RING_SLOTS = 100;

class CommandRing {
 public:
  // Both indexes to 0, no stop request: an empty ring for a new send thread.
  void Reset();
  // Puts the command at the write index and wakes the reader; false (and
  // nothing changed) when the ring is full.
  [[nodiscard]] bool Put(uint8_t command);
  // Sleeps until a command is pending and returns it (it stays in its slot),
  // or returns -1 once Stop was called.
  int WaitFront();
  // The command at the read index is done: the read index advances.
  void PopFront();
  // Makes WaitFront return -1 from now on, waking a sleeping reader.
  void Stop();
  // Sleeps until nothing is pending or Stop was called.
  void WaitEmpty();

  int WriteIndex() const;
  int ReadIndex() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  uint8_t slots_[TERMINAL_RING_SLOTS] = {};
  int write_ = 0;
  int read_ = 0;
  bool stop_ = false;
};

}  // namespace skx::run
