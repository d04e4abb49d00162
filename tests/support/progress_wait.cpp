/*
 * Polls done() and moves the deadline on by the quiet time whenever progress() gives a different
 * value, higher or lower, so the whole wait has no fixed limit.
 */
#include "support/progress_wait.h"

#include <chrono>
#include <thread>

namespace skx::support {

bool WaitWhileProgressing(const std::function<bool()>& done,
                          const std::function<long long()>& progress, int quietSeconds) {
  const auto quiet = std::chrono::seconds(quietSeconds);
  long long seen = progress();
  auto deadline = std::chrono::steady_clock::now() + quiet;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const long long now = progress();
    if (now != seen) {
      seen = now;
      deadline = std::chrono::steady_clock::now() + quiet;
    }
  }
  // The last sleep may have passed the deadline, so done() is asked once more.
  return done();
}

}  // namespace skx::support
