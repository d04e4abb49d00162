// Backup Database and the automatic backup at the end, in the running
// program driven by ui-tool, in a working folder named with "é": the tables
// go where [General] BackupFolder says, whole, or the operator is told once
// why no backup was made.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

// The table files (DBF, CDX) of a folder by name, with their bytes.
std::map<std::string, std::string> TableFiles(const std::string& folder) {
  std::map<std::string, std::string> tables;
  for (auto& [name, bytes] : skx::support::FolderContents(folder)) {
    const std::string extension = name.size() > 4 ? name.substr(name.size() - 4) : "";
    if (name.find('/') == std::string::npos && (extension == ".dbf" || extension == ".cdx"))
      tables[name] = bytes;
  }
  return tables;
}

std::vector<std::string> Names(const std::map<std::string, std::string>& contents) {
  std::vector<std::string> names;
  for (const auto& entry : contents) names.push_back(entry.first);
  return names;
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
// why, naming the key, the end of the program logs it once, and no copy is
// tried file by file.
TEST_F(BackupCommand, AFolderThatCannotBeWrittenIsToldOnceByItsKey) {
  skx::support::WriteFileBytes(Program(work_) + "/plain", "a file\n");
  const std::string key = "[General] BackupFolder in " + Program(work_) + "/QEVSkorix.INI: ";
  const std::string tooLong = Program(work_) + "/" + std::string(300, 'x');
  const struct {
    const char* what;
    std::string folder;  // program text
    std::string why;     // how the box and the log begin to say why, after the key
  } cases[] = {
      {"a regular file", Program(work_ + "/plain"), Program(work_ + "/plain") + " is not a folder"},
      {"a folder that cannot be made", "/proc/w\xE9", "the folder /proc/w\xE9 cannot be made: "},
      {"a folder nothing can be written in", "/proc/self",
       "CFG.dbf cannot be copied to /proc/self: "},
      {"a name of 300 letters", tooLong, "the folder " + tooLong + " cannot be made: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(work_ + "/Logs");
    WriteIni("BackupFolder=" + c.folder + "\r\nAutomaticBackup=1\r\n");
    const skx::support::CommandOutput run = BackUp("box \"[General] BackupFolder in\" OK\n");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string log = Log();
    EXPECT_EQ(Count(log, "The backup is not made: "), 1) << log;
    EXPECT_EQ(Count(log, "The automatic backup is not made: "), 1) << log;
    EXPECT_NE(log.find("The backup is not made: " + key + c.why), std::string::npos) << log;
    EXPECT_NE(log.find("The automatic backup is not made: " + key), std::string::npos) << log;
    EXPECT_EQ(Count(log, "Unable to copy"), 0) << log;
  }
}

// A long folder name is used whole; an empty line counts as not set and
// stays as it is. The backup holds every table file of the data folder,
// byte for byte, and says nothing of the tables no data folder holds.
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
    fs::remove_all(work_ + "/Logs");
    WriteIni(c.line);
    const std::string ini = skx::support::ReadFileBytes(Program(work_) + "/QEVSkorix.INI");
    const skx::support::CommandOutput run = BackUp("");
    EXPECT_EQ(run.status, 0) << run.out;
    // Every table file of the data folder as it is, and the INI file with the
    // user's lines.
    const std::map<std::string, std::string> tables = TableFiles(Program(work_) + "/data");
    ASSERT_TRUE(tables.count("PTTM.dbf")) << run.out;
    const std::map<std::string, std::string> copies = TableFiles(Program(c.folder));
    EXPECT_EQ(Names(copies), Names(tables)) << Log();
    for (const auto& [name, bytes] : copies)
      EXPECT_TRUE(tables.count(name) && tables.at(name) == bytes) << name << " differs";
    EXPECT_EQ(
        skx::support::ReadFileBytes(Program(c.folder) + "/QEVSkorix.ini").substr(0, ini.size()),
        ini);
    EXPECT_EQ(Count(Log(), "Unable to copy"), 0) << Log();
    EXPECT_EQ(skx::support::ReadFileBytes(Program(work_) + "/QEVSkorix.INI").substr(0, ini.size()),
              ini);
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

// The data folder itself, however the key reaches it, is no backup: the
// command says so naming the key, and nothing is copied there.
TEST_F(BackupCommand, TheDataFolderItselfIsRefused) {
  fs::create_directory_symlink(work_ + "/data", work_ + "/l\xC3\xA9");
  const std::string key = "[General] BackupFolder in " + Program(work_) + "/QEVSkorix.INI: ";
  for (const std::string& folder :
       {std::string("data"), std::string("data/"), std::string("./data"), Program(work_) + "/data",
        Program(work_) + "/l\xE9"}) {
    SCOPED_TRACE(folder);
    fs::remove_all(work_ + "/Logs");
    WriteIni("BackupFolder=" + folder + "\r\n");
    const skx::support::CommandOutput run = BackUp("box \"is the data folder itself\" OK\n");
    EXPECT_EQ(run.status, 0) << run.out;
    // Nothing was copied there, the INI file with the rest.
    EXPECT_FALSE(fs::exists(work_ + "/data/QEVSkorix.ini"));
    const std::string log = Log();
    EXPECT_NE(log.find("The backup is not made: " + key), std::string::npos) << log;
    EXPECT_NE(log.find(" is the data folder itself"), std::string::npos) << log;
  }
}

}  // namespace
