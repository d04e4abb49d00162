// Bringing the judges' system up to the program's state of the current
// performance: everything at once, everything for one judge, or the
// elements that changed.
#pragma once

#include <cstdint>

namespace skx::run {

// Pause after the pattern-dance line, and between the blocks of a resync.
inline constexpr int SHORT_WAIT_MS = 20;
inline constexpr int BLOCK_WAIT_MS = 100;

// The competitor, the elements, grades, component marks, deductions and
// votes of the current performance, to all judges.
void ResyncIRJudge();

// The same for the judge at position 1-15 (seated, with a position), without
// pauses; nothing otherwise.
void ResendToJudge(int position);

// The elements changed since the last update (force 1: every confirmed
// element), and the validity line of every other confirmed element.
void SendElementUpdate(int16_t force);

}  // namespace skx::run
