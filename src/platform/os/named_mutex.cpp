/*
 * Hands out one shared recursive mutex per name through a process-wide registry; the NamedMutex
 * methods forward to it.
 */
#include "platform/os/named_mutex.h"

#include <chrono>
#include <map>

namespace skx::os {
namespace {

// The mutex of a name lives while any handle to it is open.
std::shared_ptr<std::recursive_timed_mutex> OpenByName(const std::string& name) {
  static std::mutex registry_mutex;
  static std::map<std::string, std::weak_ptr<std::recursive_timed_mutex>> registry;
  // Lookup and creation happen under one lock, or two threads opening a new name could get
  // different mutexes.
  std::lock_guard<std::mutex> lock(registry_mutex);
  auto& slot = registry[name];
  // Null for a new name and for one whose last handle is gone.
  auto mutex = slot.lock();
  if (!mutex) {
    mutex = std::make_shared<std::recursive_timed_mutex>();
    slot = mutex;
  }
  return mutex;
}

}  // namespace

NamedMutex::NamedMutex(std::string_view name) : name_(name), mutex_(OpenByName(name_)) {}

void NamedMutex::lock() { mutex_->lock(); }

bool NamedMutex::try_lock() { return mutex_->try_lock(); }

bool NamedMutex::try_lock_for_ms(int64_t timeout_ms) {
  // A negative timeout counts as 0.
  return mutex_->try_lock_for(std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms));
}

void NamedMutex::unlock() { mutex_->unlock(); }

}  // namespace skx::os
