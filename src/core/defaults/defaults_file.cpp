/*
 * Looks a setting up in the caller's INI file first and turns to the defaults file only when the
 * key is missing there. The path is worked out anew on each fallback, so one set meanwhile applies
 * to the next read. A mutex guards the chosen path.
 */
#include "core/defaults/defaults_file.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "core/log/log.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/os/program_folder.h"

namespace skx {
namespace {

std::mutex PathMutex;
std::string ChosenPath;
std::atomic<bool> MissingLogged{false};

constexpr const char* kDefaultsFileName = "defaults.ini";

}  // namespace

std::string DefaultsFilePath() {
  {
    std::lock_guard<std::mutex> lock(PathMutex);
    if (!ChosenPath.empty()) return ChosenPath;
  }
  const std::string folder = os::ProgramFolder();
  if (folder.empty()) return kDefaultsFileName;
  const std::string beside = os::JoinPath(folder, kDefaultsFileName);
  return os::FindExistingPath(beside).value_or(beside);
}

void SetDefaultsFilePath(std::string path) {
  std::lock_guard<std::mutex> lock(PathMutex);
  ChosenPath = std::move(path);
}

std::string ReadWithDefault(std::string_view iniPath, std::string_view section,
                            std::string_view key, std::string_view defaultsSection) {
  // A found key wins even when its text is empty; only an empty optional leads on.
  if (std::optional<std::string> own = os::IniFind(iniPath, section, key)) return *own;
  const std::string path = DefaultsFilePath();
  if (!os::FindExistingPath(path)) {
    // Said once per run: every value it would have given is empty.
    if (!MissingLogged.exchange(true)) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Defaults file %s not found", path.c_str());
    }
    return "";
  }
  return os::IniReadString(path, defaultsSection, key, "");
}

}  // namespace skx
