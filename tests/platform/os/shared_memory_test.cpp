#include "platform/os/shared_memory.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/os/runtime_folder.h"
#include "support/temp_folder.h"

namespace skx::os {
namespace {

std::string UniqueName() { return "Local\\ReportJob/" + std::to_string(getpid()); }

TEST(SharedMemory, TwoProcessesSeeEachOthersBytes) {
  const std::string name = UniqueName();  // the child has another pid
  SharedMemory block;
  ASSERT_TRUE(block.Create(name, 4096)) << block.error();
  ASSERT_EQ(block.size(), 4096u);
  auto* bytes = static_cast<char*>(block.data());
  EXPECT_EQ(bytes[100], 0);  // a new block is zeroed
  std::strcpy(bytes, "job 1");

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SharedMemory view;
    if (!view.Open(name) || std::strcmp(static_cast<char*>(view.data()), "job 1") != 0) _exit(1);
    std::strcpy(static_cast<char*>(view.data()) + 10, "done");
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_STREQ(bytes + 10, "done");

  SharedMemory second;  // Create of an existing name opens it
  ASSERT_TRUE(second.Create(name, 16));
  EXPECT_EQ(second.size(), 4096u);
  EXPECT_STREQ(static_cast<char*>(second.data()), "job 1");
}

TEST(SharedMemory, GoneWhenTheCreatorCloses) {
  SharedMemory reader;
  {
    SharedMemory block;
    ASSERT_TRUE(block.Create(UniqueName(), 64));
  }
  EXPECT_FALSE(reader.Open(UniqueName()));
  EXPECT_FALSE(reader.error().empty());
  EXPECT_FALSE(reader.Create("", 64));
}

// The block decides which files the viewer touches, so another user's
// programs must not reach it: the file is 0600 in a private folder, and a
// file there that others may write is refused rather than used.
TEST(SharedMemory, PrivateToTheUser) {
  support::TempFolder runtime;
  ASSERT_EQ(chmod(runtime.Native().c_str(), 0700), 0);
  const char* old = std::getenv("XDG_RUNTIME_DIR");
  const std::string saved = old != nullptr ? old : "";
  setenv("XDG_RUNTIME_DIR", runtime.Native().c_str(), 1);
  {
    SharedMemory block;
    ASSERT_TRUE(block.Create("LOMIX.SHM", 64)) << block.error();
    struct stat info {};
    ASSERT_EQ(stat(runtime.Native("skx-LOMIX.SHM").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    runtime.Write("skx-OPEN.SHM", std::string(64, '\0'));
    ASSERT_EQ(chmod(runtime.Native("skx-OPEN.SHM").c_str(), 0666), 0);
    SharedMemory open;
    EXPECT_FALSE(open.Open("OPEN.SHM"));
    EXPECT_FALSE(open.Create("OPEN.SHM", 64));
  }
  // A runtime folder that others may enter is not used; a private one of
  // our own takes its place, in the temporary folder (here the test's own,
  // so that nothing is left in the user's).
  ASSERT_EQ(chmod(runtime.Native().c_str(), 0755), 0);
  support::TempFolder temporary;
  const char* oldTemporary = std::getenv("TMPDIR");
  const std::string savedTemporary = oldTemporary != nullptr ? oldTemporary : "";
  setenv("TMPDIR", temporary.Native().c_str(), 1);
  const std::optional<std::string> folder = PrivateRuntimeFolder();
  if (oldTemporary != nullptr)
    setenv("TMPDIR", savedTemporary.c_str(), 1);
  else
    unsetenv("TMPDIR");
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(*folder, temporary.Native("skx-runtime-" + std::to_string(geteuid())));
  if (old != nullptr)
    setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace skx::os
