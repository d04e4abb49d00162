// The category levels that count as novice levels for the segment defaults,
// the warm-up durations and the largest warm-up groups, and level tests of
// the rules that name levels one by one.
#pragma once

namespace skx::setup {

// True for the level letters N, P, R, T, U, I, V and M.
bool IsNoviceLevel(char level);

// True when the level letter is one of levels ("RIVM"); never for no level.
bool LevelIn(char level, const char* levels);

}  // namespace skx::setup
