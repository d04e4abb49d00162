#include "support/data_folder_tool.h"

#include <algorithm>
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
  WriteFileBytes(file, rows);
  return LoadTableFile(workdir, table, file);
}

std::vector<std::string> LoadTableFiles(const std::string& workdir,
                                        const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::string> refused;
  for (const auto& file : files) {
    // The folder is native (a fixture's, or one a test made in its
    // TempFolder): its files go to the tool as program paths.
    if (!LoadTableFile(workdir, file.stem().string(), os::ProgramPath(file.string())))
      refused.push_back(file.filename().string());
  }
  return refused;
}

}  // namespace skx::support
