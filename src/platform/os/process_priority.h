// The processor affinity and the scheduling priority of our own process,
// set once at start-up before any thread is started (threads inherit both).
#pragma once

#include <cstdint>

namespace skx::os {

// Runs the process on the processors whose bits are set (bit 0 = first).
// False when the mask names no processor we may use.
[[nodiscard]] bool SetProcessAffinity(uint64_t mask);

// The priority classes by number: 1 realtime, 2 high, 3 above normal,
// 4 normal, 5 below normal, 6 idle; other numbers count as normal. They map
// to nice values (-20, -10, -5, 0, 5, 19); realtime stays a nice value, as a
// real-time scheduling class could starve the whole machine. Raising the
// priority needs the right to do so; false when it was refused.
[[nodiscard]] bool SetProcessPriorityClass(int priority_number);

// The nice value a priority class number maps to.
int NiceValueOfPriorityClass(int priority_number);

// The number of processors available to the process.
int ProcessorCount();

}  // namespace skx::os
