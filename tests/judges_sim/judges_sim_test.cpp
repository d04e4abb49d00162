// judges-sim run as the tests of the program run it: two simulators talking
// to each other over TCP, one on a pseudo-terminal pair with the test on the
// terminal side, and the failures that must end a run with exit code 1.
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ios>
#include <regex>
#include <string>
#include <thread>

#include "judges_sim_run.h"
#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using judges_sim::RunSim;
using judges_sim::Sim;
using judges_sim::WaitForReady;
using skx::support::CommandOutput;
using skx::support::ReadFileBytes;
using skx::support::ShellPath;
using skx::support::ShellQuoted;
using skx::support::TempFolder;

const std::string kScenarios = skx::support::SourcePath("tests/judges_sim/scenarios");

// The terminal side of the pair, opened as the program opens its port.
class Terminal {
 public:
  explicit Terminal(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY)) {}
  ~Terminal() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool is_open() const { return fd_ >= 0; }
  void Write(const std::string& bytes) {
    ASSERT_EQ(::write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // What arrives until size bytes are in or nothing comes for a while.
  std::string Read(size_t size) {
    std::string bytes;
    pollfd watched{fd_, POLLIN, 0};
    char chunk[256];
    while (bytes.size() < size && ::poll(&watched, 1, 10000) > 0) {
      const ssize_t n = ::read(fd_, chunk, sizeof chunk);
      if (n <= 0) break;
      bytes.append(chunk, static_cast<size_t>(n));
    }
    return bytes;
  }

 private:
  int fd_;
};

TEST(JudgesSim, TwoSimulatorsOverTcpGiveTheGoldenTranscripts) {
  TempFolder folder;
  Sim server("--listen 0 --no-times --ready " + ShellPath(folder.File("port")) + " --transcript " +
             ShellPath(folder.File("server.txt")) + " " +
             ShellPath(kScenarios + "/self_server.sim"));
  const std::string port = WaitForReady(folder.File("port"));
  ASSERT_FALSE(port.empty());
  const CommandOutput client = RunSim("--connect 127.0.0.1:" + port + " --no-times --transcript " +
                                      ShellPath(folder.File("client.txt")) + " " +
                                      ShellPath(kScenarios + "/self_client.sim"));
  const CommandOutput& served = server.Wait();
  EXPECT_EQ(client.status, 0) << client.out;
  EXPECT_EQ(served.status, 0) << served.out;
  EXPECT_EQ(folder.Read("server.txt"), ReadFileBytes(kScenarios + "/self_server.transcript"));
  EXPECT_EQ(folder.Read("client.txt"), ReadFileBytes(kScenarios + "/self_client.transcript"));
}

// A file of /proc; empty once its process is gone, which a read of it then
// reports as an error.
std::string ProcFile(const std::string& path) {
  try {
    return ReadFileBytes(path);
  } catch (const std::ios_base::failure&) {
    return "";
  }
}

// The judges-sim run whose command line (native text) holds `marker`, or 0.
pid_t SimRunWith(const std::string& marker) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string line = ProcFile(entry.path().string() + "/cmdline");
    const std::string program = line.substr(0, line.find('\0'));
    if (program.ends_with("/judges-sim") && line.find(marker) != std::string::npos)
      return static_cast<pid_t>(std::stoi(pid));
  }
  return 0;
}

bool IsSleepCall(long number) {
#ifdef SYS_nanosleep
  if (number == SYS_nanosleep) return true;
#endif
  return number == SYS_clock_nanosleep;
}

// True once the client run with `marker` was refused and sleeps before its
// next try (its only sleep before it links); false after 20 seconds.
bool RefusedAndTryingAgain(const std::string& marker) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (const pid_t pid = SimRunWith(marker)) {
      // The number of the system call the process is blocked in.
      const std::string call = ProcFile("/proc/" + std::to_string(pid) + "/syscall");
      const long number = std::strtol(call.c_str(), nullptr, 10);
      if (!call.empty() && std::isdigit(static_cast<unsigned char>(call[0])) && IsSleepCall(number))
        return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(JudgesSim, ClientWaitsForAServerThatIsNotListeningYet) {
  TempFolder folder;
  const int port = skx::support::FreeLoopbackPort();
  folder.Write("client.sim", "expect HN\nsend X\n");
  folder.Write("server.sim", "send HN\nexpect X\n");
  Sim client("--connect 127.0.0.1:" + std::to_string(port) + " --link-timeout 20000 " +
             ShellPath(folder.File("client.sim")));
  ASSERT_TRUE(RefusedAndTryingAgain(folder.Native("client.sim")));  // as /proc spells it
  const CommandOutput server = RunSim("--listen " + std::to_string(port) + " --no-times " +
                                      ShellPath(folder.File("server.sim")));
  EXPECT_EQ(server.status, 0) << server.out;
  EXPECT_EQ(client.Wait().status, 0);
}

TEST(JudgesSim, PseudoTerminalCarriesLinesBothWaysWithTimes) {
  TempFolder folder;
  // The last expectation keeps the pair open until the terminal side has
  // read: a pair's unread bytes go with it.
  folder.Write("pty.sim", "send PC01\nsend-raw I01\\xA7\\r\\n\nexpect F011\nsend sN\nexpect X\n");
  Sim sim("--pty --ready " + ShellPath(folder.File("path")) + " --transcript " +
          ShellPath(folder.File("pty.txt")) + " " + ShellPath(folder.File("pty.sim")));
  const std::string path = WaitForReady(folder.File("path"));
  ASSERT_TRUE(path.starts_with("/dev/")) << path;
  {
    // Opened after the first lines went out: they waited in the pair.
    Terminal terminal(path);
    ASSERT_TRUE(terminal.is_open());
    EXPECT_EQ(terminal.Read(12), "PC01\r\nI01\xA7\r\n");
    terminal.Write("F011\r\n");
    EXPECT_EQ(terminal.Read(4), "sN\r\n");
    terminal.Write("X\r\n");
  }
  const CommandOutput& run = sim.Wait();
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(std::regex_match(folder.Read("pty.txt"), std::regex("[0-9]+\tF011\n[0-9]+\tX\n")))
      << folder.Read("pty.txt");
}

// A scenario played on a terminal pair whose terminal side writes the
// peer's bytes and then stays open until the simulator ends.
CommandOutput PlayOnTerminal(const TempFolder& folder, const std::string& scenario,
                             const std::string& peerBytes) {
  folder.Write("case.sim", scenario);
  std::filesystem::remove(folder.Native("path"));
  Sim sim("--pty --no-times --ready " + ShellPath(folder.File("path")) + " " +
          ShellPath(folder.File("case.sim")));
  Terminal terminal(WaitForReady(folder.File("path")));
  if (terminal.is_open() && !peerBytes.empty()) terminal.Write(peerBytes);
  return sim.Wait();
}

TEST(JudgesSim, FailedExpectationsEndWithTheLineAndTheReason) {
  const struct {
    const char* scenario;
    const char* peer;
    const char* message;
  } cases[] = {
      {"expect F011\nexpect G0101 2\n", "F011\r\nG01012\r\n",
       "scenario line 2: expected \"G0101 2\", received \"G01012\""},
      {"expect-match G01[0-9]{2}-?[0-5]\n", "G0101+6\r\n",
       "scenario line 1: expected a line matching /G01[0-9]{2}-?[0-5]/, received \"G0101+6\""},
      // CR alone does not end a line for the simulator, LF alone is shown.
      {"timeout 30\nexpect X\n", "X\r", "scenario line 2: no line within 30 ms, expected \"X\""},
      {"expect X\n", "X\n", "expected \"X\", received \"X\\n\""},
      {"timeout 30\nuntil F201\n", "F200\r\nF011\r\n",
       "scenario line 2: no line within 30 ms, expected \"F201\""},
      {"expect F011\nexpect-nothing 2000\n", "F011\r\nZT0:01\r\n",
       "scenario line 2: expected no line within 2000 ms, received \"ZT0:01\""},
      // A terminal pair never closes.
      {"timeout 20\nexpect-closed\n", "", "scenario line 2: the link did not close within 20 ms"},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scenario);
    const CommandOutput run = PlayOnTerminal(folder, c.scenario, c.peer);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
  }
}

TEST(JudgesSim, APeerThatClosesOrNeverComesFailsTheRun) {
  TempFolder folder;
  folder.Write("expect.sim", "expect X\nexpect Y\n");
  folder.Write("close.sim", "send X\n");
  Sim server("--listen 0 --ready " + ShellPath(folder.File("port")) + " " +
             ShellPath(folder.File("expect.sim")));
  const std::string port = WaitForReady(folder.File("port"));
  EXPECT_EQ(
      RunSim("--connect 127.0.0.1:" + port + " " + ShellPath(folder.File("close.sim"))).status, 0);
  const CommandOutput& closed = server.Wait();
  EXPECT_EQ(closed.status, 1);
  EXPECT_NE(closed.out.find("scenario line 2: the link closed, expected \"Y\""), std::string::npos)
      << closed.out;

  const CommandOutput alone =
      RunSim("--listen 0 --link-timeout 20 " + ShellPath(folder.File("expect.sim")));
  EXPECT_EQ(alone.status, 1);
  EXPECT_NE(alone.out.find("no connection within 20 ms"), std::string::npos) << alone.out;
}

TEST(JudgesSim, UsageAndMalformedScenariosGiveExitTwo) {
  TempFolder folder;
  const struct {
    const char* scenario;
    const char* message;
  } cases[] = {
      {"send E01\nsned E02\n", "line 2: unknown command \"sned\""},
      {"send I01\\q\n", "line 1: unknown escape"},
      {"\n# comment\nwait soon\n", "line 3: wait takes milliseconds"},
      {"ending crcr\n", "line 1: ending takes crlf, cr, lf or none"},
      {"expect-match G01(\n", "line 1: malformed pattern"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scenario);
    folder.Write("bad.sim", c.scenario);
    // Checked before any link is made: nothing listens, nobody waits.
    const CommandOutput run = RunSim("--listen 0 " + ShellPath(folder.File("bad.sim")));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
  }
  folder.Write("good.sim", "send X\n");
  for (const char* arguments : {"", "--pty --listen 0", "--connect 5000", "--listen 70000"}) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(RunSim(std::string(arguments) + " " + ShellPath(folder.File("good.sim"))).status, 2);
  }
  EXPECT_EQ(RunSim("--pty " + ShellPath(folder.File("missing.sim"))).status, 2);
  // A transcript that cannot be written is named as the caller spelt it.
  const std::string transcript = folder.File("w\xE9/missing/transcript");
  const CommandOutput unwritten = RunSim("--pty --transcript " + ShellPath(transcript) + " " +
                                         ShellPath(folder.File("good.sim")));
  EXPECT_EQ(unwritten.status, 2);
  EXPECT_NE(unwritten.out.find("the transcript " + skx::os::NativePath(transcript) +
                               " cannot be written"),
            std::string::npos)
      << unwritten.out;
}

}  // namespace
