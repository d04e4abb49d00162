// A data folder of its own for each test: DataFolder points into a fresh
// temporary folder, log lines and boxes are captured, the stand-in sync queue
// starts empty, and every table is closed again afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/log/log_hooks.h"
#include "core/settings/settings.h"
#include "core/store/database_hooks.h"
#include "core/store/database_open.h"
#include "core/store/sync_link.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"
#include "support/temp_folder.h"

namespace skx::store {

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = os::JoinPath(folder_.path(), "data");
    std::filesystem::create_directories(os::NativePath(data_));
    CopyText(DataFolder, data_.c_str());
    CopyText(WorkingFolder, folder_.path().c_str());
    oldDebug_ = SetLogDebugOutputHook([this](const char* text) { log_ += text; });
    oldBox_ = SetMessageBoxHook(
        [this](const char* text, const char*, BoxIcon) { boxes_.push_back(text); });
    TakeQueuedSyncTexts();
  }
  void TearDown() override {
    CloseDatabase();
    CloseCfgTable();
    SetElementListLoaders({});
    SetLogDebugOutputHook(oldDebug_);
    SetMessageBoxHook(oldBox_);
  }

  // Occurrences of the text in the captured log.
  int LogCount(const std::string& text) const {
    int count = 0;
    for (size_t at = log_.find(text); at != std::string::npos; at = log_.find(text, at + 1))
      ++count;
    return count;
  }

  std::string File(const std::string& name) const { return os::JoinPath(data_, name); }
  // Its native spelling, for the file system's own functions.
  std::string Native(const std::string& name) const { return os::NativePath(File(name)); }

  support::TempFolder folder_;
  std::string data_;
  std::string log_;
  std::vector<std::string> boxes_;
  LogDebugOutputHook oldDebug_;
  MessageBoxHook oldBox_;
};

}  // namespace skx::store
