#include "setup/schedule/novice_level.h"

#include <cstring>

namespace skx::setup {

bool IsNoviceLevel(char level) {
  return level != '\0' && std::strchr("NPRTUIVM", level) != nullptr;
}

}  // namespace skx::setup
