#include "platform/os/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/os/paths.h"

extern char** environ;

namespace skx::os {
namespace {

std::atomic<bool> childrenOutliveUs{false};

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

void SetError(std::string* error, const std::string& what, int code) {
  if (error != nullptr) *error = what + ": " + std::strerror(code);
}

// In a child just made: it gets SIGKILL when the thread that made it ends
// (with its process, however that ends). A parent already gone before the
// request took hold is caught by the parent's id.
bool EndWithParent(pid_t parent) {
  return prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == parent;
}

// The files a name stands for, in the order they are tried: a name with '/'
// is itself, any other is looked up on PATH as the shell does.
std::vector<std::string> Candidates(const std::string& name) {
  if (name.find('/') != std::string::npos) return {name};
  const char* path = std::getenv("PATH");
  const std::string folders = path != nullptr ? path : "/bin:/usr/bin";
  std::vector<std::string> files;
  size_t begin = 0;
  for (;;) {
    const size_t end = folders.find(':', begin);
    const std::string folder = folders.substr(begin, end - begin);
    files.push_back((folder.empty() ? "." : folder) + "/" + name);
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return files;
}

// Everything the child does between the fork and the program, made ready
// before the fork: after it the child may only make system calls.
struct ChildPlan {
  std::vector<const char*> files;  // tried in turn
  char* const* argv = nullptr;
  const char* folder = nullptr;  // nullptr: ours
  bool ownStreams = false;
  bool endWithUs = false;
  pid_t parent = 0;
  int report = -1;  // the errno of a start that failed goes here
  int lastFd = 0;
};

[[noreturn]] void FailInChild(const ChildPlan& plan, int code) {
  while (write(plan.report, &code, sizeof code) < 0 && errno == EINTR) {
  }
  _exit(127);
}

void CloseFrom(int first, int last) {
  if (first > last) return;
  if (close_range(static_cast<unsigned>(first), static_cast<unsigned>(last), 0) == 0) return;
  for (int fd = first; fd <= last; ++fd) close(fd);
}

[[noreturn]] void RunChild(const ChildPlan& plan) {
  if (plan.endWithUs && !EndWithParent(plan.parent)) _exit(127);
  // The child starts with the usual signal handling, whatever we changed.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  signal(SIGPIPE, SIG_DFL);
  if (plan.ownStreams) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0) FailInChild(plan, errno);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
  }
  if (plan.folder != nullptr && chdir(plan.folder) != 0) FailInChild(plan, errno);
  // Sockets, log files and locks of ours stay ours.
  CloseFrom(3, plan.report - 1);
  CloseFrom(plan.report + 1, plan.lastFd);
  int failure = ENOENT;
  for (const char* file : plan.files) {
    execve(file, plan.argv, environ);
    if (errno == EACCES)
      failure = EACCES;
    else if (errno != ENOENT && errno != ENOTDIR)
      FailInChild(plan, errno);
  }
  FailInChild(plan, failure);
}

// Forks the child of the plan and learns whether its program started: the
// child's id, or -1 with the reason in *code.
pid_t ForkAndStart(ChildPlan plan, int* code) {
  int pipe[2];
  if (pipe2(pipe, O_CLOEXEC) != 0) {
    *code = errno;
    return -1;
  }
  // Above the standard streams, which the child may replace.
  for (int& end : pipe) {
    if (end > 2) continue;
    const int moved = fcntl(end, F_DUPFD_CLOEXEC, 3);
    close(end);
    end = moved;
  }
  plan.report = pipe[1];
  plan.parent = getpid();
  rlimit files{};
  plan.lastFd = getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY &&
                        files.rlim_cur < 65536
                    ? static_cast<int>(files.rlim_cur) - 1
                    : 65535;
  // No fork handlers: the child only starts a program, which opens none of
  // our files.
  const pid_t pid = pipe[0] < 0 || pipe[1] < 0 ? -1 : _Fork();
  if (pid == 0) RunChild(plan);
  const int forkError = errno;
  if (pipe[1] >= 0) close(pipe[1]);
  if (pid < 0) {
    if (pipe[0] >= 0) close(pipe[0]);
    *code = pipe[0] < 0 || pipe[1] < 0 ? EMFILE : forkError;
    return -1;
  }
  // The program started when the pipe closes without a word.
  int failure = 0;
  ssize_t got;
  do {
    got = read(pipe[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  close(pipe[0]);
  if (got <= 0) return pid;
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  *code = failure;
  return -1;
}

// A thread that lasts as long as the process: children that end with us are
// made by it when they are asked for elsewhere than on the main thread, as a
// child ends with the thread that made it.
class StarterThread {
 public:
  static void Run(const std::function<void()>& work) {
    StarterThread& starter = Current();
    std::unique_lock<std::mutex> lock(starter.mutex_);
    bool done = false;
    starter.work_.push_back([&] {
      work();
      std::lock_guard<std::mutex> finished(starter.mutex_);
      done = true;
      starter.doneCv_.notify_all();
    });
    starter.workCv_.notify_one();
    starter.doneCv_.wait(lock, [&] { return done; });
  }

 private:
  // One per process: a copy made by fork has no thread of its parent's.
  static StarterThread& Current() {
    static std::mutex creating;
    static std::atomic<StarterThread*> current{nullptr};
    StarterThread* starter = current.load();
    if (starter != nullptr && starter->owner_ == getpid()) return *starter;
    std::lock_guard<std::mutex> lock(creating);
    starter = current.load();
    if (starter == nullptr || starter->owner_ != getpid()) {
      starter = new StarterThread;  // lives as long as the process
      std::thread([starter] { starter->Loop(); }).detach();
      current.store(starter);
    }
    return *starter;
  }

  void Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      workCv_.wait(lock, [this] { return !work_.empty(); });
      std::function<void()> next = std::move(work_.front());
      work_.pop_front();
      lock.unlock();
      next();
      lock.lock();
    }
  }

  const pid_t owner_ = getpid();
  std::mutex mutex_;
  std::condition_variable workCv_, doneCv_;
  std::deque<std::function<void()>> work_;
};

bool OnMainThread() { return gettid() == getpid(); }

}  // namespace

void SetChildrenOutliveUs(bool outlive) { childrenOutliveUs = outlive; }

pid_t ForkEndingWithUs() {
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0 && !EndWithParent(parent)) _exit(127);
  return pid;
}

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
  return StartChild(argv, error, working_folder, streams, !childrenOutliveUs);
}

bool Process::StartChild(const std::vector<std::string>& argv, std::string* error,
                         const std::string& working_folder, Streams streams, bool endWithUs) {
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
  const std::vector<std::string> files = Candidates(native[0]);
  const std::string folder = NativePath(working_folder);

  ChildPlan plan;
  for (const std::string& file : files) plan.files.push_back(file.c_str());
  plan.argv = args.data();
  plan.folder = folder.empty() ? nullptr : folder.c_str();
  plan.ownStreams = streams == Streams::kOwn;
  plan.endWithUs = endWithUs;

  int code = 0;
  pid_t pid = -1;
  if (plan.endWithUs && !OnMainThread())
    StarterThread::Run([&] { pid = ForkAndStart(plan, &code); });
  else
    pid = ForkAndStart(plan, &code);
  if (pid < 0) {
    SetError(error, argv[0], code);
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

bool StartForUser(const std::vector<std::string>& argv, std::string* error, Streams streams) {
  Process process;
  if (!process.StartChild(argv, error, "", streams, false)) return false;
  process.Detach();
  return true;
}

int RunProgram(const std::vector<std::string>& argv, std::string* error,
               const std::string& working_folder) {
  Process process;
  if (!process.Start(argv, error, working_folder)) return -1;
  return process.Wait();
}

}  // namespace skx::os
