// Hands on the program's messages (posted notifications of the channels
// among them) until a condition holds, for tests whose peer is outside the
// user-interface thread.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/uitest/driver.h"

namespace skx::run::testing {

inline bool PumpUntil(ui::testing::UiDriver& driver, const std::function<bool()>& condition,
                      int seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < end) {
    driver.Pump();
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

}  // namespace skx::run::testing
