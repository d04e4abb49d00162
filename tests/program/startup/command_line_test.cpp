/*
 * Checks how start-up reads its command line, forms the product version and the window title,
 * picks a program to edit the INI file, and applies processor affinity and priority. The version
 * text and instance flags are globals and the editor settings are environment variables, so the
 * tests set them before the call, then clear the flags and unset the variables.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/settings/settings.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "program/startup/command_line.h"
#include "program/startup/desktop_open.h"
#include "program/startup/main_title.h"
#include "program/startup/product_version.h"

namespace skx {
namespace {

// Digits are gathered up to the next switch and the blanks between them vanish, so "1 2" reads as
// "12". The default stands in only when the switch is absent: a bare "/priority" gives an empty
// text, not "2".
TEST(CommandLine, SwitchValuesSkipBlanksAndStopAtTheNextSwitch) {
  struct Case {
    const char* line;
    const char* name;
    const char* def;
    const char* value;
  } cases[] = {
      {"/affinity 3 /priority 5", "/affinity", "1", "3"},
      {"/affinity 3 /priority 5", "/priority", "2", "5"},
      {"/datadir:x /affinity 1 2", "/affinity", "1", "12"},
      {"/datadir:x", "/affinity", "1", "1"},
      {"/priority", "/priority", "2", ""},
      {"/Affinity 3", "/affinity", "1", "1"},  // switches are case-sensitive
  };
  for (const Case& c : cases) EXPECT_EQ(SwitchDigits(c.line, c.name, c.def), c.value) << c.line;
}

TEST(CommandLine, DataDirIsTheWordAfterTheSwitch) {
  EXPECT_EQ(DataDirWord("/standalone /datadir:events2022 /backup"), "events2022");
  EXPECT_EQ(DataDirWord("/datadir:data"), "data");
  EXPECT_EQ(DataDirWord("/standalone"), "");
  // The word is capped: 300 letters come back as 255.
  EXPECT_EQ(DataDirWord(("/datadir:" + std::string(300, 'd')).c_str()).size(), 255u);
  // "/BVFactorCombo12" holds "/BVFactorCombo" as plain text.
  EXPECT_TRUE(HasSwitch("x/BVFactorCombo12", "/BVFactorCombo"));
  EXPECT_FALSE(HasSwitch("/BACKUP", "/backup"));
}

TEST(CommandLine, ReadOnceIntoTheOptionsOfStartUp) {
  const ProgramOptions none = ParseCommandLine("");
  EXPECT_FALSE(none.backup || none.standAlone || none.goePercent || none.dataDirGiven);
  EXPECT_EQ(none.affinity, "1");
  EXPECT_EQ(none.priority, "2");

  const ProgramOptions all = ParseCommandLine(
      "/backup /standalone /GOEPercent /BVFactorCombo12 /affinity 3 /priority 4 /datadir:");
  EXPECT_EQ(all.commandLine,
            "/backup /standalone /GOEPercent /BVFactorCombo12 /affinity 3 /priority 4 /datadir:");
  EXPECT_TRUE(all.backup && all.standAlone && all.goePercent && all.bvFactorCombo12);
  EXPECT_TRUE(all.bvFactorCombo);  // start-up lets "/BVFactorCombo12" win
  // "/datadir:" with no word still names the data folder (an empty name).
  EXPECT_TRUE(all.dataDirGiven);
  EXPECT_EQ(all.dataDir, "");
  EXPECT_EQ(all.affinity, "3");
  EXPECT_EQ(all.priority, "4");
}

// Commas and points both part the version, and the parts kept are joined by points: "3,7,6,0"
// loses its "0" and "3.7" its "7". The result is capped too, so the 23 digits before the comma
// come back as 20.
TEST(ProductVersion, ShownWithoutItsLastPart) {
  EXPECT_EQ(ShortProductVersion("3,7,6,0"), "3.7.6");
  EXPECT_EQ(ShortProductVersion("3.7"), "3");
  EXPECT_EQ(ShortProductVersion("12345678901234567890123,0").size(), 20u);
  InitProductVersion();
  EXPECT_STREQ(ProductVersionText, SKX_EXPECTED_VERSION);

  store::CfgRecord cfg{};
  StampCfgVersion(&cfg);
  EXPECT_STREQ(cfg.CFG_CALVER, ProductVersionText);
  EXPECT_STREQ(cfg.CFG_RULSES, "2021-2022");
}

TEST(MainTitle, NamesVersionFolderEventAndInstance) {
  CopyText(ProductVersionText, "3.7.6");
  IsBackupInstance = 0;
  IsStandAlone = 0;
  EXPECT_EQ(MainTitleText("WC22", "data"), "QEVSkorix 3.7.6 - data - WC22");
  IsBackupInstance = 1;
  // An empty event name keeps its separator, which is why two blanks stand between the hyphens.
  EXPECT_EQ(MainTitleText("", "data"), "QEVSkorix 3.7.6 - data -  - Backup");
  IsBackupInstance = 0;
  IsStandAlone = 1;
  // A long folder name is cut so that the instance mark stays in sight.
  std::string title = MainTitleText("WC22", std::string(300, 'f').c_str());
  EXPECT_EQ(title.size(), 255u);
  EXPECT_EQ(title.substr(title.size() - 13), " - StandAlone");
  IsStandAlone = 0;
}

TEST(EditIniFile, EditorOfTheTerminalOrTheDesktopOpener) {
  setenv("VISUAL", "", 1);
  // An empty VISUAL counts as unset, so EDITOR is used. Its value is split at blanks into program
  // and arguments, while the file name, blank included, stays one argument.
  setenv("EDITOR", "vi -n", 1);
  EXPECT_EQ(EditorCommand("/w/My Ini.INI", true),
            (std::vector<std::string>{"vi", "-n", "/w/My Ini.INI"}));
  EXPECT_EQ(EditorCommand("/w/My Ini.INI", false),
            (std::vector<std::string>{"xdg-open", "/w/My Ini.INI"}));
  unsetenv("EDITOR");
  EXPECT_EQ(EditorCommand("a;b", true), (std::vector<std::string>{"xdg-open", "a;b"}));
}

// The environment holds the system's spelling: an editor in "/opt/é" is
// started there, one the program cannot name is not started at all.
TEST(EditIniFile, AnEditorInAFolderWithALetterBeyondAscii) {
  // The UTF-8 pair C3 A9 becomes the single byte E9 of Windows-1252, the form the file name
  // already has.
  setenv("VISUAL", "/opt/\xC3\xA9/vi -n", 1);
  setenv("EDITOR", "ed", 1);
  EXPECT_EQ(EditorCommand("/w\xE9/My.INI", true),
            (std::vector<std::string>{"/opt/\xE9/vi", "-n", "/w\xE9/My.INI"}));
  // A VISUAL that cannot be converted is passed over as a whole, and EDITOR is tried next.
  setenv("VISUAL", "/opt/\xC5\x82/vi", 1);  // "ł", no letter of Windows-1252
  EXPECT_EQ(EditorCommand("/w/My.INI", true), (std::vector<std::string>{"ed", "/w/My.INI"}));
  unsetenv("VISUAL");
  unsetenv("EDITOR");
}

}  // namespace
}  // namespace skx

#include "platform/os/process_priority.h"
#include "platform/uitest/driver.h"
#include "program/startup/affinity_priority.h"

namespace skx {
namespace {

TEST(AffinityAndPriority, SummaryAndTheBoxOfAMaskThatCannotBeSet) {
  ui::testing::UiDriver driver;
  // Counted before the first call narrows the process to one processor; the last check needs it to
  // see that -1 widened the mask again.
  const int processors = os::ProcessorCount();
  // The second number in the summaries comes from this variable, so 8 appears whatever the machine
  // has.
  setenv("NUMBER_OF_PROCESSORS", "8", 1);
  std::string note;
  EXPECT_EQ(ApplyAffinityAndPriority(ParseCommandLine("/datadir:x /affinity 1 /priority 4"), &note),
            "affinity mask (1,8), priority class (4)");
  EXPECT_EQ(note, "");

  // A mask with no bit set leaves no processor to run on, so a warning appears, yet the summary
  // still shows the requested 0.
  driver.ExpectBox("affinity mask not set (0,8)!", ui::kIdOk, "Warning");
  EXPECT_EQ(ApplyAffinityAndPriority(ParseCommandLine("/affinity 0 /priority 4"), &note),
            "affinity mask (0,8), priority class (4)");

  // -1 sets every bit: the process runs on every processor again.
  EXPECT_EQ(ApplyAffinityAndPriority(
                ParseCommandLine(std::string(kEveryProcessorAffinity) + " /priority 4"), &note),
            "affinity mask (-1,8), priority class (4)");
  EXPECT_GE(os::ProcessorCount(), processors);
  unsetenv("NUMBER_OF_PROCESSORS");
}

}  // namespace
}  // namespace skx
