// Where the running program was installed: the folder of its executable.
#pragma once

#include <string>

namespace skx::os {

// The folder holding the running executable, as program text; empty when
// the system does not tell.
std::string ProgramFolder();

}  // namespace skx::os
