// Waiting for a program that works through a long run (thousands of judges'
// lines, a backup catching up): on a busy machine it goes slower, not
// wrong, so the wait lasts as long as it makes progress, and only a program
// that stands still for a while fails it.
#pragma once

#include <functional>

namespace skx::support {

// True once done() holds (asked every 20 ms); false when progress(), a count
// that changes as the program works (lines of its log of some kind), stayed
// the same for quietSeconds on end before that.
bool WaitWhileProgressing(const std::function<bool()>& done,
                          const std::function<long long()>& progress, int quietSeconds);

}  // namespace skx::support
