/*
 * Checks that NamedMutex objects made with one name share one lock, which its owning thread can
 * take again while other threads are kept out.
 */
#include "platform/os/named_mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace skx::os {
namespace {

TEST(NamedMutex, SameNameIsSameMutexAndRecursive) {
  NamedMutex a("LoggingMessageCMutex");
  NamedMutex b("LoggingMessageCMutex");
  NamedMutex other("CalcBaseValueMutex");
  NamedMutexLock held(a);
  ASSERT_TRUE(b.try_lock());  // the owning thread may lock again
  b.unlock();
  std::atomic<int> seen{-1};
  // The attempt needs a thread of its own, since this one already owns the mutex.
  std::thread([&] {
    seen = b.try_lock() ? 1 : 0;
    if (seen == 1) b.unlock();
    if (other.try_lock())
      other.unlock();
    else
      seen = 2;
  }).join();
  EXPECT_EQ(seen, 0);  // another thread does not get it; a different name is free
}

TEST(NamedMutex, GuardSerialisesThreads) {
  NamedMutex mutex("counter");
  int counter = 0;
  auto work = [&] {
    NamedMutex mine("counter");
    for (int i = 0; i < 20000; ++i) {
      NamedMutexLock lock(mine);
      // A plain int, so additions would be lost if both threads got in at once.
      counter = counter + 1;
    }
  };
  std::thread t1(work), t2(work);
  t1.join();
  t2.join();
  EXPECT_EQ(counter, 40000);
  EXPECT_TRUE(mutex.try_lock_for_ms(0));
  mutex.unlock();
}

}  // namespace
}  // namespace skx::os
