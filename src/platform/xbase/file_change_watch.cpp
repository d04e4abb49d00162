/*
 * Lets a registered callback allow or refuse a file change, and records failed writes. Each writer
 * keeps the watch number it was last allowed under, so the callback is asked again only after a
 * new watch is set. A refusal is counted as a failed write.
 */
#include "platform/xbase/file_change_watch.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace skx::xbase {
namespace {

std::mutex g_watch_lock;
std::function<bool(const std::string&)> g_watch;
// Moves at each WatchFileChanges: a writer that asked under an older
// watch asks again. 0: never watched, so no writer needs to ask.
std::atomic<uint64_t> g_watch_number{0};
std::atomic<uint64_t> g_failed_writes{0};
std::mutex g_failure_lock;
std::string g_last_failure;

}  // namespace

void WatchFileChanges(std::function<bool(const std::string& native_path)> watch) {
  std::lock_guard<std::mutex> guard(g_watch_lock);
  g_watch = std::move(watch);
  g_watch_number.fetch_add(1, std::memory_order_release);
}

bool MayChangeFile(const std::string& native_path, uint64_t* seen) {
  const uint64_t number = g_watch_number.load(std::memory_order_acquire);
  if (number == *seen) return true;
  std::lock_guard<std::mutex> guard(g_watch_lock);
  // Runs under g_watch_lock, so the callback must not call WatchFileChanges. A refusal leaves
  // *seen alone, and the next attempt asks again.
  if (g_watch && !g_watch(native_path)) {
    if (errno == 0) errno = EIO;
    CountFailedKitWrite(native_path);
    return false;
  }
  *seen = number;
  return true;
}

uint64_t FailedKitWrites() { return g_failed_writes.load(std::memory_order_relaxed); }

std::string LastFailedKitWrite() {
  std::lock_guard<std::mutex> guard(g_failure_lock);
  return g_last_failure;
}

void CountFailedKitWrite(const std::string& native_path) {
  // Saved first because the locking and string work below may change errno, which callers still
  // get back.
  const int error = errno;
  {
    std::lock_guard<std::mutex> guard(g_failure_lock);
    g_last_failure = native_path + ": " + std::strerror(error);
  }
  g_failed_writes.fetch_add(1, std::memory_order_relaxed);
  errno = error;
}

}  // namespace skx::xbase
