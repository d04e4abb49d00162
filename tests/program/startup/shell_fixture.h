// The main window of the program in a working folder of its own: INI file,
// data folder with every table open, log folder. The stand-ins' calls start
// empty, so a test sees exactly what its command reached.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "core/store/sync_link.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"
#include "platform/uitest/driver.h"
#include "program/standins/standin_calls.h"
#include "program/startup/main_window.h"
#include "support/temp_folder.h"

namespace skx {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CopyText(WorkingFolder, folder_.path().c_str());
    CopyText(DataFolder, os::JoinPath(folder_.path(), "data").c_str());
    CopyText(LogsFolder, os::JoinPath(folder_.path(), "Logs").c_str());
    CopyText(IniFilePath, os::JoinPath(folder_.path(), "QEVSkorix.INI").c_str());
    std::filesystem::create_directories(os::NativePath(DataFolder));
    std::filesystem::create_directories(os::NativePath(LogsFolder));
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    ASSERT_EQ(CreateMainWindow(false, "QEVSkorix"), 1);
    PruneMainMenu();
    if (OpenTables()) {
      ASSERT_EQ(store::OpenCfgTable(), 0);
      ASSERT_EQ(store::OpenDatabase(), 0);
    }
    standins::TakeStandInCalls();
    store::TakeQueuedSyncTexts();
  }
  void TearDown() override {
    store::CloseDatabase();
    store::CloseCfgTable();
  }

  virtual bool OpenTables() const { return false; }

  std::vector<std::string> Taken() { return standins::TakeStandInCalls(); }

  support::TempFolder folder_;
  ui::testing::UiDriver driver_;
};

}  // namespace skx
