// Folder settings that a settings page shows and stores, and a feed writes
// into. A key that names a folder with letters the program cannot use, or a
// name longer than the setting holds, is no key that is not set: no default
// folder stands in for it and no shorter name is taken in its place, the
// page shows it empty and says why, and its line stays as the user wrote it
// until a folder is typed in its place.
#pragma once

#include <cstddef>
#include <string>

namespace skx {

struct FolderSetting {
  std::string folder;    // as set, or the default when the key is not set
  std::string unusable;  // why the key cannot be used, naming it; folder is empty then
  std::string key;       // how messages name the key ("[General] BackupFolder in /w/QEVSkorix.INI")
  size_t longest = std::string::npos;  // the most letters the key holds (npos: any)

  // Why the folder is refused (it cannot be made, holds no files ...),
  // naming the key: "<key>: <why>".
  std::string Refusal(const std::string& why) const { return key + ": " + why; }
};

// [section] key of the INI file, or def when it is not set; a name of more
// than longest letters is refused (by default a name of any length is taken
// whole).
FolderSetting ReadFolderSetting(const char* section, const char* key, const std::string& def,
                                size_t longest = std::string::npos);

// Why no file can be written into the setting's folder (taken in the
// working folder when relative) now, naming the key: it cannot be used,
// or it is not there, or it is no folder. Empty when it is a folder that is
// there.
std::string WhyFolderCannotTake(const FolderSetting& setting);

// On opening a settings page: a key that cannot be used is told in a box
// and the log.
void TellUnusableFolder(const FolderSetting& setting);

// What OK on a page makes of the field: false (the setting, and the line,
// stay) when the key cannot be used and the field was left empty; otherwise
// the setting takes the field, whole, and true says to write it. A field
// longer than the key holds is refused in a warning box, and the setting
// and the line stay (false).
bool TakeFolderField(FolderSetting* setting, const std::string& field);

}  // namespace skx
