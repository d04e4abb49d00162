// A scenario data folder of tests/fixtures/scenarios, built once per test
// program with datafolder-tool (create, then one load per table) and copied
// into a fresh working folder for each test, whose tables are then open as
// the program has them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/log/log_hooks.h"
#include "core/settings/settings.h"
#include "core/store/database_hooks.h"
#include "core/store/database_open.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/temp_folder.h"

namespace skx::testing {

// The folder "data" of the scenario, built on first use and kept for the
// rest of the test program.
inline const std::string& ScenarioTemplate(const std::string& scenario) {
  static std::map<std::string, std::unique_ptr<support::TempFolder>> built;
  static std::map<std::string, std::string> folders;
  auto found = folders.find(scenario);
  if (found != folders.end()) return found->second;
  auto folder = std::make_unique<support::TempFolder>();
  EXPECT_EQ(support::RunDataFolderTool(folder->path(), "create data").status, 0) << scenario;
  EXPECT_EQ(support::LoadTableFiles(folder->path(), support::FixturePath("scenarios/" + scenario)),
            std::vector<std::string>{})
      << scenario;
  const std::string data = os::JoinPath(folder->path(), "data");
  built[scenario] = std::move(folder);
  return folders[scenario] = data;
}

// Each test works in a copy of the scenario, with DataFolder and
// WorkingFolder pointing into it and every table open; the log's boxes and
// lines are collected.
class ScenarioTest : public ::testing::Test {
 protected:
  explicit ScenarioTest(std::string scenario) : scenario_(std::move(scenario)) {}

  void SetUp() override {
    const std::string& source = ScenarioTemplate(scenario_);
    data_ = os::JoinPath(folder_.path(), "data");
    std::filesystem::copy(os::NativePath(source), os::NativePath(data_),
                          std::filesystem::copy_options::recursive);
    CopyText(DataFolder, data_.c_str());
    CopyText(WorkingFolder, folder_.path().c_str());
    oldLog_ = SetLogDebugOutputHook([this](const char* text) { log_ += text; });
    oldBox_ = SetMessageBoxHook(
        [this](const char* text, const char*, BoxIcon) { logBoxes_.push_back(text); });
    // The block outlives a test (it is allocated once per process); each
    // test starts from the zeroed block a start of the program has, the live
    // record (clock, counts, marks) included.
    if (block::Block) std::memset(static_cast<void*>(block::Block), 0, sizeof(*block::Block));
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    ASSERT_EQ(store::OpenCfgTable(), 0);
    ASSERT_EQ(store::OpenDatabase(), 0);
  }
  void TearDown() override {
    store::CloseDatabase();
    store::CloseCfgTable();
    SetLogDebugOutputHook(oldLog_);
    SetMessageBoxHook(oldBox_);
  }

  std::string scenario_;
  support::TempFolder folder_;
  std::string data_;
  std::string log_;
  std::vector<std::string> logBoxes_;
  LogDebugOutputHook oldLog_;
  MessageBoxHook oldBox_;
};

class SmallEventTest : public ScenarioTest {
 protected:
  SmallEventTest() : ScenarioTest("small-event") {}
};

}  // namespace skx::testing
