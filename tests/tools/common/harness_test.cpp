// The conventions every harness shares: its options, the run's folders with
// the temporary INI file of --set, and the calculation switches.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/harness.h"
#include "core/settings/settings.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx::harness {
namespace {

// Parses the words as a command line after the tool's name.
bool ParseWords(std::vector<std::string> words, Harness* harness, const ExtraOptions& extra = {}) {
  // The pointers lead into words, which is taken by value so that its characters are writable and
  // live until Parse returns.
  std::vector<char*> argv{const_cast<char*>("tool")};
  for (std::string& word : words) argv.push_back(word.data());
  return harness->Parse(static_cast<int>(argv.size()), argv.data(), extra);
}

TEST(HarnessOptions, CommonAndOwnOptionsAroundTheArguments) {
  Harness harness("tool", "");
  // Options and arguments are mixed on purpose: "116" must go to --judges and not become an
  // argument, while --no-save takes no value. The repeated --set keeps its order, and "A.B=C=D"
  // comes through Parse undivided.
  ASSERT_TRUE(
      ParseWords({"data", "--workdir", "/w/\xC3\xA9t\xC3\xA9", "--set", "General.ODF=1", "1",
                  "--no-save", "--switch", "/BVFactorCombo", "--judges", "116", "--set", "A.B=C=D"},
                 &harness, {{"--no-save"}, {"--judges"}}));
  const Options& options = harness.options();
  // The two UTF-8 bytes C3 A9 of the command line become the single byte E9.
  EXPECT_EQ(options.workdir, "/w/\xE9t\xE9");  // program text
  EXPECT_EQ(options.settings, (std::vector<std::string>{"General.ODF=1", "A.B=C=D"}));
  EXPECT_EQ(options.switches, std::vector<std::string>{"/BVFactorCombo"});
  EXPECT_EQ(options.args, (std::vector<std::string>{"data", "1"}));
  EXPECT_TRUE(options.Has("--no-save"));
  EXPECT_EQ(options.extra.at("--judges"), "116");
  EXPECT_TRUE(options.HasSwitch("/BVFactorCombo"));
  EXPECT_FALSE(options.HasSwitch("/bvfactorcombo"));
}

TEST(HarnessOptions, UsageErrors) {
  const std::vector<std::vector<std::string>> lines = {
      {"--workdir"},              // no value
      {"data", "--switch"},       // no value
      {"--no-save", "data"},      // an option of another tool
      {"data", "--judges", "1"},  // likewise
  };
  // No extra options are passed here, so --no-save and --judges are unknown, though the test above
  // accepts both by declaring them.
  for (const auto& line : lines) {
    Harness harness("tool", "");
    EXPECT_FALSE(ParseWords(line, &harness)) << line[0];
  }
}

class HarnessFolders : public ::testing::Test {
 protected:
  // Runs before each test on a new folder, so no test sees settings changed by another.
  void SetUp() override {
    // The user's INI file in the spelling a Windows copy may have.
    support::WriteFileBytes(folder_.File("QEVSkorix.INI"), "[General]\r\nODF=1\r\nKeep=yes\r\n");
  }
  support::TempFolder folder_;
};

TEST_F(HarnessFolders, WithoutSettingsTheUsersIniAndTheDataFolderInTheWorkdir) {
  Harness harness("tool", "");
  ASSERT_TRUE(ParseWords({"--workdir", folder_.Native()}, &harness));
  ASSERT_TRUE(harness.SetUpFolders("data"));
  // SetUpFolders leaves its results in program globals, which is why they are read here without
  // the harness.
  EXPECT_EQ(std::string(WorkingFolder), folder_.path());
  EXPECT_EQ(std::string(IniFilePath), folder_.File("QEVSkorix.INI"));
  EXPECT_EQ(std::string(DataFolder), folder_.File("data"));
  EXPECT_EQ(std::string(DataFolderName), "data");
  EXPECT_EQ(harness.InWorkdir("rows.tsv"), folder_.File("rows.tsv"));
  EXPECT_EQ(harness.InWorkdir("/abs/rows.tsv"), "/abs/rows.tsv");

  // A second call on the same harness replaces DataFolder, and an absolute folder is not joined to
  // the workdir.
  ASSERT_TRUE(harness.SetUpFolders("/elsewhere/data"));
  EXPECT_EQ(std::string(DataFolder), "/elsewhere/data");
}

TEST_F(HarnessFolders, SettingsGoToATemporaryCopyThatGoesWithTheHarness) {
  std::string copy;
  {
    // The inner block ends the harness's life before the checks below; the path is saved in copy
    // first, as the test needs it afterwards.
    Harness harness("tool", "");
    ASSERT_TRUE(ParseWords(
        {"--workdir", folder_.Native(), "--set", "General.ODF=0", "--set", "New.Key=a=b"}, &harness));
    ASSERT_TRUE(harness.SetUpFolders("data"));
    copy = IniFilePath;
    EXPECT_NE(copy, folder_.File("QEVSkorix.INI"));
    // The default of -1 tells a missing key from the 0 that was set.
    EXPECT_EQ(os::IniReadInt(copy, "General", "ODF", -1), 0);
    EXPECT_EQ(os::IniReadString(copy, "General", "Keep", ""), "yes");
    // Only the first "=" divides key from value, so New.Key=a=b stores "a=b".
    EXPECT_EQ(os::IniReadString(copy, "New", "Key", ""), "a=b");
  }
  EXPECT_FALSE(std::filesystem::exists(os::NativePath(copy)));
  // Compared byte for byte, so even a change of the CR LF line ends in the user's file would fail.
  EXPECT_EQ(support::ReadFileBytes(folder_.File("QEVSkorix.INI")),
            "[General]\r\nODF=1\r\nKeep=yes\r\n");
}

TEST_F(HarnessFolders, MalformedSettingsAndLongPathsAreRefused) {
  // The first has neither a dot nor "=", the second no "=", and the third has its dot only after
  // the "=", so it names no section. Parse accepts all three; the refusal comes from SetUpFolders.
  for (const char* setting : {"General", "General.ODF", "ODF=1.5"}) {
    Harness harness("tool", "");
    ASSERT_TRUE(ParseWords({"--workdir", folder_.Native(), "--set", setting}, &harness));
    EXPECT_FALSE(harness.SetUpFolders("data")) << setting;
  }
  Harness harness("tool", "");
  // With its slash the path is one character longer than WorkingFolder has bytes, so it cannot fit
  // whatever size the buffer is given.
  ASSERT_TRUE(ParseWords({"--workdir", "/" + std::string(sizeof WorkingFolder, 'w')}, &harness));
  EXPECT_FALSE(harness.SetUpFolders("data"));
}

// The flags are globals that outlive each harness, so the order of the rows matters: the third
// expects 0 where the second left 1, which shows that the call also clears a flag. With both
// switches given, the fourth row expects only the 12 flag to be set.
TEST(HarnessSwitches, CombinationFactorsAsStartUpSetsThem) {
  const struct {
    std::vector<std::string> words;
    int combo;
    int combo12;
  } cases[] = {
      {{}, 0, 0},
      {{"--switch", "/BVFactorCombo"}, 1, 0},
      {{"--switch", "/BVFactorCombo12"}, 0, 1},
      {{"--switch", "/BVFactorCombo", "--switch", "/BVFactorCombo12"}, 0, 1},
  };
  for (const auto& c : cases) {
    Harness harness("tool", "");
    ASSERT_TRUE(ParseWords(c.words, &harness));
    harness.ApplyCalculationSwitches();
    EXPECT_EQ(BvFactorComboFlag, c.combo) << c.words.size();
    EXPECT_EQ(BvFactorCombo12Flag, c.combo12) << c.words.size();
  }
}

}  // namespace
}  // namespace skx::harness
