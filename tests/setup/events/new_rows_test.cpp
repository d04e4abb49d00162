#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/row_delete.h"
#include "core/store/sync_link.h"
#include "core/store/table_handles.h"
#include "platform/os/clock.h"
#include "platform/xbase/table.h"
#include "setup/events/category_browser.h"
#include "setup/events/event_browser.h"
#include "setup/events/segment_schedule_row.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

class TodayIs : public ::testing::Test {
 protected:
  void SetUp() override { os::SetClockSource(&clock_); }
  void TearDown() override { os::SetClockSource(nullptr); }
  os::FixedClock clock_{os::LocalTime{2027, 3, 1, 9, 30}};
};

TEST_F(TodayIs, ANewEventBeginsTodayWithTheDefaultsOfAPlannedEvent) {
  store::EvtRecord event{};
  event.EVT_ID = 9;
  event.EVT_NAME[0] = 'x';
  SetNewEventDefaults(event);
  EXPECT_EQ(event.EVT_ID, 0);
  EXPECT_STREQ(event.EVT_NAME, "");
  EXPECT_STREQ(event.EVT_BEGDAT, "20270301");
  EXPECT_STREQ(event.EVT_ENDDAT, "");
  EXPECT_STREQ(event.EVT_R1SIZE, "30m*60m");
  EXPECT_STREQ(event.EVT_R1COND, "very good");
  EXPECT_STREQ(event.EVT_NATTXT, "Nation");
  EXPECT_EQ(std::string({event.EVT_PLANG, event.EVT_TYPE, event.EVT_CMPTYP, event.EVT_CALCTM,
                         event.EVT_STAT}),
            "ETPBA");
}

TEST(CategoryLines, OnlyCategoriesOfATeamCompetitionShowTheirType) {
  store::CatRecord category{};
  SetNewCategoryDefaults(category, 3);
  EXPECT_EQ(category.EVT_ID, 3);
  std::strcpy(category.CAT_NAME, "Men");
  EXPECT_EQ(CategoryLine(category), "Men");
  category.TEC_ID = 1;
  EXPECT_EQ(CategoryLine(category), "Men \tSingles - Male");
  category.CAT_TYPE = 'D';
  EXPECT_EQ(CategoryLine(category), "Men \tIce Dance");
}

// "Time data" of a segment that was never scheduled makes its row once.
class ScheduleRow : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    os::SetClockSource(&clock_);
  }
  void TearDown() override {
    os::SetClockSource(nullptr);
    SmallEventTest::TearDown();
  }
  os::FixedClock clock_{os::LocalTime{2027, 3, 1, 9, 30}};
};

TEST_F(ScheduleRow, ASegmentWithoutScheduleGetsItsDefaultRowOnce) {
  store::CatRecord category{};
  store::ScpRecord segment{};
  ASSERT_EQ(store::CatAccess(1, store::ACCESS_READ, &category), 0);
  ASSERT_EQ(store::ScpAccess(3, store::ACCESS_READ, &segment), 0);
  ASSERT_EQ(store::DeleteCurrentRecord(store::TimTable, 1, 5, 1), 1);  // the free skating's row
  store::TimRecord row{};
  ASSERT_EQ(ReadOrCreateScheduleRow(category, segment, row), 0);
  EXPECT_EQ(row.TIM_ID, 7);
  EXPECT_EQ(row.SCP_ID, 3);
  EXPECT_EQ(row.EVT_ID, 1);
  EXPECT_STREQ(row.TIM_DATE, "20270301");
  EXPECT_EQ(row.TIM_WARMUP, 360);  // senior singles
  EXPECT_EQ(row.TIM_JUDFST, 120);
  EXPECT_EQ(row.TIM_JUDLST, 120);
  EXPECT_EQ(row.TIM_RESURF, 900);
  EXPECT_EQ(row.TIM_PERFOR, segment.SCP_OFPTIM);
  EXPECT_EQ(row.TIM_JDW, 'F');
  EXPECT_EQ(row.TIM_STATUS, 'c');
  EXPECT_EQ(row.TIM_INTCAT, 'b');
  EXPECT_TRUE(store::TakeQueuedSyncTexts().empty());
  const int32_t rows = store::TimTable->RecordCount();
  store::TimRecord again{};
  ASSERT_EQ(ReadOrCreateScheduleRow(category, segment, again), 0);
  EXPECT_EQ(again.TIM_ID, 7);
  EXPECT_EQ(store::TimTable->RecordCount(), rows);
}

}  // namespace
}  // namespace skx::setup
