// The ODF feed's settings, held while the program runs and kept in the INI
// file: [ODFMessages] FeedFlag and LogicalDateHour, [Messages] OdfFilePath.
#pragma once

#include <string>

#include "core/localpaths/folder_setting.h"

namespace skx::feeds {

struct OdfSettings {
  std::string feedFlag = "P";  // at most 7 characters
  int logicalDateHour = 3;
  // At most 255 characters (a longer name is refused); the working folder
  // by default.
  FolderSetting filePath;
};

OdfSettings& CurrentOdfSettings();

// Reads the settings from the INI file into CurrentOdfSettings.
void ReadOdfSettings();
// Writes CurrentOdfSettings to the INI file; false when it cannot be written.
bool WriteOdfSettings();

}  // namespace skx::feeds
