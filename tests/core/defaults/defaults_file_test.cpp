#include "core/defaults/defaults_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/os/ini.h"
#include "support/temp_folder.h"

namespace skx {
namespace {

TEST(DefaultsFile, TheUsersKeyWinsAndTheDefaultsFileFillsTheGap) {
  support::TempFolder folder;
  const std::string ini = folder.path() + "/user.ini";
  const std::string defaults = folder.path() + "/defaults.ini";
  std::ofstream(ini) << "[Line1]\nTermServerUser=own\nTermServerPassword=\n";
  std::ofstream(defaults) << "[Channel]\nTermServerUser=du\nTermServerPassword=dp\nOther=x\n";
  SetDefaultsFilePath(defaults);
  EXPECT_EQ(ReadWithDefault(ini, "Line1", "TermServerUser", "Channel"), "own");
  // A key that is present but empty is the user's choice, not a gap.
  EXPECT_EQ(ReadWithDefault(ini, "Line1", "TermServerPassword", "Channel"), "");
  EXPECT_EQ(ReadWithDefault(ini, "Line2", "TermServerPassword", "Channel"), "dp");
  EXPECT_EQ(ReadWithDefault(ini, "Line2", "Missing", "Channel"), "");
  SetDefaultsFilePath("");
}

TEST(DefaultsFile, TheInstalledFileHoldsTheTerminalServerLogIn) {
  SetDefaultsFilePath("");
  const std::string path = DefaultsFilePath();
  EXPECT_FALSE(os::IniReadString(path, "Channel", "TermServerUser", "").empty()) << path;
  EXPECT_FALSE(os::IniReadString(path, "Channel", "TermServerPassword", "").empty()) << path;
}

}  // namespace
}  // namespace skx
