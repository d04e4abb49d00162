/*
 * Turns a configured path into one for this system, putting the working folder before whatever is
 * not absolute.
 */
#include "setup/starting_order/setting_paths.h"

#include <algorithm>

#include "core/localpaths/local_path.h"
#include "core/settings/settings.h"
#include "platform/os/paths.h"

namespace skx::setup {

std::string SettingPath(const char* key, const std::string& configured, const char* localDefault) {
  std::string path = PathOnThisSystem(key, configured, localDefault);
  // Has to precede the root test: \data\x becomes /data/x and counts as absolute.
  std::replace(path.begin(), path.end(), '\\', '/');
  if (!path.empty() && path[0] == '/') return path;
  return os::JoinPath(WorkingFolder, path);
}

}  // namespace skx::setup
