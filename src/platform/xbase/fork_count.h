// Whether a child process may share a file this process opened: a child
// made by fork() holds every descriptor of its parent, and with it the locks
// of their open file descriptions, until it closes them; closing our own
// descriptor then drops no lock. A context that saw no fork since it opened
// its file lets the close drop its locks; otherwise it unlocks first.
// (Programs started with posix_spawn close our files as they start: every
// descriptor is close-on-exec.)
#pragma once

#include <cstdint>

namespace skx::xbase {

// Forks made by this process so far (counted from the first call on).
uint64_t ForkCount();

}  // namespace skx::xbase
