// The program's entry: start-up, the message loop and the shutdown.
#pragma once

#include "program/startup/command_line.h"

namespace skx {

// Runs the program with the switches of its command line in the current
// folder, which is the working folder. The user-interface toolkit is started
// here unless the caller started it. Exit codes: 0 when the main
// window cannot be made or the working folder path is too long, -1 when the
// choice of the data folder is cancelled, 1 after the tables were built or
// upgraded (start again), 2 when an argument or the working folder names a
// file or folder the program cannot hold (a box says which), else the code
// of the message loop (0).
int RunApplication(const ProgramOptions& options, bool show);

}  // namespace skx
