// A working folder for running exchange-tool's imports: a data folder with
// the tables of the CRS scenario, the tool run on it as an operator would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::exchange {

class ImportToolFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(support::RunDataFolderTool(folder_.path(), "create data").status, 0);
    ASSERT_EQ(
        support::LoadTableFiles(folder_.path(), support::FixturePath("scenarios/crs-messages")),
        std::vector<std::string>{});
  }
  // The data folder as SetUp made it, for a case that must not see what the
  // one before it imported.
  void FreshData() {
    if (!std::filesystem::exists(folder_.Native("made")))
      std::filesystem::copy(folder_.Native("data"), folder_.Native("made"));
    std::filesystem::remove_all(folder_.Native("data"));
    std::filesystem::copy(folder_.Native("made"), folder_.Native("data"));
  }
  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> Data() {
    return support::FolderContents(folder_.File("data"));
  }
  // Exit code, with standard error in the output.
  support::CommandOutput Tool(const std::string& arguments) {
    return support::RunCommand(support::ShellPath(support::ToolPath("exchange-tool")) +
                               " --workdir " + support::ShellPath(folder_.path()) + " data " +
                               arguments + " 2>&1");
  }

  support::TempFolder folder_;
};

}  // namespace skx::exchange
