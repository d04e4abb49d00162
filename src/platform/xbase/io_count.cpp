#include "platform/xbase/io_count.h"

#include <atomic>

namespace skx::xbase {
namespace {

std::atomic<uint64_t> g_reads{0};
std::atomic<uint64_t> g_writes{0};
std::atomic<uint64_t> g_locks{0};

}  // namespace

IoCount KitIoCount() {
  return {g_reads.load(std::memory_order_relaxed), g_writes.load(std::memory_order_relaxed),
          g_locks.load(std::memory_order_relaxed)};
}

void CountKitRead() { g_reads.fetch_add(1, std::memory_order_relaxed); }
void CountKitWrite() { g_writes.fetch_add(1, std::memory_order_relaxed); }
void CountKitLock() { g_locks.fetch_add(1, std::memory_order_relaxed); }

}  // namespace skx::xbase
