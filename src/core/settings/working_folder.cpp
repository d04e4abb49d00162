/*
 * Places relative paths in the working folder and tells whether a folder's path fits its buffer.
 */
#include "core/settings/working_folder.h"

#include "core/settings/settings.h"
#include "platform/os/paths.h"

namespace skx {

std::string InWorkingFolder(std::string_view path) {
  if (path.empty() || path[0] == '/' || path[0] == '\\') return std::string(path);
  return os::JoinPath(WorkingFolder, path);
}

std::string WorkingFolderTooLong(const std::string& folder) {
  // One byte is kept for the terminator: 96 - 1 = 95.
  constexpr size_t most = sizeof WorkingFolder - 1;
  if (folder.size() <= most) return {};
  return "the path of the working folder is too long (at most " + std::to_string(most) +
         " letters): " + folder;
}

}  // namespace skx
