// The report tables on the scored singles scenario: the data folder is
// loaded, opened in this process and the level loaded as the program does.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "outputs/report_tables/judge_totals_table.h"
#include "outputs/report_tables/medal_table.h"
#include "outputs/report_tables/nation_entries_table.h"
#include "outputs/report_tables/panel_tables.h"
#include "outputs/report_tables/performance_tables.h"
#include "outputs/report_tables/report_table_services.h"
#include "platform/xbase/table.h"
#include "scoring/calc/report_rankings.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "setup/entries/entry_number_order.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/temp_folder.h"

namespace skx::outputs {
namespace {

namespace fs = std::filesystem;
using Row = std::map<std::string, std::string>;

// Every live row of the table in record order, the fields as texts.
std::vector<Row> Rows(xbase::Table* table, const std::vector<std::string>& fields) {
  // The table is left at its end with no tag selected, so later code that needs an order or a
  // position has to set its own.
  std::vector<Row> rows;
  table->SelectTag(-1);
  for (table->Top(); !table->Eof(); table->Skip()) {
    // In an xbase table a deleted record stays in the file with a mark, so it has to be passed
    // over here.
    if (table->Deleted()) continue;
    Row row;
    for (const std::string& field : fields) {
      char text[256] = "";
      store::TransferField(text, 'S', store::ACCESS_READ, table, field.c_str(), sizeof text);
      // The padding blanks are trimmed on both sides, so that numbers and texts can be compared
      // with plain literals.
      std::string value = text;
      while (!value.empty() && value.back() == ' ') value.pop_back();
      while (!value.empty() && value.front() == ' ') value.erase(0, 1);
      row[field] = value;
    }
    rows.push_back(row);
  }
  return rows;
}

std::string Column(const std::vector<Row>& rows, const std::string& field) {
  std::string text;
  // Each value is followed by a comma, the last one too. A field that Rows was not asked for makes
  // at() throw.
  for (const Row& row : rows) text += row.at(field) + ",";
  return text;
}

class ReportTables : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the folder and its tables are made first, then the paths are set, and the
    // configuration table is opened before the database. TearDown closes the two the other way
    // round.
    ASSERT_EQ(support::RunDataFolderTool(folder_.path(), "create data").status, 0);
    ASSERT_EQ(
        support::LoadTableFiles(folder_.path(), support::FixturePath("scenarios/scored-singles")),
        std::vector<std::string>{});
    CopyText(WorkingFolder, folder_.path().c_str());
    CopyText(DataFolder, folder_.File("data").c_str());
    CopyText(IniFilePath, folder_.File("QEVSkorix.INI").c_str());
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    block::ResetCompetitionBlock();
    scoring::RegisterElementListLoaders();
    ASSERT_EQ(store::OpenCfgTable(), 0);
    ASSERT_EQ(store::OpenDatabase(), 0);
    setup::RegisterEntryOrderServices();
    RegisterReportTableServices();
  }
  void TearDown() override {
    store::CloseDatabase();
    store::CloseCfgTable();
  }
  void Load(int32_t category, int32_t segment) {
    ASSERT_EQ(scoring::LoadSegment(1, category, segment), 0);
  }
  support::TempFolder folder_;
};

TEST_F(ReportTables, PanelInSeatOrderWithPlannedEmptySeatsAndClosingRow) {
  store::ScpRecord segment{};
  ASSERT_EQ(store::ScpAccess(2, store::ACCESS_READ, &segment), 0);
  ASSERT_EQ(segment.SCP_NJUDGP, 9);
  segment.SCP_JIDnn[7] = 0;  // judges 8 and 9 not seated
  segment.SCP_JIDnn[8] = 0;
  segment.SCP_JIDnn[13] = 30;  // seat 14 is never listed
  ASSERT_EQ(store::ScpAccess(2, store::ACCESS_WRITE, &segment), 0);
  FillSegmentPanelTable(1);
  FillSegmentPanelTable(2);
  FillSegmentPanelTable(2);  // again: the segment's rows are replaced
  std::vector<Row> rows = Rows(store::JpsTable, {"SCP_ID", "JPS_SORT", "PCT_ID", "JPS_TYPE"});
  std::vector<Row> second;
  for (const Row& row : rows)
    if (row.at("SCP_ID") == "2") second.push_back(row);
  EXPECT_EQ(Column(second, "JPS_SORT"), "A,B,C,D,E,F,G,H,I,5,1,2,Z,");
  EXPECT_EQ(second[7].at("PCT_ID"), "0");
  EXPECT_EQ(second[8].at("PCT_ID"), "0");
  EXPECT_EQ(second[0].at("JPS_TYPE"), "Judge No.1");
  EXPECT_EQ(second[9].at("JPS_TYPE"), "Referee");
  EXPECT_EQ(second[12].at("JPS_TYPE"), "");
  EXPECT_EQ(rows.size() - second.size(), 13u);  // segment 1's rows stay
}

TEST_F(ReportTables, AnonymousListingSortsJudgesByNationThenFamilyName) {
  store::ScpRecord segment{};
  ASSERT_EQ(store::ScpAccess(2, store::ACCESS_READ, &segment), 0);
  CopyText(segment.SCP_JNATnn[0], "AAA");  // judges 1 and 2 of one nation, before all
  CopyText(segment.SCP_JNATnn[1], "AAA");
  ASSERT_EQ(store::ScpAccess(2, store::ACCESS_WRITE, &segment), 0);
  store::PctRecord first{}, second{};
  ASSERT_EQ(store::PctAccess(segment.SCP_JIDnn[0], store::ACCESS_READ, &first), 0);
  ASSERT_EQ(store::PctAccess(segment.SCP_JIDnn[1], store::ACCESS_READ, &second), 0);
  // The names come from the scenario, so the expected order is worked out here and not written
  // down.
  const bool firstBefore = std::string(first.PCT_FNAMEC) < second.PCT_FNAMEC;
  FillSortedPanelTable(2, true);
  const std::vector<Row> rows =
      Rows(store::PjsTable, {"PCT_ID", "PJS_SORT", "PJS_SORTA", "PJS_TYPE"});
  // The closing row of the panel table above has no counterpart here, so nine and three make
  // twelve.
  ASSERT_EQ(rows.size(), 12u);  // nine judges, three technical officials
  // PJS_SORTA is the character code of the seat letter, 65 for A and 66 for B, and so tells which
  // judge a row belongs to.
  EXPECT_EQ(rows[0].at("PJS_SORTA"), firstBefore ? "65" : "66");
  EXPECT_EQ(rows[1].at("PJS_SORTA"), firstBefore ? "66" : "65");
  // The heading belongs to the row of seat A and moves with it: if the family name puts B first,
  // it stands in the second row.
  EXPECT_EQ(rows[firstBefore ? 0 : 1].at("PJS_TYPE"), "Judges");
  EXPECT_EQ(rows[firstBefore ? 1 : 0].at("PJS_TYPE"), "");
  EXPECT_EQ(rows[9].at("PJS_SORT"), "53");  // the referee's '5'
  // A person who holds no seat gives 15.
  EXPECT_EQ(JudgeSeatIndex(12345), 15);
}

TEST_F(ReportTables, JudgesTotalsAndTheirPlaces) {
  Load(1, 2);
  ASSERT_EQ(FillJevTable(), 0);
  const std::vector<Row> rows =
      Rows(store::JevTable, {"JEV_ID", "PAR_ID", "JEV_TES01", "JEV_TEP01", "JEV_TSS09", "JEV_TSP09",
                             "JEV_JID01", "JEV_TES10"});
  ASSERT_EQ(rows.size(), 4u);
  // Keyed by entry, so the checks do not depend on the order in which the rows were written.
  std::map<std::string, Row> byEntry;
  for (const Row& row : rows) byEntry[row.at("PAR_ID")] = row;
  // The withdrawn entry has no marks: total 0, place 0.
  EXPECT_EQ(byEntry["4"].at("JEV_TES01"), "0");
  EXPECT_EQ(byEntry["4"].at("JEV_TEP01"), "0");
  // Judge 9's segment totals place the skaters as the result does.
  EXPECT_EQ(byEntry["1"].at("JEV_TSP09"), "1");
  EXPECT_EQ(byEntry["3"].at("JEV_TSP09"), "2");
  EXPECT_EQ(byEntry["2"].at("JEV_TSP09"), "3");
  EXPECT_NE(byEntry["1"].at("JEV_JID01"), "0");
  EXPECT_EQ(byEntry["1"].at("JEV_TES10"), "0");  // seat 10 is empty
  // A category without anonymous judges keeps the identity order, unsaved.
  store::ScpRecord segment{};
  // The record is read back from the table, because an order that had been saved would show there.
  ASSERT_EQ(store::ScpAccess(2, store::ACCESS_READ, &segment), 0);
  EXPECT_STREQ(segment.SCP_RJORD, "");
}

TEST_F(ReportTables, MedalsOfFinishedCategoriesAndTheLevelLoadedBefore) {
  Load(1, 3);  // the free skating decides Senior Men's places
  // Saving stores the result before another category is loaded over it in the block.
  ASSERT_EQ(scoring::SaveSegment(), 0);
  // A different level is loaded on purpose: the build works on Senior Men's result too and must
  // bring this category and segment back.
  Load(2, 5);
  ASSERT_EQ(BuildMedalTable(1), 0);
  EXPECT_EQ(block::Live->LoadedCategoryId, 2);
  EXPECT_EQ(block::LoadedCategory->CAT_ID, 2);
  EXPECT_EQ(block::CurrentSegment->SCP_ID, 5);
  const std::vector<Row> rows = Rows(store::MesTable, {"EVT_ID", "MES_NAT", "MES_T1", "MES_T2",
                                                       "MES_T3", "MES_M1", "MES_RANK", "MES_TT"});
  // Only Senior Men's result is final. The rows stand in the order of the
  // totals (all 1), then the nation.
  EXPECT_EQ(Column(rows, "MES_NAT"), "AUT,FIN,GER,");
  EXPECT_EQ(Column(rows, "MES_T1"), "1,0,0,");
  EXPECT_EQ(Column(rows, "MES_M1"), "1,0,0,");
  EXPECT_EQ(Column(rows, "MES_T3"), "0,1,0,");
  // The rank follows the medals and not the row order: AUT has the first place, GER the second and
  // FIN the third, so FIN ranks 3 although its row stands before GER.
  EXPECT_EQ(Column(rows, "MES_RANK"), "1,3,2,");
  ASSERT_EQ(BuildMedalTable(1), 0);  // rebuilt, not added to
  EXPECT_EQ(Rows(store::MesTable, {"MES_NAT"}).size(), 3u);
}

TEST_F(ReportTables, EntriesPerNationLeaveWithdrawnOut) {
  Load(1, 2);
  ASSERT_EQ(BuildEntriesPerNationTable(1), 0);
  const std::vector<Row> rows =
      Rows(store::NenTable, {"NEN_NAT", "NEN_T", "NEN_M", "NEN_L", "NEN_NINDEX"});
  EXPECT_EQ(Column(rows, "NEN_NAT"), "AUT,CAN,FIN,GER,ITA,SWE,USA,");
  // Three are counted here although the category has four entries, since the withdrawn one is left
  // out. CAN has 0 in this column and 1 in the next, so one count above zero is enough for a row.
  EXPECT_EQ(Column(rows, "NEN_M"), "1,0,1,1,0,0,0,");
  EXPECT_EQ(Column(rows, "NEN_L"), "0,1,0,0,1,1,1,");
  EXPECT_EQ(Column(rows, "NEN_NINDEX"), "0,1,2,3,4,5,6,");
  EXPECT_EQ(block::Live->LoadedSegmentId, 2);
}

TEST_F(ReportTables, PrintCopiesOfTheLoadedPerformancesOnly) {
  Load(1, 3);
  // The table is filled for segment 3 first, so that rows left over from it would show in the
  // checks for segment 2.
  ASSERT_EQ(FillPprfTable(119), 0);
  Load(1, 2);
  ASSERT_EQ(FillPprfTable(119), 0);
  ASSERT_EQ(FillPoacTable(108), 0);
  const std::vector<Row> copies = Rows(
      store::PprfTable, {"SCP_ID", "PAR_ID", "PCT_ID", "PRF_XNAE01", "PRF_PLACE", "PRF_E01PNL"});
  ASSERT_EQ(copies.size(), 4u);
  EXPECT_EQ(Column(copies, "SCP_ID"), "2,2,2,2,");
  EXPECT_EQ(copies[0].at("PRF_XNAE01"), "3A");
  EXPECT_EQ(copies[0].at("PCT_ID"), "9");
  EXPECT_EQ(copies[0].at("PRF_PLACE"), "1");
  EXPECT_NE(copies[0].at("PRF_E01PNL"), "0");
  EXPECT_EQ(Rows(store::PoacTable, {"PRF_ID"}).size(), 4u);
}

// Medals counted from category places as they stand.
class MedalCounting : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    block::ResetCompetitionBlock();
    // The medal table is global and counting adds to it, so the rows of an earlier test must go
    // first.
    for (store::MesRecord& row : scoring::MedalTable) row = store::MesRecord{};
    block::LoadedCategory->CAT_TYPE = 'S';
    // Gender F sends the medals to the MES_L columns as well as to the totals, which the check on
    // MES_L3 relies on.
    block::LoadedCategory->CAT_GENDER = 'F';
  }
  void Places(std::vector<int> places, const char* nation = nullptr) {
    block::Live->EntryCount = static_cast<int16_t>(places.size());
    // Entry i gets place i of the list and stands at position i of the category order. Without a
    // given nation the entries get N0, N1 and so on, so a medal can be traced to one entry.
    for (size_t i = 0; i < places.size(); ++i) {
      block::Entries[i].PAR_TPLACE = static_cast<int16_t>(places[i]);
      std::snprintf(block::Entries[i].PAR_NAT, sizeof block::Entries[i].PAR_NAT, "%s",
                    nation != nullptr ? nation : ("N" + std::to_string(i)).c_str());
      block::CategoryOrder[i].row = static_cast<int16_t>(i);
    }
  }
  static std::string Medals() {
    // Rows with event 0 are free and left out. N1:010 reads as no first, one second and no third
    // place.
    std::string text;
    for (const store::MesRecord& row : scoring::MedalTable)
      if (row.EVT_ID != 0)
        text += std::string(row.MES_NAT) + ":" + std::to_string(row.MES_T1) +
                std::to_string(row.MES_T2) + std::to_string(row.MES_T3) + " ";
    return text;
  }
};

TEST_F(MedalCounting, SharedPlacesGiveSharedMedalsAndTheFourthStops) {
  // Two entries share place 3, and both get the medal for it.
  Places({1, 2, 3, 3});
  CountCategoryMedals(1);
  EXPECT_EQ(Medals(), "N0:100 N1:010 N2:001 N3:001 ");
  EXPECT_EQ(scoring::MedalTable[3].MES_L3, 1);
  for (store::MesRecord& row : scoring::MedalTable) row = store::MesRecord{};
  // Two second places leave nothing for place 3, and the entry in place 4 does not move up, so N3
  // gets no row.
  Places({1, 2, 2, 4});
  CountCategoryMedals(1);
  EXPECT_EQ(Medals(), "N0:100 N1:010 N2:010 ");
}

TEST_F(MedalCounting, TheTwentyFirstNationIsNotCounted) {
  // The rows are all taken by other nations, X00 onwards, so NEW finds neither its own row nor a
  // free one. Its first place is dropped, and the totals of the others stay 0.
  for (int i = 0; i < scoring::MEDAL_TABLE_ROWS; ++i) {
    scoring::MedalTable[i].EVT_ID = 1;
    std::snprintf(scoring::MedalTable[i].MES_NAT, 6, "X%02d", i);
  }
  Places({1}, "NEW");
  CountCategoryMedals(1);
  for (const store::MesRecord& row : scoring::MedalTable) EXPECT_EQ(row.MES_TT, 0);
}

}  // namespace
}  // namespace skx::outputs
