// A working folder for running exchange-tool's imports: a data folder with
// the tables of the CRS scenario, the tool run on it as an operator would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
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
  // The person rows by PCT_ID, each field by name (the texts of these
  // tests hold no comma).
  std::map<std::string, std::map<std::string, std::string>> Persons() {
    const std::string dump =
        support::RunTool("xbase-tool", "dump " + support::ShellPath(folder_.File("data/PCT.dbf")))
            .out;
    std::istringstream lines(dump);
    std::string line;
    std::vector<std::string> names;
    std::map<std::string, std::map<std::string, std::string>> rows;
    while (std::getline(lines, line)) {
      std::vector<std::string> cells;
      std::istringstream split(line);
      for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
      if (names.empty()) {
        names = cells;
        continue;
      }
      std::map<std::string, std::string> row;
      for (size_t i = 0; i < names.size() && i < cells.size(); ++i) row[names[i]] = cells[i];
      rows[row["PCT_ID"]] = row;
    }
    return rows;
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
