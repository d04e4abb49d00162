/*
 * Finds out from /proc which processes run. One scan parses the stat line of each numeric entry
 * and keeps the processes a filter accepts; the searches by parent and by group are such filters,
 * while the search by program path also reads each command line. A process is marked by pid and
 * start time, which StillRuns compares with a new reading. WaitUntil polls a condition against a
 * deadline and serves the wait for a program's end.
 */
#include "support/process_watch.h"

#include <dirent.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/os/paths.h"

namespace skx::support {

namespace {

struct ProcessStat {
  char state = 0;
  pid_t parent = 0;
  pid_t group = 0;
  unsigned long long start = 0;
};

// /proc/PID/stat: the name in parentheses may hold blanks and parentheses of
// its own, so the fields are counted from the last ')'.
std::optional<ProcessStat> ReadStat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  // For "42 (a) b) S 1 42 ..." the rest is " S 1 42 ...", so the first value read is field 3, the
  // state.
  std::istringstream fields(line.substr(close + 1));
  ProcessStat stat;
  std::string skip;
  fields >> stat.state >> stat.parent >> stat.group;
  // Fields 6 to 21, then the start time (field 22).
  for (int field = 6; field <= 21; ++field) fields >> skip;
  fields >> stat.start;
  // A failed read leaves the stream failed for those after it, so this one check catches a line
  // cut short anywhere.
  if (!fields) return std::nullopt;
  return stat;
}

// A zombie (Z) keeps its /proc entry until its parent collects it, but executes nothing any more.
bool Running(const ProcessStat& stat) { return stat.state != 'Z' && stat.state != 'X'; }

std::vector<ProcessMark> RunningWhere(const std::function<bool(const ProcessStat&)>& wanted) {
  std::vector<ProcessMark> found;
  DIR* folder = opendir("/proc");
  if (folder == nullptr) return found;
  while (const dirent* entry = readdir(folder)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    // Only a wholly decimal name is a pid: "self" yields no digits and "12a" stops at the 'a', so
    // both are skipped.
    if (end == entry->d_name || *end != '\0') continue;
    const auto stat = ReadStat(static_cast<pid_t>(pid));
    // A process may end between the listing and the reading of its stat; it then gives no stat and
    // is left out.
    if (stat && Running(*stat) && wanted(*stat))
      found.push_back({static_cast<pid_t>(pid), stat->start});
  }
  closedir(folder);
  return found;
}

// The arguments a process was started with; none for one that ended.
std::vector<std::string> Arguments(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::vector<std::string> words;
  std::string word;
  while (std::getline(in, word, '\0')) words.push_back(word);
  return words;
}

}  // namespace

std::vector<ProcessMark> ProcessesRunning(const std::string& path) {
  std::vector<ProcessMark> found;
  const std::string native = os::NativePath(path);
  for (const ProcessMark& process : RunningWhere([](const ProcessStat&) { return true; })) {
    const std::vector<std::string> words = Arguments(process.pid);
    // A program started directly has its path as word 0; a script run as "/bin/sh /tmp/x.sh" has
    // it as word 1.
    if ((!words.empty() && words[0] == native) || (words.size() > 1 && words[1] == native))
      found.push_back(process);
  }
  return found;
}

bool WaitUntilNoneRuns(const std::string& path, int seconds) {
  return WaitUntil([&] { return ProcessesRunning(path).empty(); }, seconds);
}

std::optional<ProcessMark> RunningProcess(pid_t pid) {
  const auto stat = ReadStat(pid);
  if (!stat || !Running(*stat)) return std::nullopt;
  return ProcessMark{pid, stat->start};
}

bool StillRuns(const ProcessMark& process) {
  const auto now = RunningProcess(process.pid);
  return now && now->start == process.start;
}

std::vector<ProcessMark> ChildrenOf(pid_t parent) {
  return RunningWhere([parent](const ProcessStat& stat) { return stat.parent == parent; });
}

std::vector<ProcessMark> ProcessGroupMembers(pid_t group) {
  return RunningWhere([group](const ProcessStat& stat) { return stat.group == group; });
}

bool WaitUntil(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The condition is asked before the clock, so it is tried at least once even with 0 seconds, and
  // again after the last sleep.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace skx::support
