/*
 * Checks how schedule entries and officials become browser rows and lines, which defaults a new
 * schedule entry gets, and how a request for officials' data reaches a registered hook. The tests
 * on the team-event scenario change or append records through the store accessors, then call the
 * code under test and compare texts and ids. The duration and hook tests need no tables. The row
 * container already has its full size when the filler gets it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_table.h"
#include "setup/event_lists/official_browser.h"
#include "setup/event_lists/official_services.h"
#include "setup/event_lists/schedule_browser.h"
#include "setup/event_lists/schedule_rows.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// Schedule times count seconds from midnight: 8 * kHour is 28800 and is shown as 08:00:00.
constexpr int32_t kHour = 3600;

// An end at or before the begin gets a day of 86400 seconds added: 23:00 to 01:00 is 3600 - 82800
// + 86400 = 7200. Equal times therefore last 24 hours, not zero.
TEST(ScheduleDuration, AnEndNotLaterThanTheBeginLiesOnTheNextDay) {
  struct Case {
    int32_t begin, end, duration;
  } cases[] = {
      {10 * kHour, 12 * kHour, 2 * kHour},
      {23 * kHour, 1 * kHour, 2 * kHour},    // past midnight
      {12 * kHour, 12 * kHour, 24 * kHour},  // a whole day
      {0, 0, 24 * kHour},
      {23 * kHour, 23 * kHour + 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScheduleDuration(c.begin, c.end), c.duration) << c.begin << " " << c.end;
}

// The team event has eight schedule entries, two days of four segments.
class EventLists : public testing::ScenarioTest {
 protected:
  EventLists() : ScenarioTest("team-event") {}

  static BrowseRows Rows() {
    BrowseRows rows;
    rows.rows.resize(TIME_SCHEDULE_ROWS);
    return rows;
  }
  // The id -1 addresses the table's current record, here the blank one just appended, so the
  // append must come before the write. A failed ASSERT leaves this helper only; the calling test
  // goes on.
  static void AppendSchedule(int32_t id, int32_t eventId, const char* date, int32_t begin) {
    store::TimRecord schedule{};
    schedule.TIM_ID = id;
    schedule.EVT_ID = eventId;
    schedule.SCP_ID = 1;
    std::snprintf(schedule.TIM_DATE, sizeof schedule.TIM_DATE, "%s", date);
    schedule.TIM_BEGTIM = begin;
    ASSERT_EQ(store::TimTable->AppendBlank(), xbase::kOk);
    ASSERT_EQ(store::TimAccess(-1, store::ACCESS_WRITE, &schedule), 0);
  }
};

// Segment 99 does not exist, so entry 1 keeps its time but gets the notice in place of a segment
// name. The entry after it is unaffected, and row 8, the first beyond the eight entries, is marked
// unused by id -1.
TEST_F(EventLists, ScheduleRowsOfADeletedSegmentShowOnlyDateAndTime) {
  store::TimRecord schedule{};
  ASSERT_EQ(store::TimAccess(1, store::ACCESS_READ, &schedule), 0);
  schedule.SCP_ID = 99;
  ASSERT_EQ(store::TimAccess(1, store::ACCESS_WRITE, &schedule), 0);
  BrowseRows rows = Rows();
  FillTimeScheduleRows(rows, 1);
  EXPECT_EQ(rows.rows[0].id, 1);
  EXPECT_EQ(rows.rows[0].texts[1], "10:00:00");
  EXPECT_EQ(rows.rows[0].texts[2], "Segment deleted");
  EXPECT_EQ(rows.rows[0].texts[3], "");
  EXPECT_EQ(rows.rows[0].texts[6], "");
  EXPECT_EQ(rows.rows[1].texts[2], "Women");
  EXPECT_EQ(rows.rows[8].id, -1);
}

TEST_F(EventLists, AChampionshipScheduleFillsSixtyRowsInDateAndTimeOrder) {
  // 70 more entries of the event over ten days before the event's own, and
  // one of another event in between.
  int32_t id = 100;
  for (int day = 0; day < 10; ++day) {
    char date[9];
    std::snprintf(date, sizeof date, "202602%02d", 10 + day);
    // The slots run backwards so that append order and time order differ: on the first day id 100
    // begins at 14:00 and id 106 at 08:00.
    for (int slot = 6; slot >= 0; --slot) AppendSchedule(id++, 1, date, (8 + slot) * kHour);
  }
  // At 07:00 on the first day this entry would take row 0 if the event were not checked. Its id is
  // 170, after the seventy ids 100 to 169.
  AppendSchedule(id, 2, "20260210", 7 * kHour);
  BrowseRows rows = Rows();
  FillTimeScheduleRows(rows, 1);
  ASSERT_EQ(rows.rows[59].texts.size(), 8u);
  EXPECT_EQ(rows.rows[0].texts[1], "08:00:00");
  EXPECT_EQ(rows.rows[0].id, 106);  // the last appended of the first day
  EXPECT_EQ(rows.rows[6].texts[1], "14:00:00");
  EXPECT_EQ(rows.rows[7].texts[1], "08:00:00");
  // Sixty of the seventy February entries; the other event's entry and the
  // event's own entries in March are not among them.
  EXPECT_EQ(rows.rows[59].texts[1], "11:00:00");
  for (const BrowseRows::Row& row : rows.rows) {
    EXPECT_GE(row.id, 100);
    EXPECT_NE(row.id, id);
  }
}

TEST_F(EventLists, ANewScheduleEntryHasTheDefaultsOfItsSegment) {
  store::ScpRecord segment{};
  store::CatRecord category{};
  ASSERT_EQ(store::ScpAccess(2, store::ACCESS_READ, &segment), 0);
  ASSERT_EQ(store::CatAccess(1, store::ACCESS_READ, &category), 0);
  const store::TimRecord schedule = NewScheduleEntry(category, segment);
  // The eight existing entries have the ids up to 8, so the new one gets 9.
  EXPECT_EQ(schedule.TIM_ID, 9);
  EXPECT_EQ(schedule.SCP_ID, 2);
  EXPECT_EQ(schedule.EVT_ID, 1);
  EXPECT_EQ(schedule.TIM_STATUS, 'c');
  EXPECT_EQ(schedule.TIM_OUTSTA, 'A');
  EXPECT_EQ(schedule.TIM_GROUP, 'a');
  EXPECT_EQ(schedule.TIM_INTCAT, 'b');
  EXPECT_EQ(schedule.TIM_JDW, 'F');
  EXPECT_EQ(schedule.TIM_JUDFST, 120);
  EXPECT_EQ(schedule.TIM_RESURF, 900);
  EXPECT_EQ(schedule.TIM_BEGTIM, 0);
  EXPECT_EQ(std::string(schedule.TIM_NAME), "");
}

TEST_F(EventLists, OfficialLinesNameThePersonAndTheFunction) {
  store::OpeRecord official{};
  ASSERT_EQ(store::OpeAccess(10, store::ACCESS_READ, &official), 0);
  EXPECT_EQ(EventOfficialLine(official), "Thomas WEBER \tReferee");
  // No person has the id 99, so the whole line is replaced, the function included.
  official.PCT_ID = 99;
  EXPECT_EQ(EventOfficialLine(official), "Judge not assigned");
}

TEST(OfficialServices, TheOrisDataGoThroughTheRegisteredHookOnly) {
  SetOfficialsOrisData(3);  // nothing registered: nothing happens
  std::vector<int32_t> calls;
  const OfficialsOrisDataHook old =
      SetOfficialsOrisDataHook([&calls](int32_t eventId) { calls.push_back(eventId); });
  SetOfficialsOrisData(3);
  // The old hook goes back before the vector that the lambda refers to is destroyed.
  SetOfficialsOrisDataHook(old);
  EXPECT_EQ(calls, std::vector<int32_t>{3});
}

}  // namespace
}  // namespace skx::setup
