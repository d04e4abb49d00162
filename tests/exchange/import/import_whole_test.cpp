// An import stopped half way (killed before each of its table writes in
// turn) or refused room on a full disk leaves the data folder as it was
// before it or with all of it, never a part; a failed import says why.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/store/undo_copies.h"
#include "import_test_folder.h"
#include "platform/os/file.h"
#include "platform/os/paths.h"
#include "platform/xbase/cdx_table_check.h"
#include "platform/xbase/io_count.h"
#include "support/run_command.h"

namespace skx::exchange {
namespace {

namespace fs = std::filesystem;

// Every table file of the folder with its rows, the update date left out.
using FolderRows = std::map<std::string, std::string>;

FolderRows ReadRows(const std::string& folder) {
  FolderRows rows;
  for (const auto& entry : fs::directory_iterator(os::NativePath(folder))) {
    if (entry.path().extension() != ".dbf") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() > 4) bytes.replace(1, 3, "...");
    rows[entry.path().filename().string()] = bytes;
  }
  return rows;
}

// The tables that differ.
std::string Differences(const FolderRows& a, const FolderRows& b) {
  std::string names;
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    if (other == b.end() || other->second != bytes) names += " " + name;
  }
  return names;
}

class ImportWhole : public ImportFolderTest {
 protected:
  void Close() {
    store::CloseDatabase();
    store::CloseCfgTable();
  }
  void Open() {
    ASSERT_EQ(store::OpenCfgTable(), 0);
    ASSERT_EQ(store::OpenDatabase(), 0);
  }
  void Restore(const std::string& from) {
    fs::remove_all(os::NativePath(data_));
    fs::copy(os::NativePath(from), os::NativePath(data_));
  }
  void ExpectSoundIndexes() {
    for (const auto& entry : fs::directory_iterator(os::NativePath(data_))) {
      if (entry.path().extension() != ".dbf") continue;
      for (const std::string& e :
           xbase::CdxCheckTable(os::ProgramPath(entry.path().string())).errors)
        ADD_FAILURE() << entry.path().filename() << ": " << e;
    }
  }
  // Imports event.xml in a child killed before its n-th table write from
  // the start of the import (0: never); true when it ran to its end.
  bool ImportInChild(uint64_t kill_before) {
    const pid_t child = fork();
    if (child == 0) {
      if (store::OpenCfgTable() != 0 || store::OpenDatabase() != 0) _exit(3);
      xbase::KillBeforeKitWrite(kill_before);
      _exit(Import(ImportFixture("event.xml")) == ImportOutcome::kImported ? 0 : 4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) ? WEXITSTATUS(status) == 0 : WTERMSIG(status) == SIGKILL)
        << status;
    return WIFEXITED(status);
  }
};

TEST_F(ImportWhole, AKilledImportIsTakenBackWholeByTheNextOpen) {
  Close();
  const std::string pristine = folder_.File("pristine");
  fs::copy(os::NativePath(data_), os::NativePath(pristine));
  const FolderRows before = ReadRows(data_);
  ASSERT_TRUE(ImportInChild(0));
  const FolderRows after = ReadRows(data_);
  ASSERT_FALSE(Differences(before, after).empty());

  int taken_back = 0, kept = 0;
  for (uint64_t point = 1;; point += 17) {
    SCOPED_TRACE("killed before write " + std::to_string(point));
    ASSERT_LT(point, 5000u) << "the import never finished";
    Restore(pristine);
    const bool finished = ImportInChild(point);
    log_.clear();
    Open();
    Close();
    const FolderRows now = ReadRows(data_);
    if (Differences(now, before).empty()) {
      ++taken_back;
      EXPECT_NE(log_.find("Undo: the import that was stopped half way was taken back"),
                std::string::npos);
    } else {
      ++kept;
      EXPECT_EQ(Differences(now, after), "") << "part of the import is left";
    }
    ExpectSoundIndexes();
    if (finished || HasFailure()) break;
  }
  EXPECT_GT(taken_back, 5);
  EXPECT_GE(kept, 1);
  Open();
}

// The working and data folders' names hold a letter beyond ASCII, as a
// French user's home folder does: the import starts, and the next start on
// the folder takes back one stopped half way.
TEST_F(ImportWhole, AKilledImportInAnAccentedFolderIsTakenBackByTheNextStart) {
  Close();
  const std::string work = folder_.Native("w\xE9");  // the file system's spelling
  fs::create_directory(work);
  fs::copy(os::NativePath(data_), work + "/data");
  data_ = folder_.File("w\xE9/data");
  CopyText(WorkingFolder, folder_.File("w\xE9").c_str());
  CopyText(DataFolder, data_.c_str());
  const FolderRows before = ReadRows(data_);
  ASSERT_FALSE(ImportInChild(18));
  ASSERT_TRUE(fs::exists(work + "/TableUndo.list"));
  // The next start: a tool run on the folder, as its user runs it.
  const support::CommandOutput next =
      support::RunCommand(support::ShellPath(support::ToolPath("exchange-tool")) + " --workdir " +
                          support::ShellQuoted(work) + " data export nations nations.xml 2>&1");
  EXPECT_EQ(next.status, 0) << next.out;
  EXPECT_EQ(Differences(ReadRows(data_), before), "");
  std::string logged;  // the program's daily log in the working folder
  for (const auto& entry : fs::directory_iterator(work + "/Logs")) {
    std::ifstream in(entry.path(), std::ios::binary);
    logged += std::string((std::istreambuf_iterator<char>(in)), {});
  }
  EXPECT_NE(logged.find("Undo: the import that was stopped half way was taken back"),
            std::string::npos)
      << logged;
  EXPECT_FALSE(fs::exists(work + "/TableUndo.list"));
  Open();
}

TEST_F(ImportWhole, AFullDiskTakesTheImportBackAndSaysWhy) {
  Close();
  const std::string pristine = folder_.File("pristine");
  fs::copy(os::NativePath(data_), os::NativePath(pristine));
  const FolderRows before = ReadRows(data_);
  Open();
  ASSERT_EQ(Import(ImportFixture("event.xml")), ImportOutcome::kImported);
  Close();
  const FolderRows after = ReadRows(data_);

  int failed = 0;
  for (long long room = 0; room < 600000; room = room * 2 + 1000) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    Restore(pristine);
    Open();
    boxes_.clear();
    os::LimitFreeSpace(room);
    const ImportOutcome outcome = Import(ImportFixture("event.xml"));
    os::LimitFreeSpace(-1);
    Close();
    if (outcome == ImportOutcome::kImported) {
      EXPECT_EQ(Differences(ReadRows(data_), after), "");
      for (const std::string& box : boxes_) EXPECT_EQ(box.find("could not"), std::string::npos);
      Open();
      break;
    }
    ++failed;
    EXPECT_EQ(outcome, ImportOutcome::kFailed);
    EXPECT_EQ(Differences(ReadRows(data_), before), "") << "part of the import is left" << log_;
    ASSERT_FALSE(boxes_.empty());
    EXPECT_NE(boxes_.back().find("No space left on device"), std::string::npos) << boxes_.back();
    EXPECT_FALSE(fs::exists(folder_.Native("TableUndo.list")));
    ExpectSoundIndexes();
    Open();
    Close();
  }
  EXPECT_GT(failed, 3);
}

}  // namespace
}  // namespace skx::exchange
