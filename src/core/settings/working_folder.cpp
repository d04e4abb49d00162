#include "core/settings/working_folder.h"

#include "core/settings/settings.h"
#include "platform/os/paths.h"

namespace skx {

std::string InWorkingFolder(std::string_view path) {
  if (path.empty() || path[0] == '/' || path[0] == '\\') return std::string(path);
  return os::JoinPath(WorkingFolder, path);
}

}  // namespace skx
