/*
 * Checks the warm-up defaults and the schedule lookups of a team event. The warm-up cases need
 * only records in memory; the team cases change table rows through the accessors, call a lookup
 * and compare its result or the row read back. TIM row numbers follow the schedule and not SCP_ID:
 * row 2 is the women's short program (segment 3), row 5 the men's free skating (segment 2).
 * Changes add up within a test, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/xbase/table.h"
#include "setup/scenario_folder.h"
#include "setup/schedule/category_lookups.h"
#include "setup/schedule/schedule_texts.h"
#include "setup/schedule/team_schedule.h"
#include "setup/schedule/warm_up_defaults.h"

namespace skx::setup {
namespace {

TEST(WarmUpDefaults, ByCategoryLevelAndSegmentType) {
  // Type, level and segment type decide together. A free dance gets 300 seconds at level 'S' but
  // 180 at 'V', and singles at level 'V' get 240 for segment type 'S' but 360 for 'Q'.
  struct Case {
    char type, level, segmentType;
    int32_t seconds;
  };
  const Case cases[] = {
      {'D', 'S', 'F', 300}, {'D', 'S', 'C', 240}, {'D', 'J', 'Q', 240}, {'D', 'V', 'F', 180},
      {'S', 'R', 'F', 240}, {'S', 'R', 'S', 360}, {'P', 'I', 'F', 300}, {'S', 'V', 'S', 240},
      {'S', 'M', 'F', 300}, {'S', 'V', 'Q', 360}, {'S', 'S', 'S', 360}, {'T', 'S', 'F', 0},
      {'M', 'V', 'S', 360},
  };
  for (const Case& c : cases) {
    auto category = std::make_unique<store::CatRecord>();
    auto segment = std::make_unique<store::ScpRecord>();
    category->CAT_TYPE = c.type;
    category->CAT_LEVEL = c.level;
    segment->SCP_TYPE = c.segmentType;
    EXPECT_EQ(DefaultWarmUpSeconds(*category, *segment), c.seconds)
        << c.type << c.level << c.segmentType;
  }
  // The last group has a default of its own, 60 seconds for type 'T', whose ordinary warm-up is 0
  // in the table above.
  store::CatRecord synchronized{};
  synchronized.CAT_TYPE = 'T';
  EXPECT_EQ(DefaultLastGroupSeconds(synchronized), 60);
  synchronized.CAT_TYPE = 'S';
  EXPECT_EQ(DefaultLastGroupSeconds(synchronized), 0);
}

// The team event: four team categories (Men 1, Women 2, Pairs 3, Ice Dance
// 4) with a short (odd SCP_ID) and a free segment each, scheduled SP on 5
// March and FS on 7 March.
class TeamSchedule : public testing::ScenarioTest {
 protected:
  TeamSchedule() : ScenarioTest("team-event") {}

  // Reads the row first so that the write keeps the other fields. A null date or a negative begin
  // leaves that field alone, but the status is written on every call and falls back to 'c'. A
  // failing ASSERT leaves only this helper, not the calling test.
  static void EditSchedule(int32_t timId, const char* date, int32_t begin, char status = 'c') {
    auto row = std::make_unique<store::TimRecord>();
    ASSERT_EQ(store::TimAccess(timId, store::ACCESS_READ, row.get()), 0);
    if (date != nullptr) CopyText(row->TIM_DATE, date);
    if (begin >= 0) row->TIM_BEGTIM = begin;
    row->TIM_STATUS = status;
    ASSERT_EQ(store::TimAccess(timId, store::ACCESS_WRITE, row.get()), 0);
  }
  // Returns a value, so it has to use EXPECT: ASSERT compiles only in functions returning void.
  static store::TecRecord ReadCompetition() {
    store::TecRecord competition{};
    EXPECT_EQ(store::TecAccess(1, store::ACCESS_READ, &competition), 0);
    return competition;
  }
};

TEST_F(TeamSchedule, DateComesBeforeTimeOfDay) {
  // Men's short program moves to the day between, at 8:00: earlier in the day
  // than every other row, yet after the whole of 5 March.
  EditSchedule(1, "20260306", 8 * 3600);
  const auto entries = ListTeamScheduleEntries(1);
  ASSERT_EQ(entries.size(), 8u);
  // Index 3 comes right after segments 3, 5 and 7, the short programs still on 5 March.
  EXPECT_EQ(entries[3].SCP_ID, 1);
  EXPECT_EQ(entries[3].CAT_NAME, "Men");
  EXPECT_EQ(entries[3].SCP_NAME, "Men Short Program");
  const TeamScheduleSegments last = FindTeamScheduleSegments(1);
  // The result names the last segment of each kind, so the moved segment 1 replaces segment 7.
  EXPECT_EQ(last.shortProgram, 1);
  EXPECT_EQ(last.freeSkating, 8);

  auto competition = ReadCompetition();
  // Zeroed slots make sure that the order checked below comes from the call and not from the
  // scenario.
  for (int32_t& slot : competition.TEC_SCPIDn) slot = 0;
  ASSERT_EQ(store::TecAccess(1, store::ACCESS_WRITE, &competition), 0);
  OrderTeamSegmentsBySchedule(1);
  const int32_t expected[] = {3, 5, 7, 1, 2, 4, 6, 8};
  competition = ReadCompetition();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(competition.TEC_SCPIDn[i], expected[i]) << i;
}

TEST_F(TeamSchedule, SegmentsOutsideTeamsAndOtherEventsAreLeftOut) {
  // The ice dance leaves the team competition; an event without schedule
  // rows finds nothing and writes nothing.
  ASSERT_EQ(SetCategoryTeamCompetition(4, 1, 'x'), 0);
  const auto entries = ListTeamScheduleEntries(1);
  // Segments 7 and 8 drop out with category 4, which leaves 6 as the last free segment.
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(FindTeamScheduleSegments(1).freeSkating, 6);
  auto competition = ReadCompetition();
  // Six segments fill slots 0 to 5 as 1, 3, 5, 2, 4, 6, so the 42 in slot 6 must survive, and so
  // must the 8 that slot 7 had before.
  competition.TEC_SCPIDn[6] = 42;
  ASSERT_EQ(store::TecAccess(1, store::ACCESS_WRITE, &competition), 0);
  OrderTeamSegmentsBySchedule(1);
  EXPECT_EQ(ReadCompetition().TEC_SCPIDn[3], 2);
  EXPECT_EQ(ReadCompetition().TEC_SCPIDn[5], 6);
  EXPECT_EQ(ReadCompetition().TEC_SCPIDn[6], 42) << "later slots keep their values";
  EXPECT_EQ(ReadCompetition().TEC_SCPIDn[7], 8);

  const TeamScheduleSegments none = FindTeamScheduleSegments(2);
  EXPECT_EQ(none.shortProgram, -1);
  EXPECT_EQ(none.freeSkating, -1);
  EXPECT_EQ(CategoryType(4), 'D');
  ASSERT_EQ(SetCategoryTeamCompetition(4, 1, store::ACCESS_WRITE), 0);
  EXPECT_EQ(FindTeamScheduleSegments(1).freeSkating, 8);
}

TEST_F(TeamSchedule, AfterTextAndCounts) {
  EXPECT_EQ(AfterSegmentText(1), "");
  EXPECT_EQ(LastScheduledSegment(1), 8);
  EXPECT_EQ(LastScheduledSegment(2), 0);
  // Both 'g' and 'h' qualify a row for the text, and the latest such row in the schedule wins.
  // With row 5 back at 'c' the text falls back to row 2.
  EditSchedule(2, nullptr, -1, 'g');
  EditSchedule(5, nullptr, -1, 'h');
  EXPECT_EQ(AfterSegmentText(1), "After Men Men Free Skating");
  EditSchedule(5, nullptr, -1, 'c');
  EXPECT_EQ(AfterSegmentText(1), "After Women Women Short Program");
  EXPECT_EQ(AfterSegmentTextIn(1, 'G'), "Nach Damen - Women Short Program");

  EXPECT_EQ(CountFreeSegments(1, false), 4);
  EXPECT_EQ(CountFreeSegments(1, true), 0);
  auto category = std::make_unique<store::CatRecord>();
  ASSERT_EQ(store::CatAccess(2, store::ACCESS_READ, category.get()), 0);
  // With true, the free segment count depends on the category's status: this 'D' alone raises it
  // from 0 to 1.
  category->CAT_STAT = 'D';
  ASSERT_EQ(store::CatAccess(2, store::ACCESS_WRITE, category.get()), 0);
  EXPECT_EQ(CountFreeSegments(1, true), 1);

  EXPECT_EQ(CountMedalSegments(1, false), 4);
  EXPECT_EQ(CountMedalSegments(1, true), 0);
  // With true, the medal count looks at the schedule row instead. The 'D' of category 2 left it at
  // 0; 'h' on row 6 makes it 1.
  EditSchedule(6, nullptr, -1, 'h');
  EXPECT_EQ(CountMedalSegments(1, true), 1);
}

TEST_F(TeamSchedule, LookupsWithoutTheScheduleTable) {
  // TIM not open: the lookups say so instead of walking nothing.
  xbase::Table* saved = store::TimTable;
  // The table pointer is global, so it must be put back at the end. EXPECT, unlike ASSERT, cannot
  // leave the test before that happens.
  store::TimTable = nullptr;
  // nullopt is distinct from the empty text of a schedule in which no row qualifies yet.
  // LastScheduledSegment makes no such distinction and gives 0 in both situations.
  EXPECT_EQ(AfterSegmentText(1), std::nullopt);
  EXPECT_EQ(CountFreeSegments(1, false), -1);
  EXPECT_EQ(CountMedalSegments(1, false), -1);
  EXPECT_EQ(LastScheduledSegment(1), 0);
  EXPECT_TRUE(ListTeamScheduleEntries(1).empty());
  store::TimTable = saved;
}

TEST_F(TeamSchedule, CategoryAndCompetitionLookups) {
  auto segment = std::make_unique<store::ScpRecord>();
  ASSERT_EQ(store::ScpAccess(2, store::ACCESS_READ, segment.get()), 0);
  CopyText(segment->SCP_SNAM, "FX");
  ASSERT_EQ(store::ScpAccess(2, store::ACCESS_WRITE, segment.get()), 0);
  auto category = std::make_unique<store::CatRecord>();
  ASSERT_EQ(store::CatAccess(1, store::ACCESS_READ, category.get()), 0);
  // The third slot has no segment behind it, so the update must clear "ZZ" as well as copy "FX"
  // into the second slot.
  CopyText(category->CAT_SCPSNn[2], "ZZ");
  ASSERT_EQ(store::CatAccess(1, store::ACCESS_WRITE, category.get()), 0);

  ASSERT_EQ(UpdateSegmentShortNames(1), 0);
  // The record in memory still holds the old names, so the row has to be read again.
  ASSERT_EQ(store::CatAccess(1, store::ACCESS_READ, category.get()), 0);
  EXPECT_STREQ(category->CAT_SCPSNn[0], "SP");
  EXPECT_STREQ(category->CAT_SCPSNn[1], "FX");
  EXPECT_STREQ(category->CAT_SCPSNn[2], "") << "an empty slot loses its short name";
  EXPECT_EQ(UpdateSegmentShortNames(99), -1);

  EXPECT_EQ(CategoryGender(3), 'X');
  EXPECT_EQ(CategoryGender(99), ' ');
  EXPECT_EQ(CategoryType(99), ' ');
  EXPECT_EQ(TeamCompetitionName(1), "Team Competition");
  EXPECT_EQ(TeamCompetitionName(0), "None");
  EXPECT_EQ(TeamCompetitionName(7), "None");
  EXPECT_EQ(SetCategoryTeamCompetition(99, 1, store::ACCESS_WRITE), -1);
}

}  // namespace
}  // namespace skx::setup
