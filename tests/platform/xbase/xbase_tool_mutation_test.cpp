// Every command of xbase-tool on a few hundred damaged copies of the
// reference tables (truncations, header fields, field descriptors, page
// pointers, loops, shared pages, key bytes, expressions): each run, a child
// process under a time and memory cap, ends with a clean error (exit 2 and
// a message) or a plain result (exit 0 or 1), never a crash, a hang, runaway
// memory or a sanitizer report.
//
// By hand: SKX_XBASE_MUTANTS=5000 runs thousands, SKX_XBASE_MUTATION_SEED
// another series.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dbf_test_support.h"
#include "platform/os/paths.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"
#include "xbase_mutants.h"

namespace skx::xbase {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
constexpr int kWallSeconds = 60;
#else
constexpr bool kAddressSanitizer = false;
constexpr int kWallSeconds = 20;
#endif
constexpr rlim_t kCpuSeconds = kWallSeconds;
constexpr long kMaxResidentKb = 768 * 1024;
constexpr rlim_t kAddressSpace = rlim_t(1) << 31;
constexpr rlim_t kFileSize = rlim_t(256) << 20;

uint32_t FromEnvironment(const char* name, uint32_t fallback) {
  const char* text = std::getenv(name);
  return text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

struct ChildRun {
  bool started = false;
  int status = -1;         // exit code, -1 when killed by a signal or the clock
  int signal = 0;          // the signal that ended it
  bool timed_out = false;  // ended by the wall clock
  long resident_kb = 0;    // peak resident memory
  std::string errors;      // what it wrote to standard error
};

// Runs the tool with the arguments (program text, handed on in their native
// spelling) in a child under the caps; standard output is dropped, standard
// error kept in error_file (a program path). Spawned rather than forked, which
// copies the test's memory for nothing; the caps follow at once, before the
// child can have used much, and the wall clock and the peak resident memory
// below hold in any case.
ChildRun RunCapped(const std::vector<std::string>& arguments, const std::string& error_file) {
  ChildRun run;
  std::vector<std::string> native = {os::NativePath(support::ToolPath("xbase-tool"))};
  for (const std::string& a : arguments) native.push_back(os::NativePath(a));
  std::vector<char*> argv;
  for (std::string& a : native) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, os::NativePath(error_file).c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  run.started = true;
  const rlimit cpu{kCpuSeconds, kCpuSeconds};
  const rlimit fsize{kFileSize, kFileSize};
  prlimit(child, RLIMIT_CPU, &cpu, nullptr);
  prlimit(child, RLIMIT_FSIZE, &fsize, nullptr);
  if (!kAddressSanitizer) {
    // The sanitizer reserves far more address space than it uses; there
    // the peak resident memory is the cap.
    const rlimit as{kAddressSpace, kAddressSpace};
    prlimit(child, RLIMIT_AS, &as, nullptr);
  }
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  pollfd waiting{pidfd, POLLIN, 0};
  if (pidfd < 0 || poll(&waiting, 1, kWallSeconds * 1000) == 0) {
    run.timed_out = true;
    kill(child, SIGKILL);
  }
  if (pidfd >= 0) close(pidfd);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.resident_kb = usage.ru_maxrss;
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.errors = support::ReadFileBytes(error_file);
  return run;
}

// Empty for a clean error or a plain result; otherwise what went wrong.
std::string Fault(const ChildRun& run) {
  if (!run.started) return "could not be started";
  if (run.timed_out) return "did not end within " + std::to_string(kWallSeconds) + " s";
  if (run.signal) return "killed by signal " + std::to_string(run.signal);
  if (run.resident_kb > kMaxResidentKb)
    return "used " + std::to_string(run.resident_kb / 1024) + " MB";
  for (const char* report : {"runtime error", "Sanitizer", "terminate called"}) {
    if (run.errors.find(report) != std::string::npos) return "reported: " + run.errors;
  }
  if (run.status < 0 || run.status > 2) return "exit code " + std::to_string(run.status);
  if (run.status == 2 && run.errors.empty()) return "exit 2 without a message";
  return "";
}

class Mutation : public ::testing::Test {
 protected:
  // Every command on one table as the mutant holds it; counts the outcomes
  // and reports each fault with the damage that caused it.
  void RunCommands(const testing::Mutant& m, bool must_pass) {
    fs::remove_all(work_.Native("t"));
    fs::remove_all(work_.Native("out"));
    fs::create_directory(work_.Native("t"));
    fs::create_directory(work_.Native("out"));
    const std::string table = work_.File("t/" + m.table + ".DBF");
    support::WriteFileBytes(table, m.dbf);
    support::WriteFileBytes(work_.File("t/" + m.table + ".CDX"), m.cdx);
    const std::vector<std::vector<std::string>> commands = {
        {"dump", table},
        {"fields", table},
        {"tags", table},
        {"check", work_.File("t")},
        {"seek", table, m.tag.empty() ? "ID" : m.tag, "1"},
        {"seek", table, m.tag.empty() ? "ID" : m.tag, "zz"},
        {"copy", table, work_.File("out/COPY.DBF")},
    };
    for (const auto& command : commands) {
      const ChildRun run = RunCapped(command, work_.File("errors.txt"));
      const std::string fault = Fault(run);
      if (!fault.empty()) {
        ADD_FAILURE() << m.what << ": xbase-tool " << command[0] << ": " << fault;
      } else if (must_pass && run.status != 0 && command[0] != "seek") {
        ADD_FAILURE() << m.table << ": xbase-tool " << command[0]
                      << " on the undamaged table: " << run.errors;
      }
      ++(fault.empty() ? (run.status == 2 ? clean_errors_ : plain_results_) : faults_);
    }
  }

  support::TempFolder work_;
  int clean_errors_ = 0;
  int plain_results_ = 0;
  int faults_ = 0;
};

TEST_F(Mutation, EveryCommandOnDamagedTablesEndsCleanly) {
  SKX_NEED_REFERENCE(reference);
  const testing::Mutator mutator(reference);
  ASSERT_FALSE(mutator.empty());
  for (const testing::Mutant& m : mutator.Originals()) RunCommands(m, true);
  clean_errors_ = plain_results_ = 0;

  const uint32_t count = FromEnvironment("SKX_XBASE_MUTANTS", 200);
  const uint32_t seed = FromEnvironment("SKX_XBASE_MUTATION_SEED", 35);
  const auto start = std::chrono::steady_clock::now();
  for (uint32_t n = 0; n < count; ++n) RunCommands(mutator.Make(seed, n), false);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%u mutants (seed %u), %d runs: %d clean errors, %d plain results, %d faults, %.1f s\n",
      count, seed, clean_errors_ + plain_results_ + faults_, clean_errors_, plain_results_, faults_,
      seconds);
  RecordProperty("clean_errors", clean_errors_);
  RecordProperty("plain_results", plain_results_);
}

}  // namespace
}  // namespace skx::xbase
