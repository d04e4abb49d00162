/*
 * Tests a category level letter against a set of letters.
 */
#include "setup/schedule/novice_level.h"

#include <cstring>

namespace skx::setup {

bool LevelIn(char level, const char* levels) {
  // strchr also finds the terminating zero, so an empty level must be ruled out first.
  return level != '\0' && std::strchr(levels, level) != nullptr;
}

bool IsNoviceLevel(char level) { return LevelIn(level, "NPRTUIVM"); }

}  // namespace skx::setup
