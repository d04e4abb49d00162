#include "feeds/odf/odf_settings.h"

#include "core/settings/settings.h"
#include "platform/os/ini.h"

namespace skx::feeds {

OdfSettings& CurrentOdfSettings() {
  static OdfSettings settings;
  return settings;
}

void ReadOdfSettings() {
  OdfSettings& s = CurrentOdfSettings();
  s.feedFlag = os::IniReadString(IniFilePath, "ODFMessages", "FeedFlag", "P").substr(0, 7);
  s.logicalDateHour = os::IniReadInt(IniFilePath, "ODFMessages", "LogicalDateHour", 3);
  s.filePath = ReadFolderSetting("Messages", "OdfFilePath", WorkingFolder, 255);
}

bool WriteOdfSettings() {
  const OdfSettings& s = CurrentOdfSettings();
  const std::string flag = s.feedFlag.substr(0, 7);
  bool ok = os::IniWriteString(IniFilePath, "ODFMessages", "FeedFlag", flag);
  ok = os::IniWriteString(IniFilePath, "ODFMessages", "LogicalDateHour",
                          std::to_string(s.logicalDateHour)) &&
       ok;
  // A folder the program cannot use keeps its line; one longer than the
  // setting holds is written whole, and refused when it is read.
  if (s.filePath.unusable.empty())
    ok = os::IniWriteString(IniFilePath, "Messages", "OdfFilePath", s.filePath.folder) && ok;
  return ok;
}

}  // namespace skx::feeds
