// The judges' scores rows written to JES for the loaded segment: which rows,
// the anonymous order kept with the performance, the settings of the INI
// file, and the footnote P of each performance.
#include "scoring/judges/element_corridor.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/store/judges_report_rows.h"
#include "report_tables_fixture.h"
#include "scoring/judges/judges_report_numbers.h"

namespace skx::scoring {
namespace {

class ElementCorridorTest : public testing::ReportTablesTest {
 protected:
  // An old row from an earlier report.
  static void WriteOldRow() {
    auto old = std::make_unique<store::JesRecord>();
    old->JES_ID = 999;
    ASSERT_EQ(store::WriteJesRecord(999, store::ACCESS_WRITE, old.get()), 0);
    store::TakeQueuedSyncTexts();
  }

  // Grades -3 -3 -3 +1 +3 on element 1: average 500, every judge at least
  // 2.00 steps away, the last one 4.00.
  static store::PrfRecord& SpreadPanel(int32_t prfId) {
    SeatJudges(5);
    store::PrfRecord& p = AddPerformance(0, prfId);
    p.PRF_XBVEnn[0] = 500;
    const int grades[] = {-3, -3, -3, 1, 3};
    for (int j = 0; j < 5; ++j) p.PRF_EnnJnn[0][j] = GoeCode(static_cast<int16_t>(grades[j]));
    return p;
  }
};

int32_t DrawCab(char* order) {
  if (order[0] != '\0') return 0;
  std::strcpy(order, "cabdefghijklmn`");
  return 1;
}

TEST_F(ElementCorridorTest, EveryLoadedPerformanceGetsARowInPlaceOfTheOldOnes) {
  WriteOldRow();
  SeatJudges(3);
  AddPerformance(0, 501);
  AddPerformance(1, 0);  // not skated yet: no row
  AddPerformance(2, 503).PRF_PLACE = 2;
  OacElementCorridor(REPORT_JUDGES_GOE_COUNTER);

  auto rows = JesRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->JES_ID, 501);
  EXPECT_EQ(rows[1]->JES_ID, 503);
  EXPECT_EQ(rows[1]->PAR_ID, 602);
  EXPECT_EQ(rows[1]->JES_STNUM, 3);
  EXPECT_EQ(rows[1]->JES_PLACE, 2);
  // The report table is the instance's own: no delete record for the peer.
  EXPECT_TRUE(store::TakeQueuedSyncTexts().empty());
}

TEST_F(ElementCorridorTest, ReportWithoutRowsOnlyEmptiesTheTable) {
  WriteOldRow();
  SeatJudges(3);
  AddPerformance(0, 501);
  OacElementCorridor(REPORT_JEV_JUDGES_SCORES);
  EXPECT_TRUE(JesRows().empty());
  EXPECT_TRUE(store::TakeQueuedSyncTexts().empty());
}

TEST_F(ElementCorridorTest, DrawnAnonymousOrderIsStoredWithThePerformance) {
  SetJudgesReportServices({nullptr, DrawCab});
  SeatJudges(3);
  store::PrfRecord& drawn = AddPerformance(0, 501);
  drawn.PRF_CnnJnn[0][2] = 700;
  StorePerformance(drawn);
  store::PrfRecord& kept = AddPerformance(1, 502);
  std::strcpy(kept.PRF_RJORD, "bacdefghijklmn`");
  kept.PRF_CnnJnn[0][1] = 650;
  StorePerformance(kept);
  store::TakeQueuedSyncTexts();

  OacElementCorridor(REPORT_JUDGES_SCORES);

  auto stored = std::make_unique<store::PrfRecord>();
  ASSERT_EQ(store::PrfAccess(501, store::ACCESS_READ, stored.get(), 0), 0);
  EXPECT_STREQ(stored->PRF_RJORD, "cabdefghijklmn`");
  // Only the newly drawn performance was written back.
  EXPECT_EQ(store::TakeQueuedSyncTexts().size(), 1u);

  auto rows = JesRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->JES_JnnCnn[0][0], 700);  // position 1 shows judge 3
  EXPECT_EQ(rows[1]->JES_JnnCnn[0][0], 650);  // position 1 shows judge 2
  EXPECT_EQ(rows[0]->JES_JnnEnn[14][0], -1);  // no judge at position 15

  // The counter report shows the judges in column order.
  OacElementCorridor(REPORT_JUDGES_GOE_COUNTER);
  rows = JesRows();
  EXPECT_EQ(rows[0]->JES_JnnCnn[2][0], 700);
  EXPECT_EQ(rows[1]->JES_JnnCnn[1][0], 650);
}

TEST_F(ElementCorridorTest, SettingsAreReadAtEveryCall) {
  SpreadPanel(501);
  OacElementCorridor(REPORT_JUDGES_GOE_COUNTER);
  EXPECT_STREQ(JesRows()[0]->JES_CASEnn[0], "111110000000000M");

  SetIni("OACCorridor", "201");  // without OACSetting the width stays 2.00
  OacElementCorridor(REPORT_JUDGES_GOE_COUNTER);
  EXPECT_STREQ(JesRows()[0]->JES_CASEnn[0], "111110000000000M");
  SetIni("OACSetting", "1");
  OacElementCorridor(REPORT_JUDGES_GOE_COUNTER);
  EXPECT_STREQ(JesRows()[0]->JES_CASEnn[0], "000010000000000P");

  OacElementCorridor(REPORT_JUDGES_SCORES);
  EXPECT_STREQ(JesRows()[0]->JES_CASEnn[0], "000000000000000P");
  SetIni("US_GREYBAR", "1");
  OacElementCorridor(REPORT_JUDGES_SCORES);
  EXPECT_STREQ(JesRows()[0]->JES_CASEnn[0], "000010000000000P");

  SetIni("OAC1516", "0");
  OacElementCorridor(REPORT_JUDGES_GOE_COUNTER);
  auto rows = JesRows();
  EXPECT_STREQ(rows[0]->JES_CASEnn[0], "0000000000000000");
  EXPECT_EQ(rows[0]->JES_GOAVnn[0], 0);
  EXPECT_EQ(rows[0]->JES_MINEnn[0], 1);  // +1 and +3 lie four and six steps above -3
}

TEST_F(ElementCorridorTest, FootnotePBelongsToItsOwnPerformance) {
  SeatJudges(3);
  block::CurrentSegment->SCP_DEMJnn[0] = 0;
  AddPerformance(0, 501).PRF_DEDnn[0] = 100;
  AddPerformance(1, 502);
  OacElementCorridor(REPORT_JUDGES_SCORES);
  auto rows = JesRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_STREQ(rows[0]->JES_NOTEFL, "P");
  EXPECT_STREQ(rows[1]->JES_NOTEFL, "");
}

}  // namespace
}  // namespace skx::scoring
