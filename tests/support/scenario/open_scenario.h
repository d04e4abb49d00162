// A data folder "data" in the test's folder, made with datafolder-tool and
// filled with the tables of tests/fixtures/scenarios/NAME, then opened in
// this process as the program opens its own: the program's folders point at
// it, the competition block is allocated and cleared, the element lists and
// the entry order are hooked in, and the tables are opened.
#pragma once

#include <string>

#include "support/temp_folder.h"

namespace skx::support {

// What failed, or an empty text.
std::string OpenScenarioFolder(const TempFolder& folder, const std::string& scenario);
// Opens the data folder "data" of an existing working folder (one a
// FeedFolder made, say) in the same way, to change its rows before a tool
// runs on it; what failed, or an empty text.
std::string OpenDataFolder(const std::string& workdir);
// Closes the tables again.
void CloseScenarioFolder();

}  // namespace skx::support
