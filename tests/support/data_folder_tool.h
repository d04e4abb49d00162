// A data folder "data" made with datafolder-tool inside a test's working
// folder: created, then tables loaded from rows written by the test or from
// the table files of a scenario folder.
#pragma once

#include <string>
#include <vector>

#include "support/run_command.h"

namespace skx::support {

// datafolder-tool run with the working folder and the arguments.
CommandOutput RunDataFolderTool(const std::string& workdir, const std::string& arguments);

// Writes the tab-separated rows (a header line of field names first) to
// TABLE.tsv in the working folder and loads them into the table; false when
// the tool refused them.
[[nodiscard]] bool LoadTableRows(const std::string& workdir, const std::string& table,
                                 const std::string& rows);

// Loads every file of the folder (a fixture's, or one a test made in its
// TempFolder), in name order, into the table named by the file's stem; gives
// the names of the files the tool refused.
std::vector<std::string> LoadTableFiles(const std::string& workdir, const std::string& folder);

}  // namespace skx::support
