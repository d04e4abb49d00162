/*
 * Prepares a scenario's data folder through an external tool and opens it in this process. The
 * steps run in a fixed order, and the first that fails ends the work and returns its text.
 * OpenDataFolder is the second half on its own, for a folder that already exists.
 */
#include "support/scenario/open_scenario.h"

#include <filesystem>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "core/util/text_copy.h"
#include "scoring/elements/element_list_load.h"
#include "setup/entries/entry_number_order.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"

namespace skx::support {

std::string OpenScenarioFolder(const TempFolder& folder, const std::string& scenario) {
  if (RunDataFolderTool(folder.path(), "create data").status != 0)
    return "datafolder-tool could not create the data folder";
  // Several files may be refused; the message names only the first.
  const std::vector<std::string> refused =
      LoadTableFiles(folder.path(), FixturePath("scenarios/" + scenario));
  if (!refused.empty()) return "datafolder-tool refused " + refused.front();
  return OpenDataFolder(folder.path());
}

std::string OpenDataFolder(const std::string& workdir) {
  // The folder and INI settings are filled in before the tables are opened further down.
  CopyText(WorkingFolder, workdir.c_str());
  CopyText(DataFolder, (workdir + "/data").c_str());
  CopyText(DataFolderName, "data");
  CopyText(IniFilePath, (workdir + "/QEVSkorix.INI").c_str());
  if (block::AllocateCompetitionBlock() != 0) return "no competition block";
  block::ResetCompetitionBlock();
  scoring::RegisterElementListLoaders();
  if (store::OpenCfgTable() != 0) return "CFG cannot be opened";
  if (store::OpenDatabase() != 0) return "the tables cannot be opened";
  setup::RegisterEntryOrderServices();
  return {};
}

// Closes in the reverse of the opening order: the database first, then CFG.
void CloseScenarioFolder() {
  store::CloseDatabase();
  store::CloseCfgTable();
}

}  // namespace skx::support
