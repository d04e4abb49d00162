#include "platform/os/shared_memory.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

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

}  // namespace
}  // namespace skx::os
