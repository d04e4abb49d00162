// Counts of the calls the table kit makes into the file system for its
// tables and index files: reads, writes and byte-range lock calls (each
// lock and each unlock is one call). Process-wide and cheap (relaxed
// atomics), so that measurements can say what an operation cost.
#pragma once

#include <cstdint>

namespace skx::xbase {

struct IoCount {
  uint64_t reads = 0;
  uint64_t writes = 0;
  uint64_t locks = 0;

  IoCount operator-(const IoCount& earlier) const {
    return {reads - earlier.reads, writes - earlier.writes, locks - earlier.locks};
  }
};

// The counts since the process started.
IoCount KitIoCount();

void CountKitRead();
void CountKitWrite();
void CountKitLock();

// For tests of what a writer that stops half way leaves: the process kills
// itself (SIGKILL, as kill -9 or a crash stops it) right before the kit's
// n-th write from now; 0 turns it off.
void KillBeforeKitWrite(uint64_t n);

}  // namespace skx::xbase
