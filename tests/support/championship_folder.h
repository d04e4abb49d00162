// A championship-sized working folder made by the run-tick benchmark (100
// entries, a full judges' panel, 4,000 elements, its data in "data"), and
// ui-tool run on it with the program's own main window.
#pragma once

#include <string>

#include "support/run_command.h"

namespace skx::support {

// Builds the folder at workdir; a status other than 0 says the build failed.
CommandOutput MakeChampionshipFolder(const std::string& workdir);

// Runs the ui-tool script on the folder with a fake clock.
CommandOutput RunUiToolOnChampionshipFolder(const std::string& workdir, const std::string& script);

}  // namespace skx::support
