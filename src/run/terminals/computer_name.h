// The computer names the terminal link accepts from a registering terminal:
// they become a network address and a line of the INI file, so only a host
// name will do.
#pragma once

#include <cstddef>

namespace skx::run {

// A terminal's computer name has at most 16 characters.
inline constexpr int TERMINAL_NAME_LENGTH = 16;

// True when the count characters of name are 1 to 16 ASCII letters, digits,
// '-' and '.' (no line break, no ']', nothing else that could change the
// INI file or the binding).
bool IsTerminalComputerName(const char* name, size_t count);

}  // namespace skx::run
