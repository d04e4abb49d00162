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
  s.filePath =
      os::IniReadPath(IniFilePath, "Messages", "OdfFilePath", WorkingFolder).substr(0, 255);
}

bool WriteOdfSettings() {
  const OdfSettings& s = CurrentOdfSettings();
  const std::string flag = s.feedFlag.substr(0, 7);
  const std::string path = s.filePath.substr(0, 255);
  bool ok = os::IniWriteString(IniFilePath, "ODFMessages", "FeedFlag", flag);
  ok = os::IniWriteString(IniFilePath, "ODFMessages", "LogicalDateHour",
                          std::to_string(s.logicalDateHour)) &&
       ok;
  ok = os::IniWriteString(IniFilePath, "Messages", "OdfFilePath", path) && ok;
  return ok;
}

}  // namespace skx::feeds
