#include "platform/os/process_priority.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace skx::os {
namespace {

TEST(ProcessPriority, ClassNumbersToNiceValues) {
  const int expected[] = {0, -20, -10, -5, 0, 5, 19, 0};  // numbers 0..7
  for (int n = 0; n <= 7; ++n) EXPECT_EQ(NiceValueOfPriorityClass(n), expected[n]) << n;
}

// Changed in a child process so that the test program keeps its own settings.
TEST(ProcessPriority, AppliesAffinityAndLowerPriority) {
  ASSERT_GE(ProcessorCount(), 1);
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  int first = 0;
  while (first < 63 && !CPU_ISSET(first, &allowed)) ++first;  // CI may not give us CPU 0
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!SetProcessAffinity(uint64_t{1} << first) || ProcessorCount() != 1) _exit(1);
    if (SetProcessAffinity(0)) _exit(2);  // no processor at all
    if (!SetProcessPriorityClass(6) || getpriority(PRIO_PROCESS, 0) != 19) _exit(3);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace skx::os
