#include "platform/os/process.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx::os {
namespace {

using support::ReadFileBytes;
using support::TempFolder;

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
            std::filesystem::canonical(dir.path()).string() + "\n");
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

}  // namespace
}  // namespace skx::os
