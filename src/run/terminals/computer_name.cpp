/*
 * Accepts or refuses a computer name by its length first and then character by character, so the
 * name needs no ending zero.
 */
#include "run/terminals/computer_name.h"

namespace skx::run {

namespace {

bool IsHostNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.';
}

}  // namespace

bool IsTerminalComputerName(const char* name, size_t count) {
  if (name == nullptr || count == 0 || count > static_cast<size_t>(TERMINAL_NAME_LENGTH)) {
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    // A zero byte within the count is refused like any other character outside the set.
    if (!IsHostNameCharacter(name[i])) return false;
  }
  return true;
}

}  // namespace skx::run
