#include "support/program_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "support/file_bytes.h"
#include "support/run_command.h"

namespace skx::support {

namespace {

int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

pid_t StartProcessGroup(const std::string& command, int output) {
  // Not every stream: a tool read in the background holds its own.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t group = fork();
  if (group == 0) {
    setpgid(0, 0);
    if (output >= 0) dup2(output, STDOUT_FILENO);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Both sides set the group, so that a kill at once still finds it.
  if (group > 0) setpgid(group, group);
  return group;
}

void KillProcessGroup(pid_t group) {
  if (group <= 0) return;
  kill(-group, SIGKILL);
  waitpid(group, nullptr, 0);
}

ProgramRun::ProgramRun(const std::string& workdir, const std::string& name,
                       const std::string& switches, const std::string& script, int timeoutSeconds)
    : output_(workdir + "/" + name + ".out") {
  const std::string file = workdir + "/" + name + ".script";
  WriteFileBytes(file, script);
  const std::string command = ShellPath(ToolPath("ui-tool")) + " --timeout " +
                              std::to_string(timeoutSeconds) + " --workdir " + ShellPath(workdir) +
                              " --switch /datadir:data --switch '/priority 4'" + switches + " " +
                              ShellPath(file) + " >" + ShellPath(output_) + " 2>&1";
  group_ = StartProcessGroup(command);
}

ProgramRun::~ProgramRun() { Kill(); }

void ProgramRun::Kill() {
  if (group_ <= 0) return;
  KillProcessGroup(group_);
  group_ = -1;
  status_ = -1;
}

void ProgramRun::Pause() {
  if (group_ > 0) kill(-group_, SIGSTOP);
}

void ProgramRun::Resume() {
  if (group_ > 0) kill(-group_, SIGCONT);
}

int ProgramRun::Wait() {
  if (group_ > 0) {
    int status = 0;
    waitpid(group_, &status, 0);
    // What the tool left in its group (a program it forked) goes with it.
    kill(-group_, SIGKILL);
    group_ = -1;
    status_ = ExitCode(status);
  }
  return status_;
}

std::string ProgramRun::Output() const { return ReadFileBytes(output_); }

}  // namespace skx::support
