// Whoever must be able to take back what the kit writes (an operation that
// lands whole or not at all) learns of each table and index file before the
// kit first changes it: it can copy the file as it is then, or keep the
// change from happening. And the kit's writes that the file system refused
// (a full disk, an I/O error) are counted, so that such an operation knows
// whether all of it reached the files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace skx::xbase {

// From now on `watch` is called with the native path of each file before
// the kit first writes, truncates or creates it (once per file and open
// context); false refuses the change, which then fails as a write does.
// Called from whichever thread writes. Null: no watch.
void WatchFileChanges(std::function<bool(const std::string& native_path)> watch);

// For the kit's writers: whether the change of the file may go ahead. `seen`
// is the writer's note of the watch it asked last (0 at its open).
[[nodiscard]] bool MayChangeFile(const std::string& native_path, uint64_t* seen);

// Writes of the kit that failed since the process started, and what the
// latest one was ("path: reason").
uint64_t FailedKitWrites();
std::string LastFailedKitWrite();
// Counts a failed write of the file; errno says why.
void CountFailedKitWrite(const std::string& native_path);

}  // namespace skx::xbase
