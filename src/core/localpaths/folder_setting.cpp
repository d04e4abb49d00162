#include "core/localpaths/folder_setting.h"

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "platform/os/ini.h"

namespace skx {

FolderSetting ReadFolderSetting(const char* section, const char* key, const std::string& def) {
  FolderSetting setting;
  setting.folder = os::IniReadPath(IniFilePath, section, key, def, &setting.unusable);
  // As the INI layer names a key whose name cannot be used.
  setting.key = "[" + std::string(section) + "] " + key + " in " + IniFilePath;
  return setting;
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
  setting->folder = field;
  setting->unusable.clear();
  return true;
}

}  // namespace skx
