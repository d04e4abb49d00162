#include <gtest/gtest.h>

#include "block_fixture.h"
#include "scoring/calc/segment_placing.h"
#include "scoring/calc/start_order.h"

namespace skx::scoring {
namespace {

class SegmentRankingTest : public testing::BlockTest {
 protected:
  static int16_t Place(int row) { return block::Performances[row].PRF_PLACE; }
};

// Scored, invalid, remaining by start number, not in the segment, withdrawn.
TEST_F(SegmentRankingTest, StatusGroupsPointsAndPlaces) {
  const int a = AddEntry("GER", "ALPHA", 'A', 'O', 5000, 1);
  const int w = AddEntry("AUT", "WITHDRAWN", 'W', 'O', 9000, 2);
  const int b = AddEntry("FRA", "BRAVO", 'A', 'O', 6000, 4);
  const int late = AddEntry("ITA", "LATE", 'A', 'L', 0, 7);
  const int early = AddEntry("ESP", "EARLY", 'A', 'L', 0, 3);
  const int invalid = AddEntry("SUI", "INVALID", 'A', 'I', 0, 5);
  const int absent = AddEntry("SWE", "ABSENT", 'A', 'M', 0, 0);
  const int zero = AddEntry("NOR", "ZERO", 'A', 'O', 0, 6);
  Segment().SCP_MPRIO = '0';

  ASSERT_EQ(PlaceSegment(), 0);
  EXPECT_EQ(Rows(block::SegmentOrder),
            (std::vector<int>{b, a, zero, invalid, early, late, absent, w}));
  EXPECT_EQ(Place(b), 1);
  EXPECT_EQ(Place(a), 2);
  EXPECT_EQ(Place(zero), 0);  // no points, no place, but listed among the scored
  EXPECT_EQ(Place(early), 0);
  EXPECT_EQ(Place(w), 8);  // listed last, its points still give it a place
  EXPECT_EQ(block::Performances[late].PRF_INDEX, 6);
  EXPECT_EQ(block::OldPerformances[a].PER_PLACE, 2);
  EXPECT_EQ(block::OldPerformances[a].PER_INDEX, 2);
  // The entries' column of the segment's slot.
  EXPECT_EQ(block::Entries[b].PAR_PLACEn[0], 1);
  EXPECT_EQ(block::Entries[b].PAR_INDEXn[0], 1);
  EXPECT_EQ(block::Entries[b].PAR_POINTn[0], 6000);
  EXPECT_EQ(block::Entries[late].PAR_STATn[0], 'L');
  EXPECT_EQ(block::SegmentOrder[0].place, 1);
}

TEST_F(SegmentRankingTest, TieValueOfTheSegmentDecidesSharedPlaces) {
  struct Case {
    char rule;
    int16_t m1Second;  // technical score of the second entry (first has 3000)
    int16_t m2Second;
    std::vector<int> order;
    int16_t placeFirst, placeSecond;
  };
  // Entries: 0 "BETA" and 1 "ALPHA" of the same nation, both 7000 points.
  const Case cases[] = {
      {'0', 3500, 3500, {1, 0}, 1, 1},  // always shared, names order
      {'1', 3500, 3500, {1, 0}, 2, 1},  // better technical score first
      {'1', 3000, 4000, {1, 0}, 1, 1},  // equal technical: shared
      {'2', 3500, 3500, {0, 1}, 1, 2},  // better component score first
      {'X', 3500, 3500, {1, 0}, 1, 1},  // unknown rule: no tie value
  };
  for (const Case& c : cases) {
    block::Live->EntryCount = 0;
    block::ResetCompetitionBlock();
    const int first = AddEntry("GER", "BETA", 'A', 'O', 7000);
    const int second = AddEntry("GER", "ALPHA", 'A', 'O', 7000);
    block::Performances[first].PRF_M1TOT = 3000;
    block::Performances[first].PRF_M2TOT = 4000;
    block::Performances[second].PRF_M1TOT = c.m1Second;
    block::Performances[second].PRF_M2TOT = c.m2Second;
    Segment().SCP_MPRIO = c.rule;
    PlaceSegment();
    EXPECT_EQ(Rows(block::SegmentOrder), c.order) << c.rule;
    EXPECT_EQ(Place(first), c.placeFirst) << c.rule;
    EXPECT_EQ(Place(second), c.placeSecond) << c.rule;
  }
}

TEST_F(SegmentRankingTest, InvalidResultsListDisqualifiedLast) {
  const int u = AddEntry("AAA", "U", 'U', 'I');
  const int d = AddEntry("AAA", "D", 'D', 'I');
  const int i2 = AddEntry("BBB", "I", 'A', 'I');
  const int i1 = AddEntry("AAA", "I", 'A', 'I');
  PlaceSegment();
  EXPECT_EQ(Rows(block::SegmentOrder), (std::vector<int>{i1, i2, d, u}));
}

TEST_F(SegmentRankingTest, StartOrderPutsMissingNumbersLast) {
  AddEntry("A", "A", 'A', 'L', 0, 3);
  AddEntry("B", "B", 'A', 'L', 0, 0);
  AddEntry("C", "C", 'A', 'L', 0, 1);
  AddEntry("D", "D", 'A', 'L', 0, 2);
  SortByStartNumber();
  EXPECT_EQ(Rows(block::StartOrder), (std::vector<int>{2, 3, 0, 1}));
}

}  // namespace
}  // namespace skx::scoring
