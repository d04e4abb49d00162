// The scheduling priority of a single thread.
#pragma once

namespace skx::os {

// Lowers the calling thread one step below the process's priority, as for
// background threads that only wait and hand work on. False when refused.
bool LowerCurrentThreadPriority();

}  // namespace skx::os
