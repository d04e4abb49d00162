#include "platform/os/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "support/file_bytes.h"
#include "support/process_watch.h"
#include "support/temp_folder.h"

namespace skx::os {
namespace {

using support::ProcessMark;
using support::ReadFileBytes;
using support::StillRuns;
using support::TempFolder;
using support::WaitUntil;

constexpr int kDeadlineSeconds = 60;

TEST(Process, ExitCodes) {
  struct Case {
    std::vector<std::string> argv;
    int code;
  };
  const Case cases[] = {
      {{"true"}, 0},
      {{"false"}, 1},
      {{"/bin/sh", "-c", "exit 7"}, 7},
      {{"sh", "-c", "kill -TERM $$"}, 128 + 15},
  };
  for (const auto& c : cases) EXPECT_EQ(RunProgram(c.argv), c.code) << c.argv.back();
}

TEST(Process, ArgumentsArriveUntouched) {
  TempFolder dir;
  const std::string out = dir.File("args.txt");
  // Each argument is written between bars: no splitting, no expansion, and
  // Windows-1252 text arrives as UTF-8.
  const std::vector<std::string> argv = {
      "sh",        "-c", "printf '|%s' \"$@\" > \"$0\"", out, "a b", "c;d", "$HOME", "*", "\"q\"",
      "\xE9t\xE9", ""};
  ASSERT_EQ(RunProgram(argv), 0);
  EXPECT_EQ(ReadFileBytes(out), "|a b|c;d|$HOME|*|\"q\"|\xC3\xA9t\xC3\xA9|");
}

TEST(Process, WorkingFolderAndWaitingLater) {
  TempFolder dir;
  Process p;
  ASSERT_TRUE(p.Start({"sh", "-c", "pwd > here.txt; exit 3"}, nullptr, dir.path()));
  EXPECT_TRUE(p.started());
  EXPECT_EQ(p.Wait(), 3);
  EXPECT_FALSE(p.started());
  EXPECT_EQ(p.Wait(), -1);
  EXPECT_EQ(ReadFileBytes(dir.File("here.txt")),
            std::filesystem::canonical(dir.Native()).string() + "\n");
}

// A program started with its own streams holds none of ours: a pipe that
// reads our output ends with us, whatever it does.
TEST(Process, OwnStreamsAreTheNullDevice) {
  TempFolder dir;
  Process p;
  // The shell's own descriptors, read before any redirection of its own.
  const std::string show =
      "echo \"$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2)\" > \"$0\"";
  ASSERT_TRUE(p.Start({"sh", "-c", show, dir.File("fds.txt")}, nullptr, "", Streams::kOwn));
  EXPECT_EQ(p.Wait(), 0);
  EXPECT_EQ(ReadFileBytes(dir.File("fds.txt")), "/dev/null\n/dev/null\n/dev/null\n");
}

TEST(Process, MissingProgramIsAnError) {
  std::string error;
  EXPECT_EQ(RunProgram({"no-such-program-skx"}, &error), -1);
  EXPECT_NE(error.find("no-such-program-skx"), std::string::npos);
  EXPECT_EQ(RunProgram({"/no/such/program"}, &error), -1);
  EXPECT_EQ(RunProgram({}, &error), -1);
  Process p;
  EXPECT_FALSE(p.Start({"true"}, &error, "/no/such/folder"));
}

// Descriptors of ours, not marked close-on-exec, are not the child's.
TEST(Process, OurFilesStayOurs) {
  TempFolder dir;
  const int ours = open(dir.Native("ours.txt").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(ours, 3);
  Process p;
  ASSERT_TRUE(p.Start({"sh", "-c", "test ! -e /proc/$$/fd/" + std::to_string(ours)}));
  EXPECT_EQ(p.Wait(), 0);
  close(ours);
}

// A child that waits in the folder for the file "go", then writes "done".
constexpr const char* kWaiterScript = "while [ ! -e go ]; do sleep 0.05; done; echo alive > done";

bool StartWaiter(Process& process, const TempFolder& dir) {
  return process.Start({"sh", "-c", kWaiterScript}, nullptr, dir.path());
}

// A copy of this test that starts the waiter and then runs until it is
// killed or its release pipe closes.
struct Starter {
  pid_t pid = -1;
  int release = -1;
  ProcessMark waiter;
};

// How the starter starts the waiter.
enum class Start { kEndingWithUs, kOutlivingUs, kForTheUser };

Starter StartStarter(const TempFolder& dir, Start how) {
  int report[2], release[2];
  if (pipe(report) != 0 || pipe(release) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(report[0]);
    close(release[1]);
    SetChildrenOutliveUs(how == Start::kOutlivingUs);
    Process waiter;
    pid_t started = -1;
    if (how != Start::kForTheUser)
      started = StartWaiter(waiter, dir) ? waiter.id() : -1;
    else if (StartForUser(
                 {"sh", "-c", "cd \"$1\" && " + std::string(kWaiterScript), "waiter", dir.path()}))
      started = 0;  // found among the starter's children
    (void)!write(report[1], &started, sizeof started);
    char byte;
    (void)!read(release[0], &byte, 1);
    _exit(0);
  }
  close(report[1]);
  close(release[0]);
  pid_t waiter = -1;
  if (pid < 0 || read(report[0], &waiter, sizeof waiter) != sizeof waiter) waiter = -1;
  close(report[0]);
  if (waiter == 0) {
    const std::vector<ProcessMark> children = support::ChildrenOf(pid);
    waiter = children.size() == 1 ? children[0].pid : -1;
  }
  const auto mark = waiter > 0 ? support::RunningProcess(waiter) : std::nullopt;
  return {pid, release[1], mark.value_or(ProcessMark{})};
}

// The starter ends by SIGKILL (how a time-out ends a tool), by SIGTERM or by
// itself: the child it started ends with it.
TEST(ProcessEnd, AChildEndsWithTheProcessThatStartedItHoweverItEnds) {
  for (const int signal : {SIGKILL, SIGTERM, 0}) {
    SCOPED_TRACE(signal);
    TempFolder dir;
    const Starter starter = StartStarter(dir, Start::kEndingWithUs);
    ASSERT_GT(starter.pid, 0);
    ASSERT_GT(starter.waiter.pid, 0);
    if (signal != 0) kill(starter.pid, signal);
    close(starter.release);
    int status = 0;
    ASSERT_EQ(waitpid(starter.pid, &status, 0), starter.pid);
    EXPECT_TRUE(WaitUntil([&] { return !StillRuns(starter.waiter); }, kDeadlineSeconds));
    if (StillRuns(starter.waiter)) kill(starter.waiter.pid, SIGKILL);
  }
}

// The results program lets the report windows it starts live on; what any
// process hands to the user (the desktop's opener) lives on whatever the
// process lets its other children do, however it ends.
TEST(ProcessEnd, WhatOutlivesItsStarterRunsOnAfterIt) {
  for (const Start how : {Start::kOutlivingUs, Start::kForTheUser}) {
    for (const int signal : {SIGKILL, 0}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(how) << " " << signal);
      TempFolder dir;
      const Starter starter = StartStarter(dir, how);
      ASSERT_GT(starter.pid, 0);
      ASSERT_GT(starter.waiter.pid, 0);
      if (signal != 0) kill(starter.pid, signal);
      close(starter.release);
      ASSERT_EQ(waitpid(starter.pid, nullptr, 0), starter.pid);
      dir.Write("go", "");
      EXPECT_TRUE(
          WaitUntil([&] { return std::filesystem::exists(dir.Native("done")); }, kDeadlineSeconds));
      if (StillRuns(starter.waiter)) kill(starter.waiter.pid, SIGKILL);
    }
  }
}

// A child ends with the thread that made it: one asked for on a thread that
// ends soon after runs on as long as the process does.
TEST(ProcessEnd, AChildStartedOnAThreadThatEndsRunsOnWithTheProcess) {
  TempFolder dir;
  Process waiter;
  pid_t thread = 0;
  bool started = false;
  std::thread([&] {
    thread = gettid();
    started = StartWaiter(waiter, dir);
  }).join();
  ASSERT_TRUE(started);
  // Whatever the thread's end does to its children is done once the system
  // lists it no more.
  EXPECT_TRUE(WaitUntil(
      [&] { return !std::filesystem::exists("/proc/self/task/" + std::to_string(thread)); },
      kDeadlineSeconds));
  dir.Write("go", "");
  EXPECT_EQ(waiter.Wait(), 0);
}

}  // namespace
}  // namespace skx::os
