/*
 * Tests the rankings that are built on the competition block: category result, qualification
 * marks, points needed and best scores, then the medal, judge total, deviation and nation lists.
 * Each test writes points, places and statuses straight into the records, runs a ranking and
 * compares both the resulting order and the places stored back in the rows. Names and insertion
 * order are often chosen against the expected order, so that an untouched list would fail.
 * MarkQualified and CalcPointsNeeded are run after RankCategoryResult in these tests, because they
 * start from its result.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "block_fixture.h"
#include "scoring/calc/best_score_ranking.h"
#include "scoring/calc/category_ranking.h"
#include "scoring/calc/qualification.h"
#include "scoring/calc/ranking_context.h"
#include "scoring/calc/report_rankings.h"

namespace skx::scoring {
namespace {

// Adds segment types to the base block, a short 'S' in slot 0 and a free 'F' in slot 1, and a
// helper for entries that already have results.
class CategoryRankingTest : public testing::BlockTest {
 protected:
  void SetUp() override {
    // Must run first, as it allocates the block that the next lines write to.
    BlockTest::SetUp();
    block::LoadedSegments[0].SCP_TYPE = 'S';
    block::LoadedSegments[1].SCP_TYPE = 'F';
  }

  // An entry scored in the given slots with these points and places.
  static int Scored(const char* name, std::initializer_list<std::pair<int16_t, int16_t>> slots,
                    char status = 'A') {
    // The performance is marked 'O' here, and the loop does the same for each slot that is passed.
    // Slots left out keep the 'M' from AddEntry.
    const int n = AddEntry("GER", name, status, 'O');
    int slot = 0;
    for (auto [points, place] : slots) {
      block::Entries[n].PAR_POINTn[slot] = points;
      block::Entries[n].PAR_PLACEn[slot] = place;
      block::Entries[n].PAR_STATn[slot] = 'O';
      ++slot;
    }
    return n;
  }
  static int16_t Place(int row) { return block::Entries[row].PAR_TPLACE; }
};

// A, B and C each total 16000, for example 6000 + 10000 for A. Their places in slot 1 are 3, 2 and
// 1, which reverses the order in which they were added. D has only 12000 and comes last.
TEST_F(CategoryRankingTest, EqualTotalsAreSeparatedByTheLastSegmentPlace) {
  const int a = Scored("A", {{6000, 1}, {10000, 3}});
  const int b = Scored("B", {{5000, 2}, {11000, 2}});
  const int c = Scored("C", {{4000, 3}, {12000, 1}});
  const int d = Scored("D", {{3000, 4}, {9000, 4}});
  Segment().SCP_NWCAT = 2;
  ASSERT_EQ(RankCategoryResult(), 0);
  EXPECT_EQ(Rows(block::CategoryOrder), (std::vector<int>{c, b, a, d}));
  EXPECT_EQ(Place(c), 1);
  EXPECT_EQ(Place(b), 2);
  EXPECT_EQ(Place(a), 3);
  EXPECT_EQ(Place(d), 4);
  EXPECT_EQ(block::Entries[a].PAR_TPOINT, 16000);
  EXPECT_EQ(block::Entries[a].PAR_INDEX, 3);
  EXPECT_EQ(block::Entries[a].PAR_IPLACn[1], 3);  // intermediate place of slot 2
  EXPECT_EQ(block::Entries[a].PAR_IINDXn[1], 3);
  EXPECT_EQ(Ranking.last, 1);
  EXPECT_EQ(Ranking.played, 2);
}

// All three total 10000 and share place 1 in the last slot, so slot 1 decides: B and C were first
// there and A second. A's better place in slot 0 no longer matters, which shows that the
// comparison runs backwards from the last segment.
TEST_F(CategoryRankingTest, SharedLastPlacesFallBackOnTheEarlierSegments) {
  block::LoadedSegments[2].SCP_TYPE = 'F';
  const int a = Scored("A", {{5000, 1}, {3000, 2}, {2000, 1}});
  const int b = Scored("B", {{4000, 2}, {4000, 1}, {2000, 1}});
  const int c = Scored("C", {{4000, 2}, {4000, 1}, {2000, 1}});
  RankCategoryResult();
  // These are slot numbers counted from 0, not numbers of segments.
  EXPECT_EQ(Ranking.last, 2);
  EXPECT_EQ(Ranking.previous, 1);
  EXPECT_EQ(Ranking.earlier, 0);
  EXPECT_EQ(Rows(block::CategoryOrder), (std::vector<int>{b, c, a}));
  EXPECT_EQ(Place(b), 1);
  EXPECT_EQ(Place(c), 1);  // same total and the same three places
  EXPECT_EQ(Place(a), 3);
}

// Both entries total 9000. B has the better place in the last slot, but with pattern dances alone
// that place is not used to separate them.
TEST_F(CategoryRankingTest, PatternDancesShareEqualTotals) {
  for (int slot : {0, 1, 2}) block::LoadedSegments[slot].SCP_TYPE = 'C';
  const int a = Scored("A", {{3000, 2}, {3000, 1}, {3000, 2}});
  const int b = Scored("B", {{3000, 1}, {3000, 2}, {3000, 1}});
  RankCategoryResult();
  EXPECT_EQ(Ranking.patternDances, 1);
  EXPECT_EQ(Place(a), 1);
  EXPECT_EQ(Place(b), 1);
  EXPECT_EQ(Rows(block::CategoryOrder), (std::vector<int>{a, b}));  // names order

  // Only one pattern dance played of three: places decide again.
  block::LoadedSegments[2].SCP_TYPE = 'F';
  // Ranking again over the same entries replaces the earlier places, so nothing has to be cleared
  // in between.
  RankCategoryResult();
  EXPECT_EQ(Place(b), 1);
  EXPECT_EQ(Place(a), 2);
}

// The status group is compared before the points: W, U and D have 9000 points, more than the
// others, and still finish last. Within a group points decide, so RF2 with 3500 is ahead of RF
// with 3000. The entries are added almost in reverse of the expected order.
TEST_F(CategoryRankingTest, WithdrawalsAndStatusesGoInTheirGroups) {
  block::LoadedSegments[2].SCP_TYPE = 'Q';
  // Slot 0 short 'S', slot 1 free 'F', slot 2 qualifying 'Q'.
  auto withdrawnIn = [](int n, int slot) { block::Entries[n].PAR_STATn[slot] = 'I'; };
  const int active2 = Scored("ACTIVE2", {{4000, 2}});
  const int w = Scored("W", {{9000, 1}}, 'W');
  const int u = Scored("U", {{9000, 1}}, 'U');
  const int d = Scored("D", {{9000, 1}}, 'D');
  const int rNone = Scored("RNONE", {{0, 0}}, 'R');  // withdrawn without points
  const int rQ = Scored("RQ", {{1000, 5}}, 'R');
  withdrawnIn(rQ, 2);
  const int q = Scored("Q", {{1500, 4}}, 'Q');
  const int rS = Scored("RS", {{2000, 3}}, 'R');
  withdrawnIn(rS, 0);
  const int nFinal = Scored("N", {{2500, 3}}, 'N');
  const int rF = Scored("RF", {{3000, 3}}, 'R');
  withdrawnIn(rF, 1);
  const int rF2 = Scored("RF2", {{3500, 3}}, 'R');
  withdrawnIn(rF2, 1);
  const int active1 = Scored("ACTIVE1", {{5000, 1}});
  RankCategoryResult();
  EXPECT_EQ(Rows(block::CategoryOrder),
            (std::vector<int>{active1, active2, rF2, rF, nFinal, rS, q, rQ, rNone, d, u, w}));
  // The type is that of the slot marked 'I', and a blank when no slot is.
  EXPECT_EQ(WithdrawalSegmentType(block::Entries[rF]), 'F');
  EXPECT_EQ(WithdrawalSegmentType(block::Entries[active1]), ' ');
}

// Both total 6000. TOSKATE reached that in one segment but has status 'L' in the last one, so it
// does not share the place and comes second.
TEST_F(CategoryRankingTest, EntriesStillToSkateTheLastSegmentGoAfter) {
  const int done = Scored("DONE", {{3000, 2}, {3000, 1}});
  const int toSkate = Scored("TOSKATE", {{6000, 1}});
  block::Entries[toSkate].PAR_STATn[1] = 'L';
  RankCategoryResult();
  EXPECT_EQ(Rows(block::CategoryOrder), (std::vector<int>{done, toSkate}));
  EXPECT_EQ(Place(toSkate), 2);
}

// B leads the category with 6000 but belongs to group 2. In group 1 A and C therefore take places
// 1 and 2, while B keeps group place 0.
TEST_F(CategoryRankingTest, GroupResultRanksOnlyTheGroup) {
  const int a = Scored("A", {{5000, 2}});
  const int b = Scored("B", {{6000, 1}});
  const int c = Scored("C", {{4000, 3}});
  CopyText(block::Entries[a].PAR_GROUP, "1");
  CopyText(block::Entries[b].PAR_GROUP, "2");
  CopyText(block::Entries[c].PAR_GROUP, "1");
  CopyText(Segment().SCP_GROUP, "1");
  RankCategoryResult();
  EXPECT_EQ(block::Entries[a].GroupPlace, 1);
  EXPECT_EQ(block::Entries[c].GroupPlace, 2);
  EXPECT_EQ(block::Entries[b].GroupPlace, 0);
  EXPECT_EQ(block::Entries[b].PAR_TPOINT, 6000);  // the category ranking totals everyone again
  EXPECT_EQ(Place(b), 1);
}

// For another event type the update still returns 0 but leaves the places alone, so the return
// value does not tell whether a ranking was made.
TEST_F(CategoryRankingTest, OnlyTheJudgingSystemIsRanked) {
  const int a = Scored("A", {{5000, 1}});
  block::LoadedEvent->EVT_TYPE = 'O';
  EXPECT_EQ(UpdateCategoryResult(), 0);
  EXPECT_EQ(Place(a), 0);
  block::LoadedEvent->EVT_TYPE = 'T';
  EXPECT_EQ(UpdateCategoryResult(), 0);
  EXPECT_EQ(Place(a), 1);
}

// Three entries are still to skate and could all pass those already scored, so only 10 - 3 = 7 of
// the ten places are certain. Counting the withdrawn entry as well would leave 6.
TEST_F(CategoryRankingTest, QualifiedWhenTheRemainingCannotPushThemOut) {
  for (int i = 0; i < 12; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "S%02d", i);
    Scored(name, {{static_cast<int16_t>(9000 - i * 100), static_cast<int16_t>(i + 1)}});
  }
  for (int i = 0; i < 3; ++i) AddEntry("GER", "REMAINING", 'A', 'L');
  AddEntry("GER", "WITHDRAWN", 'W', 'L');  // not counted as remaining
  Segment().SCP_QNUM = 10;
  Segment().SCP_QCRITI = 'B';
  RankCategoryResult();
  MarkQualified();
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(block::Performances[i].PRF_QUALIF, i < 7 ? 'X' : ' ') << i;
  }
  Segment().SCP_QCRITI = 'A';
  // Marking again under criterion 'A' also takes back the marks set before.
  MarkQualified();
  EXPECT_EQ(block::Performances[0].PRF_QUALIF, ' ');
}

// The host entry is third with only two places to give, so its rank alone would not qualify it.
TEST_F(CategoryRankingTest, HostCriterionQualifiesTheBestHostEntry) {
  CopyText(block::LoadedEvent->EVT_NATION, "SUI");
  Scored("A", {{9000, 1}});
  Scored("B", {{8000, 2}});
  const int host = Scored("HOST", {{5000, 3}});
  // Only the person's nation is changed and the entry's own stays "GER", so the host is recognised
  // by the person record.
  CopyText(block::EntryPersons[host].PCT_NAT, "SUI");
  Segment().SCP_QNUM = 2;
  Segment().SCP_QCRITI = 'C';
  RankCategoryResult();
  MarkQualified();
  EXPECT_EQ(block::Performances[0].PRF_QUALIF, 'X');
  EXPECT_EQ(block::Performances[host].PRF_QUALIF, 'X');

  // Not while a host entry is still to skate.
  const int waiting = AddEntry("SUI", "WAITING", 'A', 'L');
  CopyText(block::EntryPersons[waiting].PCT_NAT, "SUI");
  RankCategoryResult();
  MarkQualified();
  EXPECT_EQ(block::Performances[host].PRF_QUALIF, ' ');
}

// Index k of PRF_PNEEDn stands for place k + 1, so index 0 is the lead. B needs 9000 - 8000 = 1000
// for it, and an entry already at or above a place needs 0.
TEST_F(CategoryRankingTest, PointsNeededToReachThePodium) {
  const int leader = Scored("A", {{9000, 1}});
  const int second = Scored("B", {{8000, 2}});
  const int third = Scored("C", {{7000, 3}});
  const int waiting = AddEntry("GER", "D", 'A', 'L');
  Segment().SCP_NWCAT = 1;
  RankCategoryResult();
  CalcPointsNeeded();
  EXPECT_EQ(block::Performances[leader].PRF_PNEEDn[0], 0);
  EXPECT_EQ(block::Performances[second].PRF_PNEEDn[0], 1000);  // its place is worse: no extra point
  EXPECT_EQ(block::Performances[third].PRF_PNEEDn[1], 1000);
  EXPECT_EQ(block::Performances[second].PRF_PNEEDn[2], 0);
  EXPECT_EQ(block::Performances[waiting].PRF_PNEEDn[0], 9001);  // not scored yet: one more
  EXPECT_EQ(block::Performances[waiting].PRF_PNEEDn[2], 7001);

  // With a team competition every needed value is one more than the gap.
  block::LoadedCategory->TEC_ID = 4;
  CalcPointsNeeded();
  EXPECT_EQ(block::Performances[second].PRF_PNEEDn[0], 1001);
  // The extra point is added even to a gap of 0, so the leader needs 1.
  EXPECT_EQ(block::Performances[leader].PRF_PNEEDn[0], 1);
}

// The status goes before the score: C has the highest value, 9000, but is withdrawn and comes
// last. B and D share place 1 with 8000, and A then gets place 3, not 2.
TEST_F(CategoryRankingTest, BestScoresRankActiveEntriesWithScores) {
  const int a = AddEntry("GER", "A");
  const int b = AddEntry("GER", "B");
  const int c = AddEntry("GER", "C", 'W');
  const int d = AddEntry("GER", "D");
  // Scores lie in one flat array with four columns for each kind, so 4 + 1 is kind 1, column 1.
  block::EntryBests[a].BST_nPBSCR[4 + 1] = 7000;  // season best, column 1
  block::EntryBests[b].BST_nPBSCR[4 + 1] = 8000;
  block::EntryBests[c].BST_nPBSCR[4 + 1] = 9000;
  block::EntryBests[d].BST_nPBSCR[4 + 1] = 8000;
  ASSERT_EQ(RankBestScores(1, 1), 0);
  EXPECT_EQ(Rows(block::BestScoreOrder[1][1]), (std::vector<int>{b, d, a, c}));
  EXPECT_EQ(block::EntryBests[b].BestPlaces[1][1], 1);
  EXPECT_EQ(block::EntryBests[d].BestPlaces[1][1], 1);
  EXPECT_EQ(block::EntryBests[a].BestPlaces[1][1], 3);
  EXPECT_EQ(block::EntryBests[a].BestIndexes[1][1], 3);

  // Column 3 orders by the total, then the single columns from 2 down.
  block::EntryBests[a].BST_nPBSCR[3] = 20000;
  block::EntryBests[a].BST_nPBSCR[0] = 100;
  block::EntryBests[b].BST_nPBSCR[3] = 20000;
  block::EntryBests[b].BST_nPBSCR[0] = 200;
  RankBestScores(0, 3);
  // The single column only settles the order, 200 before 100. The place still depends on the total
  // alone.
  EXPECT_EQ(Rows(block::BestScoreOrder[0][3], 2), (std::vector<int>{b, a}));
  EXPECT_EQ(block::EntryBests[a].BestPlaces[0][3], 1);  // same total: shared
  EXPECT_EQ(block::EntryBests[d].BestPlaces[0][3], 0);  // no score of that kind
  // A kind outside 0 and 1 is refused with -1.
  EXPECT_EQ(RankBestScores(2, 0), -1);
}

// Needs nothing beyond the base block. The medal and nation tables lie outside it, so the tests
// that use them empty them first.
class ReportRankingTest : public testing::BlockTest {};

// Two rankings are made from the same rows. By medal colour GER and FRA share rank 1 with one gold
// and AUT is third. By total AUT leads with 3 and the other two share rank 2. The tie marks
// MES_TIER and MES_TIERBT belong to one ranking each.
TEST_F(ReportRankingTest, MedalTableSharesRanksAndMarksTies) {
  for (store::MesRecord& row : MedalTable) row = store::MesRecord{};
  auto medals = [](int i, const char* nation, int16_t gold, int16_t silver, int16_t bronze) {
    CopyText(MedalTable[i].MES_NAT, nation);
    MedalTable[i].MES_T1 = gold;
    MedalTable[i].MES_T2 = silver;
    MedalTable[i].MES_T3 = bronze;
    MedalTable[i].MES_TT = static_cast<int16_t>(gold + silver + bronze);
  };
  medals(0, "AUT", 0, 0, 3);
  medals(1, "GER", 1, 0, 0);
  medals(2, "FRA", 1, 0, 0);
  ASSERT_EQ(RankMedalTable(), 0);
  // After the ranking the table is in the order of the totals.
  EXPECT_STREQ(MedalTable[0].MES_NAT, "AUT");
  EXPECT_EQ(MedalTable[0].MES_RANK, 3);
  EXPECT_EQ(MedalTable[0].MES_RANKBT, 1);
  EXPECT_EQ(MedalTable[0].MES_TIER, 0);
  // FRA was entered after GER, so rows with equal totals are put in order of their nation code.
  EXPECT_STREQ(MedalTable[1].MES_NAT, "FRA");
  EXPECT_EQ(MedalTable[1].MES_RANK, 1);
  EXPECT_EQ(MedalTable[1].MES_TIER, 1);
  EXPECT_EQ(MedalTable[1].MES_RANKBT, 2);
  EXPECT_EQ(MedalTable[1].MES_TIERBT, 1);
  EXPECT_EQ(MedalTable[2].MES_RANK, 1);
}

// The two totals of 500 share place 1, so 300 gets place 3. The total of 0 is sorted last and
// keeps place 0, which means no place.
TEST_F(ReportRankingTest, JudgeTotalsShareEqualTotalsAndZeroGetsNoPlace) {
  const int16_t totals[] = {300, 0, 500, 500};
  for (int n = 0; n < 4; ++n) {
    AddEntry("GER", "X");
    block::JudgeTotalRows[n].JEV_TCSnn[4] = totals[n];
  }
  ASSERT_EQ(RankJudgeTotals(1, 4), 0);
  EXPECT_EQ(Rows(block::JudgeTotalOrder[1][4]), (std::vector<int>{2, 3, 0, 1}));
  EXPECT_EQ(block::JudgeTotalRows[2].JEV_TCPnn[4], 1);
  EXPECT_EQ(block::JudgeTotalRows[3].JEV_TCPnn[4], 1);
  EXPECT_EQ(block::JudgeTotalRows[0].JEV_TCPnn[4], 3);
  EXPECT_EQ(block::JudgeTotalRows[1].JEV_TCPnn[4], 0);
  EXPECT_EQ(RankJudgeTotals(3, 0), -1);

  // The same four totals go through the deviation ranking, which follows the same rules for ties
  // and zero.
  for (int n = 0; n < 4; ++n) block::ComponentDeviationRows[n].JE4_SCORE = totals[n];
  RankOacDeviations();
  EXPECT_EQ(block::ComponentDeviationRows[0].JE4_PLACE, 3);
  EXPECT_EQ(block::ComponentDeviationRows[1].JE4_PLACE, 0);
}

TEST_F(ReportRankingTest, NationEntriesGetBothIndexesWithEmptyRowsLast) {
  for (NationEntryRow& row : NationEntryTable) row = NationEntryRow{};
  auto nation = [](int i, const char* code, const char* sort, const char* ioc) {
    CopyText(NationEntryTable[i].record.NEN_NAT, code);
    CopyText(NationEntryTable[i].NAT_SORT, sort);
    CopyText(NationEntryTable[i].NAT_IOC, ioc);
  };
  // The filled rows are scattered among empty ones, so the sort has to move them to the front.
  nation(5, "GER", "20", "GER");
  nation(7, "AUT", "30", "AUT");
  nation(9, "SUI", "10", "SUI");
  SortNationEntries();
  // Finds a nation by its code, because its position changes with the sort. An unknown code gives
  // an empty record.
  auto row = [](const char* code) {
    for (const NationEntryRow& r : NationEntryTable)
      if (std::strcmp(r.record.NEN_NAT, code) == 0) return r.record;
    return store::NenRecord{};
  };
  // NEN_IINDEX follows the sort keys 10, 20, 30, while NEN_NINDEX is alphabetical, so SUI is first
  // in one and last in the other.
  EXPECT_EQ(row("SUI").NEN_IINDEX, 0);
  EXPECT_EQ(row("GER").NEN_IINDEX, 1);
  EXPECT_EQ(row("AUT").NEN_IINDEX, 2);
  EXPECT_EQ(row("AUT").NEN_NINDEX, 0);
  EXPECT_EQ(row("SUI").NEN_NINDEX, 2);
  EXPECT_STREQ(NationEntryTable[3].record.NEN_NAT, "");
}

}  // namespace
}  // namespace skx::scoring
