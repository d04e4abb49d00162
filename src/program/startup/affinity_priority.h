// The processor affinity and priority class the program runs with:
// "/affinity <mask>" (default 1, the first processor) and "/priority <class>"
// (default 2, high).
#pragma once

#include <string>

#include "program/startup/command_line.h"

namespace skx {

// Applies both and returns the summary "affinity mask (m,n), priority class
// (p)". A mask that cannot be applied, or a class refused for another reason
// than missing rights, shows a warning box. A class refused only for lack of
// rights (an unprivileged user may not raise its priority) shows no box:
// *rightsNote then receives a line for the log, which start-up writes once.
std::string ApplyAffinityAndPriority(const ProgramOptions& options, std::string* rightsNote);

}  // namespace skx
