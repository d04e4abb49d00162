// What the stand-ins of the missing subsystems were asked to do. Each call
// is written to the program log (severity 6) and kept in a list, so that a
// test can see which handler a command reached.
#pragma once

#include <string>
#include <vector>

namespace skx::standins {

// Logs "Stand-in: <call>" and keeps the call text; a call made off the
// user-interface thread gets " [worker thread]" added.
void RecordStandInCall(const std::string& call);

// The calls recorded since the last take, oldest first.
std::vector<std::string> TakeStandInCalls();

}  // namespace skx::standins
