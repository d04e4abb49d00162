// Folder settings that a settings page shows and stores, and a feed writes
// into. A key that names a folder with letters the program cannot use is no
// key that is not set: no default folder stands in for it, the page shows it
// empty and says why, and its line stays as the user wrote it until a
// folder is typed in its place.
#pragma once

#include <string>

namespace skx {

struct FolderSetting {
  std::string folder;    // as set, or the default when the key is not set
  std::string unusable;  // why the key cannot be used, naming it; folder is empty then
  std::string key;       // how messages name the key ("[General] BackupFolder in /w/QEVSkorix.INI")

  // Why the folder is refused (it cannot be made, holds no files ...),
  // naming the key: "<key>: <why>".
  std::string Refusal(const std::string& why) const { return key + ": " + why; }
};

// [section] key of the INI file, or def when it is not set.
FolderSetting ReadFolderSetting(const char* section, const char* key, const std::string& def);

// On opening a settings page: a key that cannot be used is told in a box
// and the log.
void TellUnusableFolder(const FolderSetting& setting);

// What OK on a page makes of the field: false (the setting, and the line,
// stay) when the key cannot be used and the field was left empty; otherwise
// the setting takes the field and true says to write it.
bool TakeFolderField(FolderSetting* setting, const std::string& field);

}  // namespace skx
