// The per-judge total rows of JE4: each report's official value and judges'
// totals on a hand-worked panel, the places, and the table written from the
// block as it stands.
#include "scoring/judges/component_deviations.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/store/judges_report_rows.h"
#include "panel_fixture.h"
#include "report_tables_fixture.h"
#include "scoring/judges/judges_report_numbers.h"

namespace skx::scoring {
namespace {

// Nine judges and the referee. Element 1 (base value 5.00) graded 0 by all
// but judge 4, who left it empty; component 1 marked 5.00, 5.25 ... 7.00 by
// judges 1-9 and 9.00 by the referee; a bonus of 1.00 and a deduction of 1.00.
testing::Panel NineJudgesAndReferee() {
  testing::Panel panel(9);
  panel.Seat(15, 116);
  store::PrfRecord& p = *panel.performance;
  p.PRF_XBVEnn[0] = 500;
  CopyText(p.PRF_XNAEnn[0], "3Lz");
  p.ElementKinds[0] = 'J';
  for (int j = 0; j < 9; ++j) {
    p.PRF_EnnJnn[0][j] = j == 3 ? GOE_NONE : GoeCode(0);
    p.PRF_CnnJnn[0][j] = static_cast<int16_t>(500 + 25 * j);
  }
  p.PRF_EnnJnn[0][14] = GoeCode(0);
  p.PRF_CnnJnn[0][14] = 900;
  p.PRF_BONUSP = 100;
  p.PRF_DEDnn[0] = 100;
  p.PRF_M1RES = 4321;
  p.PRF_M2RES = 1234;
  p.PRF_POINTS = 5555;
  return panel;
}

TEST(ComponentDeviationRowTest, EachReportComparesItsOwnTotals) {
  struct Case {
    int32_t report;
    int16_t score;
    int16_t compared;
    int16_t judge1;
    int16_t judge4;
    int16_t referee;
  };
  const std::vector<Case> cases = {
      {REPORT_JEV_TES_AND_PLACES, 4321, 4321, 600, 100, 600},
      {REPORT_JEV_TCS_AND_PLACES, 1234, 1234, 500, 575, 900},
      {REPORT_JEV_TSS_AND_PLACES, 5555, 5555, 1000, 575, 1400},
      // Grades of 0 give no GOE points: every total and the trimmed mean are 0.
      {REPORT_JEV_ELEMENT_GOE, 4321, 0, 0, 0, 0},
      // Each judge's grades, and each judge's component marks.
      {REPORT_JEV_GOE_ELEMENTS, 4321, 0, 0, 0, 0},
      {REPORT_JEV_GOE_COMPONENTS_WN, 1234, 1234, 500, 575, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    testing::Panel panel = NineJudgesAndReferee();
    BuildComponentDeviationRow(c.report, *panel.category, *panel.segment, *panel.performance,
                               panel.je4.get());
    const store::Je4Record& row = *panel.je4;
    EXPECT_EQ(row.JE4_ID, 501);
    EXPECT_EQ(row.PAR_ID, 601);
    EXPECT_EQ(row.SCP_ID, 11);
    EXPECT_EQ(row.JE4_STNUM, 4);
    EXPECT_EQ(row.JE4_SCORE, c.score);
    EXPECT_EQ(row.JE4_DIFFVn[0], c.compared);
    EXPECT_EQ(row.JE4_SCRnnn[0][0], c.judge1);
    EXPECT_EQ(row.JE4_SCRnnn[0][3], c.judge4);
    EXPECT_EQ(row.JE4_SCRnnn[0][14], c.referee);
  }
}

TEST(ComponentDeviationRowTest, ColumnsWithoutOfficialStayEmpty) {
  testing::Panel panel = NineJudgesAndReferee();
  BuildComponentDeviationRow(REPORT_JEV_TCS_AND_PLACES, *panel.category, *panel.segment,
                             *panel.performance, panel.je4.get());
  const store::Je4Record& row = *panel.je4;
  EXPECT_EQ(row.JE4_JIDnn[0], 101);
  EXPECT_EQ(row.JE4_JIDnn[8], 109);
  EXPECT_STREQ(row.JE4_JNATnn[8], "N09");
  for (int column = 9; column < 14; ++column) {
    EXPECT_EQ(row.JE4_JIDnn[column], 0);
    EXPECT_STREQ(row.JE4_JNATnn[column], "");
    EXPECT_EQ(row.JE4_SCRnnn[0][column], 0);
  }
  EXPECT_EQ(row.JE4_JIDnn[14], 116);
  EXPECT_STREQ(row.JE4_JNATnn[14], "N16");
}

class ComponentDeviationsTest : public testing::ReportTablesTest {
 protected:
  static void WriteOldRow() {
    auto old = std::make_unique<store::Je4Record>();
    old->JE4_ID = 999;
    ASSERT_EQ(store::WriteJe4Record(999, store::ACCESS_WRITE, old.get()), 0);
    store::TakeQueuedSyncTexts();
  }
};

TEST_F(ComponentDeviationsTest, RowsOfTheBlockArePlacedAndReplaceTheOldOnes) {
  WriteOldRow();
  SeatJudges(3);
  // Nothing of this segment is in the tables, and the loaded ids name no
  // event there: the rows can only come from the block as it stands.
  AddPerformance(0, 501).PRF_M1RES = 3000;
  AddPerformance(1, 502).PRF_M1RES = 2500;
  AddPerformance(2, 503).PRF_M1RES = 3000;
  AddPerformance(3, 504).PRF_M1RES = 0;
  AddPerformance(4, 0).PRF_M1RES = 2000;  // a new performance: no row

  EXPECT_EQ(OacComponentDeviations(REPORT_JEV_TES_AND_PLACES), 0);

  auto rows = Je4Rows();
  ASSERT_EQ(rows.size(), 4u);
  const int32_t ids[] = {501, 502, 503, 504};
  const int16_t places[] = {1, 3, 1, 0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(rows[k]->JE4_ID, ids[k]);
    EXPECT_EQ(rows[k]->JE4_PLACE, places[k]) << ids[k];
  }
  EXPECT_EQ(rows[1]->JE4_SCORE, 2500);
  EXPECT_EQ(rows[1]->JE4_JIDnn[2], 103);
  EXPECT_TRUE(store::TakeQueuedSyncTexts().empty());
}

// The sheets of each judge's grades and component marks list the placed
// performances too: the grades' sheets in the order of the technical score,
// the marks' sheets in that of the component score.
TEST_F(ComponentDeviationsTest, SheetsOfEachJudgesMarksListThePerformances) {
  SeatJudges(3);
  store::PrfRecord& first = AddPerformance(0, 501);
  first.PRF_M1RES = 3000;
  first.PRF_M2RES = 2000;
  store::PrfRecord& second = AddPerformance(1, 502);
  second.PRF_M1RES = 2500;
  second.PRF_M2RES = 2600;
  const struct {
    int32_t report;
    int16_t score;  // of the first performance
    int16_t place;  // of the first performance
  } cases[] = {{REPORT_JEV_GOE_ELEMENTS, 3000, 1},
               {REPORT_JEV_GOE_ELEMENTS_WN, 3000, 1},
               {REPORT_JEV_GOE_COMPONENTS, 2000, 2},
               {REPORT_JEV_GOE_COMPONENTS_WN, 2000, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    WriteOldRow();
    EXPECT_EQ(OacComponentDeviations(c.report), 0);
    const auto rows = Je4Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->JE4_ID, 501);
    EXPECT_EQ(rows[0]->JE4_SCORE, c.score);
    EXPECT_EQ(rows[0]->JE4_PLACE, c.place);
    EXPECT_EQ(rows[0]->JE4_JIDnn[2], 103);
  }
}

TEST_F(ComponentDeviationsTest, WithoutLoadedSegmentTheTableStaysEmpty) {
  WriteOldRow();
  AddPerformance(0, 501).PRF_M1RES = 3000;
  block::Live->LoadedSegmentId = -1;
  EXPECT_EQ(OacComponentDeviations(REPORT_JEV_TES_AND_PLACES), -1);
  EXPECT_TRUE(Je4Rows().empty());
}

}  // namespace
}  // namespace skx::scoring
