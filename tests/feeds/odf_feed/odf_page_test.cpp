// The "ODF" page of the session manager in the running program, driven by
// ui-tool: the settings it shows come from the INI file, and what OK stores
// is there afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

// Prepares a data folder in a temporary place, lets ui-tool run a script on the settings page, and
// then checks the INI file and the two pictures the script leaves.
TEST(OdfWriterPage, ShowsStoresAndShowsAgainItsThreeSettings) {
  skx::support::TempFolder folder;
  const std::string work = folder.path();
  ASSERT_EQ(skx::support::RunDataFolderTool(work, "create data").status, 0);
  ASSERT_EQ(skx::support::LoadTableFiles(work, skx::support::FixturePath("scenarios/scored-team")),
            std::vector<std::string>{});
  ASSERT_TRUE(skx::support::LoadTableRows(
      work, "OOU", skx::support::ReadFileBytes(skx::support::FixturePath("output_list/OOU.tsv"))));
  // Only the folder is preset, so FeedFlag, LogicalDateHour and the ODFMessages section found
  // later must have been stored by the page.
  folder.Write("QEVSkorix.INI", "[Messages]\nOdfFilePath=odf\n");
  // HOME and XDG_CONFIG_HOME point into the temporary folder to keep the user's own settings out
  // of the run. Error output is merged into the text shown on failure.
  const skx::support::CommandOutput run = skx::support::RunCommand(
      "HOME=" + ShellPath(work) + " XDG_CONFIG_HOME=" + ShellPath(work + "/config") + " " +
      ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " + ShellPath(work) +
      " --switch /datadir:data " +
      ShellPath(skx::support::SourcePath("tests/feeds/odf_feed/scripts/odf_page.script")) +
      " 2>&1");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(fs::exists(folder.Native("odf_page_changed.png")));
  EXPECT_TRUE(fs::exists(folder.Native("odf_page_reopened.png")));

  const std::string ini = folder.Read("QEVSkorix.INI");
  // The line end belongs to each match, so LogicalDateHour=40 would not pass for 4.
  for (const char* key : {"OdfFilePath=odf messages\n", "FeedFlag=T\n", "LogicalDateHour=4\n"})
    EXPECT_NE(ini.find(key), std::string::npos) << key << ini;
  EXPECT_NE(ini.find("[ODFMessages]"), std::string::npos) << ini;
}

}  // namespace
