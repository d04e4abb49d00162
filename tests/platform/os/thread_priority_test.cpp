/*
 * Checks that a worker thread can raise its own nice value while the thread that started it keeps
 * its own.
 */
#include "platform/os/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

namespace skx::os {
namespace {

TEST(ThreadPriority, LowersOnlyTheCallingThread) {
  const int process = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)));
  int inside = process;
  bool lowered = false;
  std::thread worker([&] {
    lowered = LowerCurrentThreadPriority();
    inside = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)));
  });
  worker.join();
  ASSERT_TRUE(lowered);
  // A nice value stops at 19: from 19 the worker can only stay there, so the bound drops to 18.
  EXPECT_GT(inside, process < 19 ? process : 18);
  EXPECT_EQ(::getpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid))), process);
}

}  // namespace
}  // namespace skx::os
