#include "platform/xbase/fork_count.h"

#include <pthread.h>

#include <atomic>

namespace skx::xbase {
namespace {

std::atomic<uint64_t> g_forks{0};

void CountFork() { g_forks.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

uint64_t ForkCount() {
  // Registered before any file is opened by the kit: the first open asks.
  static const bool registered = pthread_atfork(nullptr, CountFork, nullptr) == 0;
  // Without the handler every close unlocks first, as if a fork had been.
  if (!registered) return g_forks.fetch_add(1, std::memory_order_relaxed) + 1;
  return g_forks.load(std::memory_order_relaxed);
}

}  // namespace skx::xbase
