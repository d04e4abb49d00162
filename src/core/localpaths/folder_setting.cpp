/*
 * Loads a folder setting from the INI file, checks that the folder is there, and accepts a new
 * name from a page's field. The text in unusable carries the state: once it is filled, the check,
 * the warning and the field handling go by it instead of the folder. ReadFolderSetting comes
 * first, since the later messages name the key it stored.
 */
#include "core/localpaths/folder_setting.h"

#include <filesystem>
#include <system_error>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/settings/working_folder.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace skx {

namespace {

// A name as a message quotes it: whole up to 80 letters, else its first 40
// and its length.
std::string Quoted(const std::string& name) {
  if (name.size() <= 80) return "\"" + name + "\"";
  return "\"" + name.substr(0, 40) + "...\" (" + std::to_string(name.size()) + " letters)";
}

// A name longer than the key holds is no folder of it: the setting is
// left without one, saying why.
void RefuseLongName(FolderSetting* setting) {
  // With the default limit npos no name is ever too long.
  if (setting->folder.size() <= setting->longest) return;
  // The message quotes the name, so it is built before the folder is cleared.
  setting->unusable =
      setting->Refusal("the name " + Quoted(setting->folder) + " is longer than the " +
                       std::to_string(setting->longest) + " letters the setting holds");
  setting->folder.clear();
}

}  // namespace

FolderSetting ReadFolderSetting(const char* section, const char* key, const std::string& def,
                                size_t longest) {
  FolderSetting setting;
  setting.key = std::string("[") + section + "] " + key + " in " + IniFilePath;
  setting.longest = longest;
  setting.folder = os::IniReadPath(IniFilePath, section, key, def, &setting.unusable);
  // Needs key and longest already set, as the refusal text is made from both.
  RefuseLongName(&setting);
  return setting;
}

std::string WhyFolderCannotTake(const FolderSetting& setting) {
  if (!setting.unusable.empty()) return setting.unusable;
  if (setting.folder.empty()) return setting.Refusal("no folder is named");
  const std::string folder = InWorkingFolder(setting.folder);
  const std::string native = os::NativePath(os::ResolvePath(folder));
  // The error_code overloads do not throw; a lookup that fails counts as no.
  std::error_code ignored;
  if (std::filesystem::is_directory(native, ignored)) return {};
  const bool there = std::filesystem::exists(native, ignored);
  return setting.Refusal(Quoted(folder) + (there ? " is not a folder" : " is not there"));
}

void TellUnusableFolder(const FolderSetting& setting) {
  if (setting.unusable.empty()) return;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_WARNING, 0,
             "%s. Nothing is written in place of that folder; its line stays as it is until "
             "a folder is typed in its empty field.",
             setting.unusable.c_str());
}

bool TakeFolderField(FolderSetting* setting, const std::string& field) {
  if (!setting->unusable.empty() && field.empty()) return false;
  // Working on a copy leaves the caller's setting untouched if the name is refused, while key and
  // longest carry over.
  FolderSetting typed = *setting;
  typed.folder = field;
  typed.unusable.clear();
  RefuseLongName(&typed);
  if (!typed.unusable.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_WARNING, 0, "%s. The setting stays as it was.",
               typed.unusable.c_str());
    return false;
  }
  *setting = std::move(typed);
  return true;
}

}  // namespace skx
