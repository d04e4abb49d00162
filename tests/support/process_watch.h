// Watching processes a test started, and those they started in turn, from
// outside, as the system lists them: which still run, and waiting (with a
// deadline that fails the wait) until they have ended.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <vector>

namespace skx::support {

// One process: its id and its start, so that an id the system hands out
// again is not taken for the process that had it.
struct ProcessMark {
  pid_t pid = -1;
  unsigned long long start = 0;
};

// The process of that id while it runs (a process that ended and was not yet
// collected no longer runs).
std::optional<ProcessMark> RunningProcess(pid_t pid);
bool StillRuns(const ProcessMark& process);

// The running processes whose parent is parent, or that are in the process
// group group.
std::vector<ProcessMark> ChildrenOf(pid_t parent);
std::vector<ProcessMark> ProcessGroupMembers(pid_t group);

// True once done() holds (asked every 20 ms); false when it still does not
// after the seconds given.
bool WaitUntil(const std::function<bool()>& done, int seconds);

}  // namespace skx::support
