// The folder a file dialog opens at, remembered per purpose in the user's
// settings store, in the running program driven by ui-tool in a working
// folder named with "é": the remembered folder is used whole, however long.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/os/paths.h"
#include "platform/os/settings_store.h"
#include "support/data_folder_tool.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

TEST(RememberedDialogFolder, IsWhereTheChooserOpensWhateverItsLength) {
  const skx::support::TempFolder folder;
  const std::string work = folder.File("w\xE9");  // program text
  fs::create_directory(skx::os::NativePath(work));
  ASSERT_EQ(skx::support::RunDataFolderTool(work, "create data").status, 0);
  // 300 letters in folders of 150, the first 255 of them naming another
  // folder that is there too.
  std::string remembered = work + "/imports \xE9t\xE9 ";
  remembered.append(150 - remembered.size(), 'x');
  const std::string cut = remembered + "/" + std::string(255 - remembered.size() - 1, 'y');
  remembered += "/" + std::string(149, 'y');
  ASSERT_EQ(remembered.size(), 300u);
  fs::create_directories(skx::os::NativePath(remembered));
  fs::create_directories(skx::os::NativePath(cut));
  const std::string config = folder.File("config");
  ASSERT_TRUE(skx::os::SettingsStore(skx::os::NativePath(config + "/QEVSkorix/settings.txt"))
                  .WriteString("Software\\QEVSkorix\\CommDlgPath", "XMLImport", remembered));
  folder.Write("play.script",
               "box \"List of elements empty!\" OK\n"
               "command 40311\n"  // CRS Data > X01 import
               "file cancel\n"
               "expect-chooser-folder \"" +
                   skx::os::NativePath(remembered) + "\"\n");
  const skx::support::CommandOutput run = skx::support::RunCommand(
      "XDG_CONFIG_HOME=" + ShellPath(config) + " " +
      skx::support::ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " + ShellPath(work) +
      " --switch /datadir:data " + ShellPath(folder.File("play.script")) + " 2>&1");
  EXPECT_EQ(run.status, 0) << run.out;
}

}  // namespace
