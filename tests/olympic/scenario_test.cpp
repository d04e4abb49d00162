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
#include "outputs/report_tables/report_table_services.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "setup/entries/entry_number_order.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"

namespace skx::olympic {
namespace {

namespace fs = std::filesystem;

class InfMessagesScenario : public ResultFileTest {
 protected:
  void SetUp() override {
    ResultFileTest::SetUp();
    ASSERT_EQ(support::RunDataFolderTool(folder_.path(), "create data").status, 0);
    ASSERT_EQ(
        support::LoadTableFiles(folder_.path(), support::FixturePath("scenarios/scored-singles")),
        std::vector<std::string>{});
    CopyText(WorkingFolder, folder_.path().c_str());
    CopyText(DataFolder, folder_.File("data").c_str());
    block::ResetCompetitionBlock();
    scoring::RegisterElementListLoaders();
    ASSERT_EQ(store::OpenCfgTable(), 0);
    ASSERT_EQ(store::OpenDatabase(), 0);
    setup::RegisterEntryOrderServices();
    outputs::RegisterReportTableServices();
  }
  void TearDown() override {
    store::CloseDatabase();
    store::CloseCfgTable();
    ResultFileTest::TearDown();
  }
};

TEST_F(InfMessagesScenario, EveryWrittenMessageOfTheFreeSkatingPassesTheSchema) {
  ASSERT_EQ(scoring::LoadSegment(1, 1, 3), 0);
  ASSERT_EQ(scoring::SaveSegment(), 0);  // the free skating decides the men's places
  block::Live->SelectionLevel = 'S';
  const char* const codes[] = {"C24",  "C51_1", "C51_2", "C51_3", "C51H", "C57", "C73A",
                               "C73B", "C77A",  "C77B",  "C81",   "C92A", "C93", "C95"};
  std::string names;
  for (const char* code : codes) {
    lines_.clear();
    WriteResultXmlMessage(Row(code), 2);
    ASSERT_EQ(lines_.size(), 1u) << code;
    const std::string name = lines_[0].substr(2, lines_[0].find(';', 2) - 2);
    const std::string file = Read("results/INF/" + name);
    names += name + " ";
    EXPECT_EQ(InfSchemaProblem(file), "") << name;
    if (std::string(code).rfind("C7", 0) == 0 || std::string(code) == "C51H") {
      EXPECT_NE(file.find("<FS_Competitor "), std::string::npos) << name;
    }
  }
  // The first start list has neither times nor notes; the third, written
  // after the second, replaces it under the same name.
  const std::string plain = Read("results/INF/FSM010101_C51B1.INF");
  EXPECT_NE(plain.find("<FS_Group Type=\"WRM\" Number=\"1\">"), std::string::npos)
      << names << plain;
  EXPECT_NE(plain.find("<FS_Group Type=\"WRM\" Number=\"2\">"), std::string::npos);
  EXPECT_EQ(plain.find("G_Time Type=\"FSH_T\""), std::string::npos) << plain;
  EXPECT_EQ(plain.find("FS_Note_List"), std::string::npos);
  const std::string timed = Read("results/INF/FSM010101_C51B2.INF");
  EXPECT_NE(timed.find("<FS_Note Type=\"DRT_SKT\">"), std::string::npos) << timed;
  EXPECT_NE(timed.find("<FS_Points Type=\"PLN_SKT\""), std::string::npos) << timed;
  // The men's category is decided: its three medals stand in the table, each
  // nation on the shared first rank by total.
  const std::string standings = Read("results/INF/FSM010101_C95.INF");
  EXPECT_NE(standings.find("<Event_Header Number=\"1\" Total=\"4\">"), std::string::npos)
      << standings;
  EXPECT_NE(standings.find("<Medal_Line Rank=\"1\" Rank_Total=\"=1\" NOC=\"AUT\">"),
            std::string::npos)
      << standings;
  EXPECT_NE(standings.find("<Medal_Number Type=\"M\" Gold=\"1\" Silver=\"1\" Bronze=\"1\" "
                           "Total=\"3\"/>\n    <Medal_Number Type=\"W\""),
            std::string::npos)
      << standings;
  // The event's medallists: the one decided category, on the date of its
  // latest schedule row; the free skating is loaded again afterwards.
  const std::string event = Read("results/INF/FSM010101_C93.INF");
  EXPECT_NE(event.find("<Event_Header Number=\"1\" Total=\"4\">"), std::string::npos) << event;
  EXPECT_NE(event.find("<Event_Unit Gender=\"M\" Event=\"010\"/>\n"
                       "    <Event_Date_Time>\n"
                       "      <Date Value=\"20260214\" Weekday=\"Sat\"/>"),
            std::string::npos)
      << event;
  EXPECT_EQ(block::Live->LoadedCategoryId, 1);
  EXPECT_EQ(block::Live->LoadedSegmentId, 3);
  // The table holds them in the order they were counted; the lines go by rank.
  EXPECT_LT(standings.find("Rank=\"2\""), standings.find("Rank=\"3\""));
  // The results of the decided category name its medallists.
  const std::string medals = Read("results/INF/FSM010000_C92A.INF");
  EXPECT_NE(medals.find("Type=\"GLD\""), std::string::npos) << medals;
  EXPECT_NE(medals.find("Type=\"BRN\""), std::string::npos) << medals;
}

}  // namespace
}  // namespace skx::olympic
