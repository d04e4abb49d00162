/*
 * Checks the defaults given to new event and category records, and the line that a category shows
 * in its browser.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/store/records.h"
#include "platform/os/clock.h"
#include "setup/events/category_browser.h"
#include "setup/events/event_browser.h"

namespace skx::setup {
namespace {

// The clock source is a pointer to a member of the fixture, so it must be unset before the fixture
// is destroyed.
class TodayIs : public ::testing::Test {
 protected:
  void SetUp() override { os::SetClockSource(&clock_); }
  void TearDown() override { os::SetClockSource(nullptr); }
  os::FixedClock clock_{os::LocalTime{2027, 3, 1, 9, 30}};
};

TEST_F(TodayIs, ANewEventBeginsTodayWithTheDefaultsOfAPlannedEvent) {
  store::EvtRecord event{};
  // The id and name are filled beforehand to show that the defaults wipe old contents instead of
  // adding to them.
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
  // Five one-letter fields are compared as one string, so the position of a difference tells which
  // field is wrong.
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
  // A TEC_ID other than 0 puts the category in a team competition, which adds a tab and the type
  // to the name.
  category.TEC_ID = 1;
  EXPECT_EQ(CategoryLine(category), "Men \tSingles - Male");
  category.CAT_TYPE = 'D';
  EXPECT_EQ(CategoryLine(category), "Men \tIce Dance");
}

}  // namespace
}  // namespace skx::setup
