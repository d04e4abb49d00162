// Starting other programs (the report viewer for each report job, tools)
// with an argument vector. No shell is involved, so no argument is ever
// taken apart or interpreted. Arguments are program text and reach the
// program as UTF-8. The child gets no open files of ours but, unless it is
// started with its own streams, its standard input, output and error.
// A child ends when we end, however we end (killed as well), unless this
// process lets its children outlive it; what is handed to the user
// (StartForUser) is the user's and outlives us always.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace skx::os {

// What the child's standard input, output and error are.
enum class Streams {
  kInherited,  // ours: a tool's output reaches our caller
  kOwn,        // the null device: a program that lives on after us (a viewer
               // window) holds no pipe of our caller open
};

class Process {
 public:
  Process() = default;
  // A process that was neither waited for nor detached is detached here.
  ~Process();
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Starts argv[0] with the arguments argv; a name without '/' is looked up
  // on PATH. working_folder (empty: ours) is the child's current folder.
  // False with the reason in *error when the program cannot be started.
  [[nodiscard]] bool Start(const std::vector<std::string>& argv, std::string* error = nullptr,
                           const std::string& working_folder = "",
                           Streams streams = Streams::kInherited);

  // Waits for the end: the exit code, 128 + the signal number for a program
  // ended by a signal, -1 when there is no process to wait for.
  int Wait();
  // The same without waiting; nothing while it runs.
  std::optional<int> Poll();
  // Leaves the program running on its own (it still ends when we end unless
  // children outlive us); its end is collected in the background.
  void Detach();

  bool started() const { return pid_ > 0; }
  pid_t id() const { return pid_; }

 private:
  friend bool StartForUser(const std::vector<std::string>&, std::string*, Streams);
  [[nodiscard]] bool StartChild(const std::vector<std::string>& argv, std::string* error,
                                const std::string& working_folder, Streams streams, bool endWithUs);

  pid_t pid_ = -1;
};

// Hands a program to the user and does not wait for it: the desktop's
// opener with a file to show, a browser, an editor. It is the user's from
// then on and outlives us in every program, the tools and tests as well:
// ending a tool that showed a file must not take the window it asked for
// with it (an opener on a busy desktop may take seconds before it opens).
// With streams of its own by default, so that a window that stays open
// holds no pipe of our caller open. False with the reason in *error when it
// cannot be started.
[[nodiscard]] bool StartForUser(const std::vector<std::string>& argv, std::string* error = nullptr,
                                Streams streams = Streams::kOwn);

// Whether the programs this process starts from now on (but those handed to
// the user, which always do) live on after it ends. They do not by default: a
// tool or test that is ended, by a time-out too, leaves nothing running that
// holds its ports and processors, such as a report viewer it waited for and
// gave up on. The results program and its viewer let them, as the report
// windows they start stay open after them.
void SetChildrenOutliveUs(bool outlive);

// fork() for a copy of this process that runs on and ends when we end (it is
// killed when the calling thread ends: call it from the main thread). As
// fork(): the copy's id, 0 in the copy, -1 when no copy could be made.
pid_t ForkEndingWithUs();

// Starts the program and waits for it: its exit code, or -1 when it cannot start.
int RunProgram(const std::vector<std::string>& argv, std::string* error = nullptr,
               const std::string& working_folder = "");

}  // namespace skx::os
