// INI keys that name a folder the program cannot use (letters its texts
// lack), in the running program driven by ui-tool: the user's line stays as
// written, nothing goes to another place, and the box and the log say why,
// naming the key.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

class UnusableIniPath : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(skx::support::RunDataFolderTool(folder_.path(), "create data").status, 0);
  }

  // Plays the script on the program in the working folder; what ui-tool says
  // goes with its output.
  skx::support::CommandOutput Play(const std::string& script) {
    folder_.Write("play.script", script);
    return skx::support::RunCommand(ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " +
                                    ShellPath(folder_.path()) +
                                    " --switch /datadir:data --switch '/priority 4' " +
                                    ShellPath(folder_.File("play.script")) + " 2>&1");
  }

  // The program's daily logs.
  std::string Log() const {
    std::string text;
    for (const fs::directory_entry& file : fs::directory_iterator(folder_.Native("Logs")))
      text += skx::support::ReadFileBytes(skx::os::ProgramPath(file.path().string()));
    return text;
  }

  skx::support::TempFolder folder_;
};

// The folder is there, but its name holds "\u0142": the backup command and
// the automatic backup at the end make no backup, and the line stays.
TEST_F(UnusableIniPath, TheBackupFolderIsKeptAndNoBackupIsMade) {
  // The user's file is UTF-8, naming the folder as the file system does.
  const std::string wanted = folder_.Native() + "/w\xC5\x82";
  fs::create_directory(wanted);
  const std::string ini =
      "[General]\r\nBackupFolder=" + wanted + "\r\nAutomaticBackup=1\r\n; kept as it is\r\n";
  folder_.Write("QEVSkorix.INI", ini);
  // The log is program text.
  const std::string refusal = "[General] BackupFolder in " + folder_.File("QEVSkorix.INI") +
                              ": the name \"" + folder_.File("w<U+0142>") + "\" cannot be used";
  const skx::support::CommandOutput run = Play(
      "box \"List of elements empty!\" OK\n"
      "menu 40130\n"
      "box \"BackupFolder\" OK\n"
      "expect-log \"The backup is not made: [General] BackupFolder in\"\n");
  EXPECT_EQ(run.status, 0) << run.out;
  // The program adds sections of its own behind the user's lines.
  EXPECT_EQ(folder_.Read("QEVSkorix.INI").substr(0, ini.size()), ini);
  EXPECT_FALSE(fs::exists(folder_.Native("Backup")));
  EXPECT_TRUE(fs::is_empty(wanted));
  const std::string log = Log();
  for (const char* what : {"The backup is not made: ", "The automatic backup is not made: "})
    EXPECT_NE(log.find(what + refusal), std::string::npos) << what << log;
}

// The session manager's pages show such a folder empty and say why; their
// OK keeps the lines. The TV feed writes nothing in place of its folders.
TEST_F(UnusableIniPath, FeedFoldersAreKeptAndNothingIsWrittenElsewhere) {
  ASSERT_EQ(skx::support::LoadTableFiles(folder_.path(),
                                         skx::support::FixturePath("scenarios/scored-team")),
            std::vector<std::string>{});
  ASSERT_TRUE(skx::support::LoadTableRows(
      folder_.path(), "OOU",
      skx::support::ReadFileBytes(skx::support::FixturePath("output_list/OOU.tsv"))));
  std::string ini = "[Messages]\n";
  for (const char* key : {"OdfFilePath", "PdfFilePath", "OBSFilePath", "OBSBackupFilePath"}) {
    const std::string folder = folder_.Native() + "/" + key + "\xC5\x82";
    fs::create_directory(folder);
    ini += std::string(key) + "=" + folder + "\n";
  }
  folder_.Write("QEVSkorix.INI", ini);
  const std::string open =
      "window OOU_LIST\n"
      "press Options\n"
      "box \"OdfFilePath\" OK\n"
      "window SESSION_MANAGER\n";
  const skx::support::CommandOutput run = Play(
      "command 40343\n"
      "select 1092 0\n"
      "select 1093 1\n"
      "select 1094 0\n"
      "press 1\n"
      "command 40344\n" +
      open +
      "window SMNG_ODF\n"
      "expect-text 9193 \"\"\n"
      "window SESSION_MANAGER\n"
      "press OK\n" +
      open +
      "select 9177 1\n"
      "box \"PdfFilePath\" OK\n"
      "press OK\n" +
      open +
      "select 9177 2\n"
      "box \"OBSFilePath\" OK\n"
      "box \"OBSBackupFilePath\" OK\n"
      "window SMNG_TV\n"
      "expect-text 9180 \"\"\n"
      "replace 9182 \"Evening Session\"\n"
      "window SESSION_MANAGER\n"
      "press OK\n"
      "box \"OBSBackupFilePath\" OK\n"
      "window OOU_LIST\n"
      "select 9122 0\n"
      "press Distribute\n"
      "box \"OBSFilePath\" OK\n"
      "press Close\n");
  EXPECT_EQ(run.status, 0) << run.out;
  const std::string after = folder_.Read("QEVSkorix.INI");
  EXPECT_EQ(after.substr(0, ini.size()), ini);
  EXPECT_NE(after.find("SessionName=Evening Session\n"), std::string::npos) << after;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder_.Native())) {
    const std::string name = file.path().filename().string();
    EXPECT_EQ(name.find(".tvd"), std::string::npos) << file.path();
  }
}

}  // namespace
