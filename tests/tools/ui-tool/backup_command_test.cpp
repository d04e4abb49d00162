// Backup Database and the automatic backup at the end, in the running
// program driven by ui-tool, in a working folder named with "é": the tables
// go where [General] BackupFolder says, whole, or the operator is told once
// why no backup was made.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/os/paths.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellQuoted;

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class BackupCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(work_);
    ASSERT_EQ(skx::support::RunDataFolderTool(Program(work_), "create data").status, 0);
  }

  // The INI file of the working folder: [General] with these lines (program
  // text, as the user's editor wrote it in Windows-1252).
  void WriteIni(const std::string& lines) {
    skx::support::WriteFileBytes(Program(work_) + "/QEVSkorix.INI", "[General]\r\n" + lines);
  }

  // The program's spelling of a native path.
  static std::string Program(const std::string& native) {
    const auto path = skx::os::ProgramPathOf(native);
    EXPECT_TRUE(path.has_value()) << native;
    return path.value_or("");
  }

  // Plays the script on the program in the working folder; what ui-tool
  // says goes with its output.
  skx::support::CommandOutput Play(const std::string& script) {
    folder_.Write("play.script", script);
    return skx::support::RunCommand(skx::support::ShellPath(skx::support::ToolPath("ui-tool")) +
                                    " --workdir " + ShellQuoted(work_) +
                                    " --switch /datadir:data --switch '/priority 4' " +
                                    skx::support::ShellPath(folder_.File("play.script")) + " 2>&1");
  }

  // Backup Database from the main window, then what the backup shows (a
  // box, a log line); then the program ends.
  skx::support::CommandOutput BackUp(const std::string& afterwards) {
    return Play("box \"List of elements empty!\" OK\nmenu 40130\n" + afterwards);
  }

  // The program's daily logs.
  std::string Log() const {
    std::string text;
    for (const fs::directory_entry& file : fs::directory_iterator(work_ + "/Logs"))
      text += skx::support::ReadFileBytes(Program(file.path().string()));
    return text;
  }

  skx::support::TempFolder folder_;
  const std::string work_ = folder_.Native("w\xE9");  // the file system's spelling
};

// A folder that cannot take the tables: the command shows one box saying
// why, the end of the program logs it once, and no copy is tried file by
// file.
TEST_F(BackupCommand, AFolderThatCannotBeWrittenIsToldOnce) {
  skx::support::WriteFileBytes(Program(work_) + "/plain", "a file\n");
  const struct {
    const char* what;
    std::string folder;  // program text
    std::string why;     // how the box and the log begin to say why
    const char* box;     // a part of the box's text
  } cases[] = {
      {"a regular file", Program(work_ + "/plain"), Program(work_ + "/plain") + " is not a folder",
       "is not a folder"},
      {"a folder that cannot be made", "/proc/w\xE9",
       "the folder /proc/w\xE9 cannot be made: ", "cannot be made"},
      {"a folder nothing can be written in", "/proc/self",
       "CFG.dbf cannot be copied to /proc/self: ", "cannot be copied to /proc/self"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(work_ + "/Logs");
    WriteIni("BackupFolder=" + c.folder + "\r\nAutomaticBackup=1\r\n");
    const skx::support::CommandOutput run = BackUp(std::string("box \"") + c.box + "\" OK\n");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string log = Log();
    EXPECT_EQ(Count(log, "The backup is not made: "), 1) << log;
    EXPECT_EQ(Count(log, "The automatic backup is not made: "), 1) << log;
    EXPECT_NE(log.find("The backup is not made: " + c.why), std::string::npos) << log;
    EXPECT_EQ(Count(log, "Unable to copy"), 0) << log;
  }
}

// A long folder name is used whole; an empty line counts as not set and
// stays as it is.
TEST_F(BackupCommand, TheFolderIsTheOneTheKeyNames) {
  std::string longFolder = Program(work_) + "/copies \xE9t\xE9 ";
  longFolder.append(210 - longFolder.size(), 'x');
  ASSERT_EQ(longFolder.size(), 210u);
  const struct {
    const char* what;
    std::string line;
    std::string folder;  // native
  } cases[] = {
      {"210 letters", "BackupFolder=" + longFolder + "\r\n", skx::os::NativePath(longFolder)},
      {"empty", "BackupFolder=\r\n", work_ + "/Backup"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteIni(c.line);
    // The tables and OOU, which no data folder has, once they are done.
    const skx::support::CommandOutput run = BackUp("expect-log \"Unable to copy OOU.cdx\"\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(fs::exists(c.folder + "/CFG.dbf")) << run.out << Log();
    EXPECT_TRUE(fs::exists(c.folder + "/POAC.cdx"));
    EXPECT_TRUE(fs::exists(c.folder + "/QEVSkorix.ini"));
    EXPECT_EQ(skx::support::ReadFileBytes(Program(work_) + "/QEVSkorix.INI")
                  .substr(0, c.line.size() + 11),
              "[General]\r\n" + c.line);
    // No table or INI file went into the working folder itself, where only
    // the output queue's own table lives.
    for (const fs::directory_entry& entry : fs::directory_iterator(work_)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("OQU.", 0) == 0) continue;
      for (const char* copy : {".dbf", ".cdx", "QEVSkorix.ini"})
        EXPECT_EQ(name.find(copy), std::string::npos) << name;
    }
    fs::remove_all(c.folder);
  }
}

}  // namespace
