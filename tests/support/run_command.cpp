/*
 * Runs shell commands and collects their standard output and exit code. RunCommand reads until the
 * output ends, however long that takes. RunCommandFor starts the command in its own process group,
 * alternates between reading and asking whether the shell has ended, and kills the group at the
 * deadline. RunTool builds its command line from the quoted tool path and goes through RunCommand.
 */
#include "support/run_command.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/program_run.h"

namespace skx::support {

CommandOutput RunCommand(const std::string& command) {
  CommandOutput run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

CommandOutput RunCommandFor(const std::string& command, int seconds) {
  CommandOutput run;
  int pipeEnds[2];
  // Close-on-exec shuts both original ends in the shell; the copy StartProcessGroup makes with
  // dup2 stays open as its standard output.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
  // A process group of its own, so that its end takes along what it started.
  const pid_t group = StartProcessGroup(command, pipeEnds[1]);
  // While this process held a write end itself, read would never report the end of the output.
  close(pipeEnds[1]);
  if (group < 0) {
    close(pipeEnds[0]);
    return run;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // Gives 1 when bytes were added, 0 when none came in time and -1 at the end of output.
  const auto readSome = [&](int waitMs) {
    pollfd readable{pipeEnds[0], POLLIN, 0};
    if (poll(&readable, 1, waitMs) <= 0) return 0;
    char buffer[4096];
    const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
    if (n <= 0) return -1;  // the end of its output
    run.out.append(buffer, static_cast<size_t>(n));
    return 1;
  };
  int status = 0;
  bool ended = false, endOfOutput = false;
  while (!ended) {
    // Once the writers are gone poll returns at once, so a sleep replaces it to keep the loop from
    // spinning until the shell ends.
    if (endOfOutput)
      usleep(20000);
    else
      endOfOutput = readSome(100) < 0;
    if (waitpid(group, &status, WNOHANG) == group) {
      ended = true;
    } else if (std::chrono::steady_clock::now() >= deadline) {
      run.timedOut = true;
      KillProcessGroup(group);
      ended = true;
    }
  }
  // What is still in the pipe; a program the shell left behind may hold it
  // open, so nothing more is waited for.
  while (!endOfOutput && readSome(0) > 0) {
  }
  close(pipeEnds[0]);
  run.status = !run.timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ToolPath(const std::string& tool) { return BuildPath("tools/" + tool + "/" + tool); }

CommandOutput RunTool(const std::string& tool, const std::string& arguments) {
  return RunCommand(ShellPath(ToolPath(tool)) + " " + arguments + " 2>/dev/null");
}

std::string ShellPath(const std::string& path) { return ShellQuoted(os::NativePath(path)); }

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    // A single quote cannot stand inside single quotes, so the text is closed, given an escaped
    // quote and reopened: it's becomes 'it'\''s'.
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

}  // namespace skx::support
