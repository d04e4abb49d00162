/*
 * Checks how a category keeps its segments in numbered slots: finding a free one, finding the last
 * one, moving a segment, and refusing a new one. The slot tests work on records in memory, while
 * the team limit reads and deletes records of a scenario.
 */
#include "setup/events/segment_links.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// Fills the slots from the first on; a 0 in the list leaves a gap. The index is not checked, so
// the list must fit the slot array.
store::CatRecord WithLinks(std::initializer_list<int32_t> links) {
  store::CatRecord category{};
  int i = 0;
  for (int32_t id : links) category.CAT_SCPIDn[i++] = id;
  return category;
}

// Slots count from 1, and a gap is used first: {5, 0, 7} gives 2. Six filled slots give 7, one
// past the last, and then a refusal text is returned instead of null.
TEST(SegmentLinks, ANewSegmentTakesTheFirstFreeSlotAndASeventhHasNone) {
  const struct {
    store::CatRecord category;
    int16_t slot;
  } cases[] = {
      {WithLinks({}), 1},
      {WithLinks({5, 6}), 3},
      {WithLinks({5, 0, 7}), 2},
      {WithLinks({1, 2, 3, 4, 5, 6}), 7},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstFreeSegmentSlot(c.category), c.slot);
  EXPECT_NE(NewSegmentRefusal(cases[3].category), nullptr);
  EXPECT_EQ(NewSegmentRefusal(cases[1].category), nullptr);
}

TEST(SegmentLinks, TheLastSegmentIsTheHighestFilledSlot) {
  EXPECT_EQ(LastLinkedSegment(WithLinks({11, 12, 0, 14})), 14);
  EXPECT_EQ(LastLinkedSegment(WithLinks({})), 0);
}

TEST(SegmentLinks, MovingASegmentEmptiesItsOldSlot) {
  store::CatRecord category = WithLinks({21, 0, 23});
  std::strcpy(category.CAT_SCPSNn[0], "SP");
  // Position 2 is index 1. The last segment stays 23, because index 2 is still the highest filled
  // slot.
  LinkSegment(category, 21, 2, "FS");
  EXPECT_EQ(category.CAT_SCPIDn[0], 0);
  EXPECT_STREQ(category.CAT_SCPSNn[0], "");
  EXPECT_EQ(category.CAT_SCPIDn[1], 21);
  EXPECT_STREQ(category.CAT_SCPSNn[1], "FS");
  EXPECT_EQ(category.CAT_LSCPID, 23);
  // Position 0 links nowhere.
  LinkSegment(category, 23, 0, "QF");
  EXPECT_EQ(category.CAT_SCPIDn[2], 0);
  EXPECT_EQ(category.CAT_LSCPID, 21);
}

// The team competition's eight slots count the segments of all its
// categories, linked or not.
class TeamSegmentLimit : public testing::ScenarioTest {
 protected:
  TeamSegmentLimit() : ScenarioTest("team-event") {}
};

TEST_F(TeamSegmentLimit, ANinthSegmentOfTheTeamCompetitionIsRefused) {
  store::CatRecord men{};
  ASSERT_EQ(store::CatAccess(1, store::ACCESS_READ, &men), 0);
  ASSERT_GT(men.TEC_ID, 0);
  // The refusal comes from the competition's eight existing segments, not from the slots of this
  // category.
  EXPECT_NE(NewSegmentRefusal(men), nullptr);
  // With one segment fewer there is room again.
  ASSERT_EQ(store::DeleteCurrentRecord(store::ScpTable, 1, 8, 0), 1);
  EXPECT_EQ(NewSegmentRefusal(men), nullptr);
  // A category outside the team competition is not limited by it.
  men.TEC_ID = 0;
  EXPECT_EQ(NewSegmentRefusal(men), nullptr);
}

}  // namespace
}  // namespace skx::setup
