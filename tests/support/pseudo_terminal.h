// A pseudo-terminal pair for serial tests: the program opens the terminal
// side (path) as its port, the test plays the device on the other (fd).
#pragma once

#include <string>

namespace skx::support {

struct PseudoTerminal {
  int fd = -1;
  std::string path;  // empty when no pair could be made
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
};

}  // namespace skx::support
