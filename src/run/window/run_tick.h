// The tick of the run window (eleven times a second while it is open):
// copies the live record into the current performance, recalculates only
// what changed since the previous tick, and shows the counts and the clock.
#pragma once

#include "run/window/run_state.h"

namespace skx::run {

inline constexpr int TIMER_SECOND = 1;
inline constexpr int TIMER_TENTH = 3;
inline constexpr int TIMER_FIRST_SCORE = 7;
inline constexpr int TICK_WITHOUT_CLOCK = 0;

// One tick. The clock step runs first unless withoutClock (the tick after
// the 1st score's delay); when the clock hands a countdown over to the
// count-up the rest of the tick is skipped.
void RunTick(RunState& run, PerformanceClock* clock, bool withClock);

// The steps after the clock (everything that copies and recalculates).
void CopyAndRecalculate(RunState& run);

}  // namespace skx::run
