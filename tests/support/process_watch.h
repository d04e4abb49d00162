// Watching processes a test started, and those they started in turn, from
// outside, as the system lists them: which still run, and waiting (with a
// deadline that fails the wait) until they have ended.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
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

// The running processes that run the program at path (program text, as
// TempFolder gives it): the program itself,
// or a script of that path under its interpreter.
std::vector<ProcessMark> ProcessesRunning(const std::string& path);

// Waits, as long as it runs, for every process running the program at path
// to end: a program handed to the user (the desktop's opener) is not waited
// for by what started it, so a test waits for it before it reads what it
// did. False only when one still runs after the seconds given, a net for a
// program that hangs.
bool WaitUntilNoneRuns(const std::string& path, int seconds = 300);

// True once done() holds (asked every 20 ms); false when it still does not
// after the seconds given.
bool WaitUntil(const std::function<bool()>& done, int seconds);

}  // namespace skx::support
