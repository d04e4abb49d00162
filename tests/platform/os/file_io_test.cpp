/*
 * Checks that ReplaceFile swaps in new content whole or leaves the old file alone, and that it
 * tidies up temporaries. Their names carry the writer's process id, which tells leftovers of ended
 * writers from files still being written.
 */
#include "platform/os/file_io.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/os/file.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx::os {
namespace {

using support::ReadFileBytes;
using support::TempFolder;
using support::WriteFileBytes;

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  // _exit skips the exit handlers and buffered output that the child inherited from the test
  // process.
  if (child == 0) _exit(0);
  int status = 0;
  // Until it is waited for, an ended child remains as a zombie and its id still counts as
  // existing.
  waitpid(child, &status, 0);
  return child;
}

TEST(ReplaceFile, RemovesTemporariesThatEndedWritersLeftInTheFolder) {
  TempFolder dir;
  const std::string dead = std::to_string(EndedProcess());
  const std::string live = std::to_string(getppid());
  const std::string own = std::to_string(getpid());
  const char* const kLeft[] = {"SEG001.HTM.~", "seg2.xml.~"};
  for (const char* name : kLeft) WriteFileBytes(dir.File(name + dead + "-4"), "half");
  // Not ours to remove: writers still running, and names of other kinds.
  const std::string kept[] = {"a.htm.~" + live + "-0", "b.htm.~" + own + "-7",
                              "c.htm.~" + dead + "-", "d.htm~" + dead + "-1", "e.htm.~x-1"};
  // The last three names fail on form: no number after the dash, no dot before the tilde, and no
  // process id.
  for (const std::string& name : kept) WriteFileBytes(dir.File(name), "x");

  // Replacing one page also clears the leftover of seg2.xml, so the clean-up covers the folder,
  // not just the target's own temporaries.
  ASSERT_TRUE(ReplaceFile(dir.Native("SEG001.HTM"), "page"));
  EXPECT_EQ(ReadFileBytes(dir.File("SEG001.HTM")), "page");
  for (const char* name : kLeft)
    EXPECT_FALSE(std::filesystem::exists(dir.Native(name + dead + "-4"))) << name;
  for (const std::string& name : kept)
    EXPECT_TRUE(std::filesystem::exists(dir.Native(name))) << name;
}

TEST(ReplaceFile, AFullDiskKeepsTheOldFileAndSaysWhy) {
  TempFolder dir;
  WriteFileBytes(dir.File("page.htm"), "old");
  LimitFreeSpace(5);
  errno = 0;
  const bool replaced = ReplaceFile(dir.Native("page.htm"), "a new page longer than the room");
  // Saved at once, since later calls may overwrite errno.
  const int error = errno;
  LimitFreeSpace(-1);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(error, ENOSPC);
  EXPECT_EQ(ReadFileBytes(dir.File("page.htm")), "old");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Native())) {
    (void)entry;
    ++files;
  }
  // Only the old page remains, so the failed attempt left no temporary behind.
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace skx::os
