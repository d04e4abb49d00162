// The program run by ui-tool in the background, in a process group of its
// own, so that a test can kill the tool and the program together with
// SIGKILL, as a machine that fails ends them, or wait for the script's end.
#pragma once

#include <sys/types.h>

#include <string>

namespace skx::support {

// Starts the shell command in a process group of its own; the group's id
// (the shell's pid), or -1 when no process could be made. Its standard
// output goes to the file descriptor output when one is given.
pid_t StartProcessGroup(const std::string& command, int output = -1);

// SIGKILL to the whole group, then waits for its leader.
void KillProcessGroup(pid_t group);

class ProgramRun {
 public:
  // Plays the script (written to NAME.script in the working folder; what
  // ui-tool writes goes to NAME.out) with the default switches and those
  // given (" --switch /backup").
  ProgramRun(const std::string& workdir, const std::string& name, const std::string& switches,
             const std::string& script, int timeoutSeconds = 300);
  ~ProgramRun();  // kills a run that still goes
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // SIGKILL to the group; returns once the tool has ended.
  void Kill();
  // SIGSTOP and SIGCONT to the group: a machine so busy that the program
  // runs none of its threads for a while; the system still receives its
  // bytes.
  void Pause();
  void Resume();
  // The tool's exit code once it ended by itself; -1 when it was killed.
  int Wait();
  // What ui-tool wrote.
  std::string Output() const;

 private:
  std::string output_;
  pid_t group_ = -1;
  int status_ = -1;
};

}  // namespace skx::support
