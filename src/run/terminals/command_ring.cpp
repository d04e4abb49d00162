/*
 * A circular queue in which equal indexes mean empty and a write index one step behind the read
 * index means full. The reader calls WaitFront, works on the command and then calls PopFront. Both
 * kinds of sleeper, WaitFront and WaitEmpty, share one condition variable, so each change wakes
 * all of them and each tests its own condition again.
 */
#include "run/terminals/command_ring.h"

namespace skx::run {

namespace {

int Next(int index) { return (index + 1) % TERMINAL_RING_SLOTS; }

}  // namespace

void CommandRing::Reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  write_ = 0;
  read_ = 0;
  stop_ = false;
}

bool CommandRing::Put(uint8_t command) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // With write_ at 99 and read_ at 0, Next gives 0 and the command is refused.
    if (Next(write_) == read_) return false;
    slots_[write_] = command;
    write_ = Next(write_);
  }
  changed_.notify_all();
  return true;
}

int CommandRing::WaitFront() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return stop_ || read_ != write_; });
  // A stop wins over commands still pending; they are not handed out.
  if (stop_) return -1;
  return slots_[read_];
}

void CommandRing::PopFront() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (read_ != write_) read_ = Next(read_);
  }
  changed_.notify_all();
}

void CommandRing::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
}

void CommandRing::WaitEmpty() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return stop_ || read_ == write_; });
}

int CommandRing::WriteIndex() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return write_;
}

int CommandRing::ReadIndex() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return read_;
}

}  // namespace skx::run
