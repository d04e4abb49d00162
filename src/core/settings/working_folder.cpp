#include "core/settings/working_folder.h"

#include "core/settings/settings.h"

namespace skx {

std::string InWorkingFolder(std::string_view path) {
  const std::string_view work = WorkingFolder;
  if (path.empty() || path[0] == '/' || path[0] == '\\' || work.empty()) return std::string(path);
  std::string joined(work);
  if (joined.back() != '/') joined += '/';
  joined += path;
  return joined;
}

}  // namespace skx
