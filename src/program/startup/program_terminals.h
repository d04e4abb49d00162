// The program's link to the judges' terminals, on the competition block.
// The program serves no interface a terminal could register through and has
// no call runtime for the terminals' own interface, so no terminal is ever
// bound and every command the run window broadcasts is dropped at once.
#pragma once

#include "run/terminals/terminal_link.h"

namespace skx {

// Made on first use, after the competition block; used on the
// user-interface thread.
run::TerminalLink& ProgramTerminals();

// The run window's terminal broadcasts go to ProgramTerminals.
void InstallTerminalLink();

}  // namespace skx
