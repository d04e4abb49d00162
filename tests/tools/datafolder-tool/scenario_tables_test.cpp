// The scenario folders of the ice dance and the team event, made as their
// tests make them, are sound to every reader of damage: check passes, each
// loaded table's tags hold the keys its rows give, and a seek on any tag of
// any table, the many empty ones included, is an answer and not an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::store {
namespace {

namespace fs = std::filesystem;

class ScenarioTables : public ::testing::TestWithParam<const char*> {};

TEST_P(ScenarioTables, AreCleanToCheckTagsAndSeeks) {
  support::TempFolder folder;
  ASSERT_EQ(support::RunDataFolderTool(folder.path(), "create data").status, 0);
  const std::string source = support::FixturePath(std::string("scenarios/") + GetParam());
  ASSERT_EQ(support::LoadTableFiles(folder.path(), source), std::vector<std::string>{});
  const fs::path data = folder.Native("data");

  support::CommandOutput o =
      support::RunTool("xbase-tool", "check " + support::ShellPath(folder.File("data")));
  EXPECT_EQ(o.status, 0) << o.out;

  std::vector<fs::path> tables;
  for (const auto& entry : fs::directory_iterator(data)) {
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".dbf") tables.push_back(entry.path());
  }
  ASSERT_FALSE(tables.empty());
  for (const fs::path& table : tables) {
    std::string code = table.stem().string();
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The tables the scenario fills; the others have no row to disagree with.
    if (fs::exists(os::NativePath(source + "/" + code + ".tsv"))) {
      o = support::RunTool("xbase-tool", "tags " + support::ShellQuoted(table.string()));
      EXPECT_EQ(o.status, 0) << code << ":\n" << o.out;
    }
    int result = xbase::kError;
    std::unique_ptr<xbase::Table> open =
        xbase::Table::Open(os::ProgramPath(table.string()), xbase::OpenOptions{}, &result);
    ASSERT_TRUE(open) << code;
    for (int tag = 0; tag < open->TagCount(); ++tag) {
      ASSERT_EQ(open->SelectTag(tag), xbase::kOk) << code;
      for (const char* key : {"", "1", "~~~~~~~~"}) {
        const int r = open->Seek(key);
        EXPECT_TRUE(r == xbase::kOk || r == xbase::kNotFound || r == xbase::kEof)
            << code << " tag " << tag << " key \"" << key << "\": " << r;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, ScenarioTables,
                         ::testing::Values("ice-dance-event", "scored-ice-dance", "team-event",
                                           "scored-team"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace skx::store
