// The scoreboard letters of the run window as the judges' system sees them.
#pragma once

namespace skx::run {

// Translates the letter into lines (and, for a new segment or competitor,
// a new timing log and the maps of the segment). 1.
int IRJudgeScoreboardCommand(char letter);

}  // namespace skx::run
