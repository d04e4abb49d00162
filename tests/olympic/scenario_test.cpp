// The INF messages written from a scored championship scenario loaded from
// its tables, each checked against the schema.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "core/util/text_copy.h"
#include "olympic/result_frame.h"
#include "olympic_fixture.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "setup/entries/entry_number_order.h"
#include "support/data_folder_tool.h"

namespace skx::olympic {
namespace {

namespace fs = std::filesystem;

class InfMessagesScenario : public ResultFileTest {
 protected:
  void SetUp() override {
    ResultFileTest::SetUp();
    ASSERT_EQ(support::RunDataFolderTool(folder_.path(), "create data").status, 0);
    ASSERT_EQ(support::LoadTableFiles(folder_.path(),
                                      fs::path(SKX_TEST_FIXTURES) / "scenarios" / "scored-singles"),
              std::vector<std::string>{});
    CopyText(WorkingFolder, folder_.path().c_str());
    CopyText(DataFolder, folder_.File("data").c_str());
    block::ResetCompetitionBlock();
    scoring::RegisterElementListLoaders();
    ASSERT_EQ(store::OpenCfgTable(), 0);
    ASSERT_EQ(store::OpenDatabase(), 0);
    setup::RegisterEntryOrderServices();
  }
  void TearDown() override {
    store::CloseDatabase();
    store::CloseCfgTable();
    ResultFileTest::TearDown();
  }
};

TEST_F(InfMessagesScenario, EveryWrittenMessageOfTheFreeSkatingPassesTheSchema) {
  ASSERT_EQ(scoring::LoadSegment(1, 1, 3), 0);
  block::Live->SelectionLevel = 'S';
  const char* const codes[] = {"C24", "C51H", "C57", "C73A", "C73B", "C77A", "C77B", "C81", "C92A"};
  for (const char* code : codes) {
    lines_.clear();
    WriteResultXmlMessage(Row(code), 2);
    ASSERT_EQ(lines_.size(), 1u) << code;
    const std::string name = lines_[0].substr(2, lines_[0].find(';', 2) - 2);
    const std::string file = Read("results/INF/" + name);
    EXPECT_EQ(InfSchemaProblem(file), "") << name;
    if (std::string(code).rfind("C7", 0) == 0 || std::string(code) == "C51H")
      EXPECT_NE(file.find("<FS_Competitor "), std::string::npos) << name;
  }
  // The results of the decided category name its medallists.
  const std::string medals = Read("results/INF/FSM010000_C92A.INF");
  EXPECT_NE(medals.find("Type=\"GLD\""), std::string::npos) << medals;
  EXPECT_NE(medals.find("Type=\"BRN\""), std::string::npos) << medals;
}

}  // namespace
}  // namespace skx::olympic
