/*
 * Keeps process-wide tallies in separate relaxed atomics; a snapshot loads them one after another,
 * so counts taken while other threads work may not belong to one instant.
 */
#include "platform/xbase/io_count.h"

#include <csignal>

#include <atomic>

namespace skx::xbase {
namespace {

std::atomic<uint64_t> g_reads{0};
std::atomic<uint64_t> g_writes{0};
std::atomic<uint64_t> g_locks{0};
std::atomic<uint64_t> g_kill_at{0};  // the write count that is never reached

}  // namespace

IoCount KitIoCount() {
  return {g_reads.load(std::memory_order_relaxed), g_writes.load(std::memory_order_relaxed),
          g_locks.load(std::memory_order_relaxed)};
}

void CountKitRead() { g_reads.fetch_add(1, std::memory_order_relaxed); }
void CountKitWrite() {
  const uint64_t n = g_writes.fetch_add(1, std::memory_order_relaxed) + 1;
  if (n == g_kill_at.load(std::memory_order_relaxed)) std::raise(SIGKILL);
}

void KillBeforeKitWrite(uint64_t n) {
  // The target is an absolute count: after 10 writes, n = 3 stores 13, and counting write 13
  // raises the signal.
  g_kill_at.store(n == 0 ? 0 : g_writes.load(std::memory_order_relaxed) + n,
                  std::memory_order_relaxed);
}
void CountKitLock() { g_locks.fetch_add(1, std::memory_order_relaxed); }

}  // namespace skx::xbase
