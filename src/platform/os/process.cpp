#include "platform/os/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include "platform/os/paths.h"

extern char** environ;

namespace skx::os {
namespace {

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

void SetError(std::string* error, const std::string& what, int code) {
  if (error != nullptr) *error = what + ": " + std::strerror(code);
}

}  // namespace

Process::~Process() { Detach(); }

Process::Process(Process&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    Detach();
    pid_ = other.pid_;
    other.pid_ = -1;
  }
  return *this;
}

bool Process::Start(const std::vector<std::string>& argv, std::string* error,
                    const std::string& working_folder, Streams streams) {
  Detach();
  if (argv.empty() || argv[0].empty()) {
    SetError(error, "(no program)", EINVAL);
    return false;
  }
  std::vector<std::string> native;
  native.reserve(argv.size());
  for (const std::string& arg : argv) native.push_back(NativePath(arg));
  std::vector<char*> args;
  for (std::string& arg : native) args.push_back(arg.data());
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  // Sockets, log files and locks of ours stay ours.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  if (streams == Streams::kOwn) {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  const std::string folder = NativePath(working_folder);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // The child starts with the usual signal handling, whatever we changed.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = -1;
  const bool search = native[0].find('/') == std::string::npos;
  const int rc = search
                     ? posix_spawnp(&pid, native[0].c_str(), &actions, &attr, args.data(), environ)
                     : posix_spawn(&pid, native[0].c_str(), &actions, &attr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    SetError(error, argv[0], rc);
    return false;
  }
  pid_ = pid;
  return true;
}

int Process::Wait() {
  if (pid_ <= 0) return -1;
  int status = 0;
  pid_t rc;
  do {
    rc = waitpid(pid_, &status, 0);
  } while (rc < 0 && errno == EINTR);
  pid_ = -1;
  return rc < 0 ? -1 : ExitCodeOf(status);
}

std::optional<int> Process::Poll() {
  if (pid_ <= 0) return -1;
  int status = 0;
  const pid_t rc = waitpid(pid_, &status, WNOHANG);
  if (rc == 0) return std::nullopt;
  pid_ = -1;
  return rc < 0 ? -1 : ExitCodeOf(status);
}

void Process::Detach() {
  if (pid_ <= 0) return;
  const pid_t pid = pid_;
  pid_ = -1;
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

int RunProgram(const std::vector<std::string>& argv, std::string* error,
               const std::string& working_folder) {
  Process process;
  if (!process.Start(argv, error, working_folder)) return -1;
  return process.Wait();
}

}  // namespace skx::os
