// The category levels that count as novice levels for the segment defaults,
// the warm-up durations and the largest warm-up groups.
#pragma once

namespace skx::setup {

// True for the level letters N, P, R, T, U, I, V and M.
bool IsNoviceLevel(char level);

}  // namespace skx::setup
