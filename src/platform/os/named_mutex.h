// Mutexes known by name within the process: every NamedMutex opened with the
// same name is the same mutex ("LoggingMessageCMutex" serialises the log
// appends of all threads). Like the system mutexes the design relies on, the
// thread that holds one may lock it again; it is free when unlocked as often.
// Across processes use FileLock.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace skx::os {

class NamedMutex {
 public:
  // Opens the mutex of that name, creating it when no handle to it is open.
  explicit NamedMutex(std::string_view name);

  void lock();
  bool try_lock();
  // Waits at most timeout_ms; false when it did not get the mutex.
  bool try_lock_for_ms(int64_t timeout_ms);
  void unlock();

  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::shared_ptr<std::recursive_timed_mutex> mutex_;
};

// Holds a named mutex for the life of the guard.
class NamedMutexLock {
 public:
  explicit NamedMutexLock(NamedMutex& mutex) : mutex_(mutex) { mutex_.lock(); }
  ~NamedMutexLock() { mutex_.unlock(); }
  NamedMutexLock(const NamedMutexLock&) = delete;
  NamedMutexLock& operator=(const NamedMutexLock&) = delete;

 private:
  NamedMutex& mutex_;
};

}  // namespace skx::os
