#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/timers.h"
#include "platform/uitest/driver.h"

namespace skx::ui {
namespace {

using testing::UiDriver;

TEST(Timers, FakeClockFiresInOrderAndOneShotsStop) {
  UiDriver driver;
  std::vector<std::string> log;
  Window* w =
      CreateMessageWindow([&](Window* self, unsigned msg, uintptr_t wp, intptr_t) -> intptr_t {
        if (msg != kMsgTimer) return 0;
        log.push_back(std::to_string(wp) + "@" + std::to_string(FakeClockNow()));
        if (wp == 7) KillTimer(self, 7);  // one-shot, as the run window's 50 ms timer
        return 0;
      });
  SetTimer(w, 1, 1000);
  SetTimer(w, 3, 100);
  SetTimer(w, 7, 50);
  driver.Advance(250);
  EXPECT_EQ(log, (std::vector<std::string>{"7@50", "3@100", "3@200"}));
  log.clear();
  driver.Advance(750);
  // Timer 3 at 300..1000 and timer 1 at 1000; at a tie the one set first fires first.
  ASSERT_EQ(log.size(), 9u);
  EXPECT_EQ(log.back(), "3@1000");
  EXPECT_EQ(log[log.size() - 2], "1@1000");
  // Restarting a timer starts its interval again; killing stops it.
  log.clear();
  SetTimer(w, 1, 1000);
  KillTimer(w, 3);
  driver.Advance(999);
  EXPECT_TRUE(log.empty());
  driver.Advance(1);
  EXPECT_EQ(log, (std::vector<std::string>{"1@2000"}));
  EXPECT_FALSE(HasTimer(w, 3));
  DestroyWindow(w);
  EXPECT_FALSE(HasTimer(w, 1));
  driver.Advance(5000);
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace skx::ui
