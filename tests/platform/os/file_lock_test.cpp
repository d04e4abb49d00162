/*
 * Checks that a FileLock gives one holder at a time the use of a log path, first between two
 * objects in one process and then between two processes. The fork test takes the lock anew for
 * each line, so the two writers can take turns. It then reads the file back to prove that no line
 * was torn, lost or out of order.
 */
#include "platform/os/file_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx::os {
namespace {

using support::ReadFileBytes;
using support::TempFolder;

TEST(FileLock, SecondHolderWaitsEvenInTheSameProcess) {
  TempFolder dir;
  const std::string path = dir.File("QEVSkorix_2022 1 5.log");
  FileLock first;
  ASSERT_TRUE(first.Open(path, FileLock::Mode::kAppend)) << first.error();
  FileLock second;
  // TryOpen has to report the conflict at once, since this same thread closes first only
  // afterwards.
  EXPECT_FALSE(second.TryOpen(path));
  first.Close();
  EXPECT_TRUE(second.TryOpen(path)) << second.error();
}

TEST(FileLock, OpenFailsWithReason) {
  FileLock lock;
  EXPECT_FALSE(lock.Open("/nonexistent-folder/x.log", FileLock::Mode::kAppend));
  EXPECT_NE(lock.error().find("/nonexistent-folder/x.log"), std::string::npos);
  EXPECT_FALSE(lock.Append("x"));
}

// Two processes append numbered lines in two steps each (counter, then text)
// under the lock; interleaving would tear lines apart.
TEST(FileLock, TwoProcessesAppendWholeLines) {
  TempFolder dir;
  const std::string path = dir.File("shared.log");
  constexpr int kLines = 300;
  auto writer = [&](char tag) {
    for (int i = 0; i < kLines; ++i) {
      FileLock lock;
      if (!lock.Open(path, FileLock::Mode::kAppend)) return false;
      if (!lock.Append(std::string(1, tag) + std::to_string(i))) return false;
      if (!lock.Append(std::string(" line of ") + tag + "\n")) return false;
    }
    return true;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // _exit runs no destructors, so the child leaves the folder to the parent.
  if (child == 0) _exit(writer('b') ? 0 : 1);
  const bool parent_ok = writer('a');
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);  // before any early return removes the folder
  ASSERT_TRUE(parent_ok);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  std::istringstream in(ReadFileBytes(path));
  std::string line;
  int count[2] = {0, 0};
  while (std::getline(in, line)) {
    ASSERT_GE(line.size(), 2u);
    const char tag = line[0];
    ASSERT_TRUE(tag == 'a' || tag == 'b') << line;
    // Each tag has its own counter: the third line of the child must read "b2 line of b", wherever
    // the parent's lines fall.
    EXPECT_EQ(line, tag + std::to_string(count[tag - 'a']++) + " line of " + tag);
  }
  EXPECT_EQ(count[0], kLines);
  EXPECT_EQ(count[1], kLines);
}

}  // namespace
}  // namespace skx::os
