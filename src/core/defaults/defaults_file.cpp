#include "core/defaults/defaults_file.h"

#include <mutex>
#include <optional>

#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/os/program_folder.h"

namespace skx {
namespace {

std::mutex PathMutex;
std::string ChosenPath;

}  // namespace

std::string DefaultsFilePath() {
  {
    std::lock_guard<std::mutex> lock(PathMutex);
    if (!ChosenPath.empty()) return ChosenPath;
  }
  const std::string folder = os::ProgramFolder();
  if (!folder.empty()) {
    if (auto installed = os::FindExistingPath(os::JoinPath(folder, "defaults.ini"))) {
      return *installed;
    }
  }
  return SKX_SOURCE_DEFAULTS_FILE;
}

void SetDefaultsFilePath(std::string path) {
  std::lock_guard<std::mutex> lock(PathMutex);
  ChosenPath = std::move(path);
}

std::string ReadWithDefault(std::string_view iniPath, std::string_view section,
                            std::string_view key, std::string_view defaultsSection) {
  if (std::optional<std::string> own = os::IniFind(iniPath, section, key)) return *own;
  return os::IniReadString(DefaultsFilePath(), defaultsSection, key, "");
}

}  // namespace skx
