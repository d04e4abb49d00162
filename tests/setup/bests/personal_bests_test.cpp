/*
 * Checks how best scores are raised from a loaded segment, ranked, listed as a top ten and
 * cleared. AppendBest puts rows into the bests table, while LoadEntry fills the matching slots of
 * the competition block. The calls under test work on this shared state, so entries and rows must
 * be in place before them. Results are mostly read back from the table by owner id, so that a
 * change made in memory alone would not pass.
 */
#include "setup/bests/personal_bests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

constexpr int kPersonalFree = 1;  // group 0, column 1
constexpr int kSeasonFree = 5;    // group 1, column 1
// A score index is group * 4 + column: the total is column 3, so 0 * 4 + 3 = 3 for the personal
// best and 1 * 4 + 3 = 7 for the season best.
constexpr int kPersonalTotal = 3;
constexpr int kSeasonTotal = 7;

// The bests table of the small event (empty at first) and a loaded free
// skating built in the block: persons 9-12 skate in singles, 13-16 too,
// 1-8 are clubs and the rest officials.
class PersonalBests : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, and the reset comes before the fields below, since a later
    // reset would undo them.
    SmallEventTest::SetUp();
    block::ResetCompetitionBlock();
    block::LoadedCategory->CAT_TYPE = 'S';
    block::CurrentSegment = &block::LoadedSegments[0];
    block::CurrentSegment->SCP_TYPE = 'F';
    // Any total expected in these tests depends on this value; the test that sets it to 1 expects
    // none.
    block::CurrentSegment->SCP_NWCAT = 3;
    block::CurrentTimeRow = &block::LoadedTimeRows[0];
    // The year of this date is the one expected behind an event name that lacks it: "Spring Cup"
    // is stored as "Spring Cup 2026".
    CopyText(block::CurrentTimeRow->TIM_DATE, "20260214");
    CopyText(block::LoadedEvent->EVT_NAME, "Small Trophy 2026");
  }

  // Returns the record as written, so that a test can pass it on to LoadEntry or change it and
  // write it again. The scores fill the indexes from 0 without a bounds check; the longest list
  // used here has 8, indexes 0 to 7.
  static store::BstRecord AppendBest(int32_t owner, char type, std::vector<int32_t> scores) {
    store::BstRecord best{};
    // Both ids take the owner, which lets Stored and HasRow find the row by person.
    best.BST_ID = best.PCT_ID = owner;
    best.BST_CATTYP = type;
    for (size_t n = 0; n < scores.size(); ++n) best.BST_nPBSCR[n] = scores[n];
    EXPECT_EQ(store::BstTable->AppendBlank(), xbase::kOk);
    // Id -1 means the current row, here the blank one just appended, so the two calls must stay in
    // this order.
    EXPECT_EQ(store::BstAccess(-1, store::ACCESS_WRITE, &best), 0);
    return best;
  }
  // A loaded entry of the person with its bests row (or none).
  static void LoadEntry(int n, int32_t person, char performanceStatus, int16_t points,
                        char entryStatus, int32_t total, const store::BstRecord& bests = {}) {
    // The count only grows: loading slot 0 after slot 3 still leaves it at 4.
    block::Live->EntryCount = static_cast<int16_t>(std::max<int>(block::Live->EntryCount, n + 1));
    block::EntryPersons[n].PCT_ID = person;
    block::Entries[n].PCT_ID = person;
    block::Entries[n].PAR_ID = n + 1;
    block::Entries[n].PAR_STAT = entryStatus;
    block::Entries[n].PAR_TPOINT = total;
    block::Performances[n].PRF_STAT = performanceStatus;
    block::Performances[n].PRF_POINTS = points;
    block::EntryBests[n] = bests;
  }
  static store::BstRecord Stored(int32_t owner) {
    store::BstRecord best{};
    EXPECT_EQ(store::BstAccess(owner, store::ACCESS_READ, &best), 0) << owner;
    return best;
  }
  // Unlike Stored, a missing row is an answer here and not a test failure.
  static bool HasRow(int32_t owner) {
    store::BstRecord best{};
    return store::BstAccess(owner, store::ACCESS_READ, &best) == 0;
  }
};

TEST_F(PersonalBests, ScoresRiseOnlyAboveTheStoredBestOfTheSameCategoryType) {
  LoadEntry(0, 9, 'O', 15000, 'A', 25000);  // no row yet
  LoadEntry(1, 10, 'O', 15000, 'A', 25000, AppendBest(10, 'P', {100}));
  // Index 1 equals the new 15000, and the 'W' entry brings a total of 30000 that must not reach
  // index 3.
  LoadEntry(2, 11, 'O', 15000, 'W', 30000, AppendBest(11, 'S', {15000, 15000, 0, 0, 15000}));
  // The personal best of 20000 lies above the new 18000 and the season best is still 0, so the two
  // groups must be compared separately.
  LoadEntry(3, 12, 'O', 18000, 'A', 0, AppendBest(12, 'S', {0, 20000}));
  LoadEntry(4, 13, 'L', 20000, 'A', 0);
  RaiseBestsOfLoadedSegment();

  const store::BstRecord fresh = Stored(9);
  EXPECT_EQ(fresh.PCT_ID, 9);
  EXPECT_EQ(fresh.BST_CATTYP, 'S');
  for (int index : {kPersonalFree, kSeasonFree}) EXPECT_EQ(fresh.BST_nPBSCR[index], 15000);
  for (int index : {kPersonalTotal, kSeasonTotal}) {
    EXPECT_EQ(fresh.BST_nPBSCR[index], 25000);
    EXPECT_STREQ(fresh.BST_nPBEVT[index], "Small Trophy 2026");  // holds its year already
    EXPECT_STREQ(fresh.BST_nPBDAT[index], "20260214");
  }
  EXPECT_EQ(Stored(10).BST_nPBSCR[0], 100);  // bests of pairs
  EXPECT_EQ(Stored(10).BST_nPBSCR[kPersonalFree], 0);
  // An equal score and a total of an entry that is not 'A' change nothing.
  EXPECT_EQ(Stored(11).BST_nPBSCR[kPersonalFree], 15000);
  // The empty event name shows that the equal score did not rewrite the best; the score alone
  // could not tell.
  EXPECT_STREQ(Stored(11).BST_nPBEVT[kPersonalFree], "");
  EXPECT_EQ(Stored(11).BST_nPBSCR[kPersonalTotal], 0);
  // The season best rises below the personal best.
  EXPECT_EQ(Stored(12).BST_nPBSCR[kPersonalFree], 20000);
  EXPECT_EQ(Stored(12).BST_nPBSCR[kSeasonFree], 18000);
  EXPECT_FALSE(HasRow(13));  // a remaining performance never counts
}

TEST_F(PersonalBests, AFreeSkatingThatOpensItsCategoryCountsNoTotal) {
  // With the same total of 25000 as in the test before, this value alone keeps the total column at
  // 0.
  block::CurrentSegment->SCP_NWCAT = 1;
  CopyText(block::LoadedEvent->EVT_NAME, "Spring Cup");
  LoadEntry(0, 9, 'O', 15000, 'A', 25000);
  RaiseBestsOfLoadedSegment();
  EXPECT_EQ(Stored(9).BST_nPBSCR[kPersonalFree], 15000);
  EXPECT_STREQ(Stored(9).BST_nPBEVT[kPersonalFree], "Spring Cup 2026");
  EXPECT_EQ(Stored(9).BST_nPBSCR[kPersonalTotal], 0);
}

TEST_F(PersonalBests, RankingClearsThePlacesOfTheCategoryTypeAndPlacesTheLoadedEntries) {
  store::BstRecord outsider = AppendBest(14, 'S', {});
  // Places are indexed by group and column, here the personal total. The stale 5 must be gone
  // after ranking, though person 14 is not loaded.
  outsider.BestPlaces[0][3] = 5;
  ASSERT_EQ(store::BstAccess(14, store::ACCESS_WRITE, &outsider), 0);
  store::BstRecord pairs = AppendBest(15, 'P', {});
  pairs.BestPlaces[0][3] = 3;
  ASSERT_EQ(store::BstAccess(15, store::ACCESS_WRITE, &pairs), 0);
  LoadEntry(0, 9, 'O', 0, 'A', 0, AppendBest(9, 'S', {0, 0, 0, 20000}));
  LoadEntry(1, 10, 'O', 0, 'A', 0, AppendBest(10, 'S', {0, 0, 0, 30000}));

  // Among the loaded entries 30000 beats 20000, so person 10 gets place 1 and person 9 place 2.
  EXPECT_EQ(RankBests('S', 'M', 'S'), 1);
  EXPECT_EQ(Stored(14).BestPlaces[0][3], 0);
  EXPECT_EQ(Stored(15).BestPlaces[0][3], 3);
  EXPECT_EQ(Stored(10).BestPlaces[0][3], 1);
  EXPECT_EQ(Stored(9).BestPlaces[0][3], 2);
}

TEST_F(PersonalBests, TopTenOfOneGenderWithLaterRowsFirstOnEqualScores) {
  // Owners 1-12 (clubs and men) score 1000 times their id; owner 5 ties with 3.
  for (int32_t owner = 1; owner <= 12; ++owner) {
    const int32_t score = owner == 5 ? 3000 : owner * 1000;
    // The score goes to indexes 3 and 7, so the personal and the season list start out alike and
    // clearing one can be told from clearing both.
    store::BstRecord best = AppendBest(owner, 'S', {0, 0, 0, score, 0, 0, 0, score});
    CopyText(best.BST_nPBEVT[kPersonalTotal], "Cup");
    CopyText(best.BST_nPBDAT[kPersonalTotal], "20260101");
    // AppendBest has already written the row, so the event and date need this second write, by
    // owner id.
    ASSERT_EQ(store::BstAccess(owner, store::ACCESS_WRITE, &best), 0);
  }
  AppendBest(13, 'S', {0, 0, 0, 99000});   // a woman
  AppendBest(999, 'S', {0, 0, 0, 99000});  // no such person
  AppendBest(14, 'P', {0, 0, 0, 99000});   // pairs

  BestEntry rows[TOP_TEN_ROWS];
  EXPECT_EQ(TopTenBests(0, BEST_TOTAL_COLUMN, rows, 'S', 'M'), 1);
  // Owners 5 and 3 both have 3000, and 5 was appended later, so it comes first. They do not share
  // a rank: they get 9 and 10, and owners 2 and 1 drop out.
  const int32_t expected[TOP_TEN_ROWS] = {12, 11, 10, 9, 8, 7, 6, 4, 5, 3};
  for (int place = 0; place < TOP_TEN_ROWS; ++place) {
    EXPECT_EQ(rows[place].personId, expected[place]) << place;
    EXPECT_EQ(rows[place].rank, place + 1);
    EXPECT_EQ(rows[place].orderIndex, place + 1);
  }
  EXPECT_EQ(rows[0].score, 12000);
  EXPECT_STREQ(rows[0].event, "Cup");
  EXPECT_STREQ(rows[0].date, "20260101");
  EXPECT_STREQ(rows[3].nation, "AUT");  // person 9
  EXPECT_STREQ(rows[3].name, "Lukas Gruber");

  // After the season bests are cleared their list stays empty.
  EXPECT_EQ(TopTenBests(1, BEST_TOTAL_COLUMN, rows, 'S', 'M'), 1);
  EXPECT_EQ(rows[0].personId, 12);
  EXPECT_EQ(ClearBests(1), 0);
  EXPECT_EQ(TopTenBests(1, BEST_TOTAL_COLUMN, rows, 'S', 'M'), 1);
  // The array still held the earlier list, so rank 0 in each row shows that the call empties rows
  // it cannot fill.
  for (const BestEntry& row : rows) EXPECT_EQ(row.rank, 0);
  // Clearing group 1 must leave the scores and event names of group 0 alone.
  EXPECT_EQ(Stored(12).BST_nPBSCR[kPersonalTotal], 12000);
  EXPECT_STREQ(Stored(12).BST_nPBEVT[kPersonalTotal], "Cup");
}

}  // namespace
}  // namespace skx::setup
