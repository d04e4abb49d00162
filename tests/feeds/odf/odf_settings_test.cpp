// The feed's three settings: defaults, limits and a write read back.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "feeds/odf/odf_settings.h"
#include "support/temp_folder.h"

namespace skx::feeds {
namespace {

TEST(OdfWriter, SettingsDefaultsLimitsAndRoundTrip) {
  support::TempFolder dir;
  // The settings path is a global, so it is pointed into the temporary folder before the first
  // read; no file has been written there yet, and the read yields the defaults.
  CopyText(IniFilePath, dir.File("test.INI").c_str());
  CopyText(WorkingFolder, "/srv/work");
  ReadOdfSettings();
  EXPECT_EQ(CurrentOdfSettings().feedFlag, "P");
  EXPECT_EQ(CurrentOdfSettings().logicalDateHour, 3);
  // The default folder is the working folder set above.
  EXPECT_EQ(CurrentOdfSettings().filePath.folder, "/srv/work");

  CurrentOdfSettings() = {"TESTFLAG9", 5, {dir.File("odf"), ""}};
  ASSERT_TRUE(WriteOdfSettings());
  // Clears the settings in memory, so the values checked below can only come from the file.
  CurrentOdfSettings() = {};
  ReadOdfSettings();
  // The flag is limited to seven characters, so TESTFLAG9 comes back as TESTFLA.
  EXPECT_EQ(CurrentOdfSettings().feedFlag, "TESTFLA");
  EXPECT_EQ(CurrentOdfSettings().logicalDateHour, 5);
  EXPECT_EQ(CurrentOdfSettings().filePath.folder, dir.File("odf"));
  const std::string ini = dir.Read("test.INI");
  EXPECT_NE(ini.find("[ODFMessages]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("LogicalDateHour=5"), std::string::npos) << ini;
}

}  // namespace
}  // namespace skx::feeds
