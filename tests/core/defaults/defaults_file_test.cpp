/*
 * Checks how a setting is looked up first in the user's INI file and then in a section of the
 * defaults file, where that file lies when no path is set, and what is logged when it is missing.
 * The path is shared state, so a test that points it into a temporary folder resets it at the end.
 */
#include "core/defaults/defaults_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

#include "core/log/log_hooks.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/os/program_folder.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

namespace skx {
namespace {

TEST(DefaultsFile, TheUsersKeyWinsAndTheDefaultsFileFillsTheGap) {
  support::TempFolder folder;
  const std::string ini = folder.path() + "/user.ini";
  const std::string defaults = folder.path() + "/defaults.ini";
  std::ofstream(os::NativePath(ini)) << "[Line1]\nTermServerUser=own\nTermServerPassword=\n";
  std::ofstream(os::NativePath(defaults))
      << "[Channel]\nTermServerUser=du\nTermServerPassword=dp\nOther=x\n";
  SetDefaultsFilePath(defaults);
  EXPECT_EQ(ReadWithDefault(ini, "Line1", "TermServerUser", "Channel"), "own");
  // A key that is present but empty is the user's choice, not a gap.
  EXPECT_EQ(ReadWithDefault(ini, "Line1", "TermServerPassword", "Channel"), "");
  // The user's file has no [Line2], so the lookup goes on to [Channel].
  EXPECT_EQ(ReadWithDefault(ini, "Line2", "TermServerPassword", "Channel"), "dp");
  EXPECT_EQ(ReadWithDefault(ini, "Line2", "Missing", "Channel"), "");
  SetDefaultsFilePath("");
}

TEST(DefaultsFile, TheBuildPutsTheFileBesideTheProgram) {
  SetDefaultsFilePath("");
  // The test program finds its own copy beside itself, as the program does.
  const std::string path = DefaultsFilePath();
  EXPECT_EQ(path, os::JoinPath(os::ProgramFolder(), "defaults.ini"));
  // Both the copy beside the test program and the one in the application's build folder must hold
  // a log-in.
  for (const std::string& file : {path, support::BuildPath("app/qevskorix/defaults.ini")}) {
    EXPECT_FALSE(os::IniReadString(file, "Channel", "TermServerUser", "").empty()) << file;
    EXPECT_FALSE(os::IniReadString(file, "Channel", "TermServerPassword", "").empty()) << file;
  }
}

TEST(DefaultsFile, AMissingFileIsLoggedOnceByNameOnly) {
  support::TempFolder folder;
  const std::string ini = folder.path() + "/user.ini";
  const std::string missing = folder.path() + "/gone/defaults.ini";
  std::ofstream(os::NativePath(ini)) << "[Line1]\n";
  std::vector<std::string> lines;
  SetLogDebugOutputHook([&lines](const char* text) {
    // Line ends that arrive as a text of their own are dropped, so lines holds messages only.
    if (std::string(text) != "\n") lines.push_back(text);
  });
  SetDefaultsFilePath(missing);
  EXPECT_EQ(ReadWithDefault(ini, "Line1", "TermServerUser", "Channel"), "");
  // This second lookup misses the file as well but must add no second message.
  EXPECT_EQ(ReadWithDefault(ini, "Line1", "TermServerPassword", "Channel"), "");
  SetDefaultsFilePath("");
  // The hook refers to the local vector, so it must be gone before the vector is.
  SetLogDebugOutputHook(nullptr);
  EXPECT_EQ(lines, std::vector<std::string>({"Defaults file " + missing + " not found"}));
}

}  // namespace
}  // namespace skx
