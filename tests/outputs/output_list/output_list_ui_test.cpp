// The feeds' desk in the running program, driven by ui-tool: what the
// scripted Distribute, Show and TV page leave in the TV folders and the INI
// file, checked against the TV schema.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/process_watch.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

std::vector<std::string> Files(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(skx::os::NativePath(folder)))
    names.push_back(skx::os::ProgramPath(entry.path().filename().string()));
  std::sort(names.begin(), names.end());
  return names;
}

TEST(OutputListProgram, DistributedAndShownTvFilesAndTheTvPage) {
  skx::support::TempFolder folder;
  const std::string work = folder.path();
  ASSERT_EQ(skx::support::RunDataFolderTool(work, "create data").status, 0);
  ASSERT_EQ(skx::support::LoadTableFiles(work, skx::support::FixturePath("scenarios/scored-team")),
            std::vector<std::string>{});
  ASSERT_TRUE(skx::support::LoadTableRows(
      work, "OOU", skx::support::ReadFileBytes(skx::support::FixturePath("output_list/OOU.tsv"))));
  for (const char* sub : {"tv1", "tv2", "bin"}) fs::create_directory(folder.Native(sub));
  folder.Write("QEVSkorix.INI", "[Messages]\nOBSFilePath=" + folder.File("tv1") +
                                    "\nOBSBackupFilePath=" + folder.File("tv2") +
                                    "\n[OBSMessages]\nSessionName=Team Event\nSessionNumber=2\n"
                                    "SessionDate=7.2.2022\n");
  // The desktop's opener records what Show opens.
  folder.Write("bin/xdg-open",
               "#!/bin/sh\nprintf '%s' \"$1\" > " + ShellPath(folder.File("opened")) + "\n");
  chmod(folder.Native("bin/xdg-open").c_str(), 0755);
  const skx::support::CommandOutput run =
      skx::support::RunCommand("PATH=" + ShellPath(folder.File("bin")) + ":\"$PATH\" " +
                               ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " +
                               ShellPath(work) + " --switch /datadir:data --switch '/priority 4' " +
                               ShellPath(skx::support::SourcePath(
                                   "tests/outputs/output_list/scripts/output_list_tv.script")) +
                               " 2>&1");
  ASSERT_EQ(run.status, 0) << run.out;

  // Distribute of FSUNI wrote the session configuration and the unit into
  // both folders (the page's OK wrote a new configuration); Show wrote the
  // competitors' copy into the first folder and opened it.
  const std::vector<std::string> first = Files(folder.File("tv1"));
  ASSERT_EQ(first.size(), 3u);
  const std::string config = first[0], unit = first[2], shown = first[1];
  EXPECT_NE(config.find("_FSCFG.tvd"), std::string::npos) << config;
  EXPECT_NE(shown.find("_FSCMP.xml"), std::string::npos) << shown;
  EXPECT_NE(unit.find("_FSUNI.tvd"), std::string::npos) << unit;
  EXPECT_EQ(Files(folder.File("tv2")), (std::vector<std::string>{config, unit}));
  for (const std::string& file : {config, unit}) {
    for (const char* sub : {"tv1/", "tv2/"}) {
      const skx::support::CommandOutput lint = skx::support::RunCommand(
          "xmllint --noout --schema " + ShellPath(skx::support::FixturePath("schemas/tv.xsd")) +
          " " + ShellPath(folder.File(sub + file)) + " 2>&1");
      EXPECT_EQ(lint.status, 0) << lint.out;
    }
  }
  const std::string configuration = folder.Read("tv1/" + config);
  EXPECT_NE(configuration.find("SessionName=\"Evening Session\""), std::string::npos);
  EXPECT_NE(configuration.find("SessionDate=\"08/02/2022\""), std::string::npos);
  ASSERT_TRUE(skx::support::WaitUntilNoneRuns(folder.File("bin/xdg-open")));
  // The opener was handed the file's native name.
  EXPECT_EQ(folder.Read("opened"), folder.Native("tv1/" + shown));

  const std::string ini = folder.Read("QEVSkorix.INI");
  for (const std::string& key :
       {"OBSFilePath=" + folder.File("tv1"), "OBSBackupFilePath=" + folder.File("tv2"),
        std::string("SessionName=Evening Session"), std::string("SessionNumber=2"),
        std::string("SessionDate=8.2.2022")})
    EXPECT_NE(ini.find(key + "\n"), std::string::npos) << key;
}

}  // namespace
