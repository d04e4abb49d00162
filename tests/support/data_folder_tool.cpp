/*
 * Drives datafolder-tool to fill the tables of the folder "data". Rows given as text are first
 * written to a file, so both public loaders end in the same "load data" command, whose exit code
 * decides success.
 */
#include "support/data_folder_tool.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/os/paths.h"
#include "support/file_bytes.h"

namespace skx::support {

CommandOutput RunDataFolderTool(const std::string& workdir, const std::string& arguments) {
  return RunTool("datafolder-tool", "--workdir " + ShellPath(workdir) + " " + arguments);
}

namespace {

bool LoadTableFile(const std::string& workdir, const std::string& table, const std::string& file) {
  return RunDataFolderTool(workdir, "load data " + table + " " + ShellPath(file)).status == 0;
}

}  // namespace

bool LoadTableRows(const std::string& workdir, const std::string& table, const std::string& rows) {
  const std::string file = workdir + "/" + table + ".tsv";
  // A file that cannot be written throws here; false is left for a refusal by the tool.
  WriteFileBytes(file, rows);
  return LoadTableFile(workdir, table, file);
}

std::vector<std::string> LoadTableFiles(const std::string& workdir, const std::string& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(os::NativePath(folder)))
    files.push_back(entry.path().filename());
  // directory_iterator gives no fixed order, so sorting makes the loads and the list of refusals
  // repeatable.
  std::sort(files.begin(), files.end());
  std::vector<std::string> refused;
  for (const auto& file : files) {
    // One refusal does not stop the rest: the remaining files are still loaded.
    if (!LoadTableFile(workdir, file.stem().string(), os::JoinPath(folder, file.string())))
      refused.push_back(file.string());
  }
  return refused;
}

}  // namespace skx::support
