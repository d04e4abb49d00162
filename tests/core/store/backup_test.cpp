// Backups: the first backup folder, the folder of the day, and the copies
// that are logged when they fail.
#include "core/store/backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data_folder_fixture.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"

namespace skx::store {
namespace {

namespace fs = std::filesystem;

// Each test starts with an ini file beside the data folder, CFG and the other tables open, and the
// temporary folder as the working directory. The backup code finds the ini through the global
// IniFilePath, so that is set before any call that reads a setting.
class BackupTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    ini_ = os::JoinPath(folder_.path(), "QEVSkorix.ini");
    CopyText(IniFilePath, ini_.c_str());
    std::ofstream(os::NativePath(ini_)) << "[General]\n";
    ASSERT_EQ(OpenCfgTable(), 0);
    ASSERT_EQ(OpenDatabase(), 0);
    oldCurrent_ = fs::current_path();
    // Relative names resolve inside the temporary folder from here on, so a stray file made from a
    // bad path lands where the tests can look for it.
    fs::current_path(folder_.Native());
  }
  // The working directory moves back out before the temporary folder goes away with the fixture.
  // The clock source may still point to a FixedClock local to a test that has ended, so it is
  // reset here.
  void TearDown() override {
    fs::current_path(oldCurrent_);
    os::SetClockSource(nullptr);
    DataFolderTest::TearDown();
  }

  std::string ini_;
  fs::path oldCurrent_;
};

TEST_F(BackupTest, FirstBackupSetsTheFolderAndCopiesTablesAndIni) {
  ASSERT_EQ(BackupDatabaseToFolder(), 0);
  EXPECT_EQ(os::IniReadString(ini_, "General", "BackupFolder", ""), "Backup");
  std::string target = os::JoinPath(folder_.path(), "Backup");
  EXPECT_TRUE(fs::exists(os::NativePath(os::JoinPath(target, "CFG.dbf"))));
  EXPECT_TRUE(fs::exists(os::NativePath(os::JoinPath(target, "POAC.cdx"))));
  EXPECT_TRUE(fs::exists(os::NativePath(os::JoinPath(target, "QEVSkorix.ini"))));
  // MVE and OOU have no files in a data folder: passed over without a word.
  EXPECT_EQ(LogCount("Error: Unable to copy "), 0);
  EXPECT_EQ(LogCount("Backup: "), 0);
}

TEST_F(BackupTest, ADrivePathIsLoggedOnceAndTheLocalFolderUsed) {
  EXPECT_TRUE(os::IniWriteString(ini_, "General", "BackupFolder", "D:\\Backups"));
  ASSERT_EQ(BackupDatabaseToFolder(), 0);
  ASSERT_EQ(BackupDatabaseToFolder(), 0);
  EXPECT_EQ(LogCount("General.BackupFolder D:\\Backups is a drive path, unusable on this system; "
                     "Backup is used"),
            1);
  EXPECT_TRUE(fs::exists(folder_.Native("Backup/CFG.dbf")));
  // Where a colon is an ordinary file name character, "D:\Backups" could be created as one oddly
  // named entry. The scan shows that no such entry appeared.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Native()))
    EXPECT_EQ(entry.path().filename().string().find(':'), std::string::npos) << entry.path();
}

TEST_F(BackupTest, ExistingFolderIsOverwrittenWithoutMessage) {
  std::string target = os::JoinPath(folder_.path(), "saved");
  fs::create_directories(os::NativePath(target));
  // The planted file holds 8 bytes, so a size equal to that of the live EVT.dbf proves it was
  // replaced.
  std::ofstream(os::NativePath(os::JoinPath(target, "EVT.dbf"))) << "old copy";
  ASSERT_EQ(BackupDatabase(target.c_str()), 0);
  EXPECT_EQ(fs::file_size(os::NativePath(os::JoinPath(target, "EVT.dbf"))),
            fs::file_size(Native("EVT.dbf")));
  EXPECT_EQ(LogCount("Backup: "), 0);
}

TEST_F(BackupTest, AutomaticBackupGoesIntoTheFolderOfTheDay) {
  os::LocalTime day;
  day.year = 2027;
  day.month = 3;
  day.day = 1;
  os::FixedClock clock(day);
  os::SetClockSource(&clock);
  std::string backups = os::JoinPath(folder_.path(), "backups");
  EXPECT_TRUE(os::IniWriteString(ini_, "General", "BackupFolder", backups));

  // Switched off, the call still returns 0 and does not even create the backup folder.
  EXPECT_TRUE(os::IniWriteString(ini_, "General", "AutomaticBackup", "0"));
  ASSERT_EQ(RunAutomaticBackup(DataFolder), 0);
  EXPECT_FALSE(fs::exists(os::NativePath(backups)));

  EXPECT_TRUE(os::IniWriteString(ini_, "General", "AutomaticBackup", "1"));
  ASSERT_EQ(RunAutomaticBackup(DataFolder), 0);
  // The folder name joins the date as yyyymmdd with the last part of the data path: 1 March 2027
  // and "data" give 20270301_data.
  EXPECT_TRUE(fs::exists(os::NativePath(os::JoinPath(backups, "20270301_data/PRF.dbf"))));
}

}  // namespace
}  // namespace skx::store
