/*
 * Checks how a starting order is composed, drawn, reversed, reset and verified on the loaded
 * segment. The functions share the live block: LoadSegment fills its rows,
 * ComposeStartingOrderList puts the rows that take part into EntryOrder, and the later steps work
 * on the first count places of that list. Changes to stored records therefore have to be made
 * before loading, and changes to the block after it. Start order is a separate index, which the
 * tests sort again after changing numbers and before the checks that use it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/util/draw_random.h"
#include "core/util/text_copy.h"
#include "scoring/calc/start_order.h"
#include "scoring/segment/segment_load.h"
#include "setup/entries/entry_number_order.h"
#include "setup/scenario_folder.h"
#include "setup/starting_order/start_numbers.h"

namespace skx::setup {
namespace {

TEST(StatusForStartNumber, FollowsTheNumberUntilPointsExist) {
  struct Case {
    int16_t number, points;
    char status, expected;
  };
  // Without a number the status is 'M' even when points exist. A number without points gives 'L',
  // and once there are points as well the status the performance already has is kept, here 'F'.
  const Case cases[] = {{0, 0, 'L', 'M'}, {0, 500, 'F', 'M'}, {3, 0, 'M', 'L'}, {3, 500, 'F', 'F'}};
  for (const Case& c : cases) {
    store::PrfRecord performance{};
    performance.PRF_STNUM = c.number;
    performance.PRF_POINTS = c.points;
    performance.PRF_STAT = c.status;
    EXPECT_EQ(StatusForStartNumber(performance), c.expected) << c.number << " " << c.points;
  }
}

// Start numbers in list order: place p is turned into a block row through EntryOrder, so the
// result follows the composed list and not the order of the rows.
std::vector<int> ListedNumbers(int count) {
  std::vector<int> numbers;
  for (int p = 0; p < count; ++p)
    numbers.push_back(block::Performances[block::EntryOrder[p].row].PRF_STNUM);
  return numbers;
}

std::vector<int32_t> ListedIds(int count) {
  std::vector<int32_t> ids;
  for (int p = 0; p < count; ++p) ids.push_back(block::Entries[block::EntryOrder[p].row].PAR_ID);
  return ids;
}

// Puts the default draw source back when the test ends, also when a failed ASSERT leaves it early,
// so that a seeded source can't reach the tests that follow.
struct DrawSourceGuard {
  ~DrawSourceGuard() { (void)SetDrawSource(nullptr); }
};

// Senior Men of the small event: entries 1-4 (AUT, FIN, GER, SUI), segment 1
// the qualifying round with start numbers 1 to 4.
class StartNumbers : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    RegisterEntryOrderServices();
  }
  // Loads and composes in one go. Tests that must change the block between the two steps call
  // LoadSegment themselves.
  StartingOrderList Load(int32_t segmentId) {
    EXPECT_EQ(scoring::LoadSegment(1, 1, segmentId), 0);
    return ComposeStartingOrderList();
  }
};

TEST_F(StartNumbers, FirstSegmentListsTheEntriesThatTakePartByEntryNumber) {
  store::ParRecord entry{};
  ASSERT_EQ(store::ParAccess(2, store::ACCESS_READ, &entry), 0);
  entry.PAR_STAT = 'W';
  ASSERT_EQ(store::ParAccess(2, store::ACCESS_WRITE, &entry), 0);
  ASSERT_EQ(store::ParAccess(4, store::ACCESS_READ, &entry), 0);
  entry.PAR_ENTNUM = 0;  // no number: after the numbered ones
  ASSERT_EQ(store::ParAccess(4, store::ACCESS_WRITE, &entry), 0);
  const StartingOrderList list = Load(1);
  EXPECT_TRUE(list.focusNationSearch);
  // Entry 2 has withdrawn and is left out; entry 4 stays in the list although its number is 0.
  EXPECT_EQ(ListedIds(list.count), (std::vector<int32_t>{1, 3, 4}));
}

TEST_F(StartNumbers, DrawGroupsOrderTheFirstSegment) {
  const int16_t groups[] = {0, 4, 1, 2};  // entries 1-4
  for (int32_t id = 1; id <= 4; ++id) {
    store::ParRecord entry{};
    ASSERT_EQ(store::ParAccess(id, store::ACCESS_READ, &entry), 0);
    entry.PAR_DGROUP = groups[id - 1];
    ASSERT_EQ(store::ParAccess(id, store::ACCESS_WRITE, &entry), 0);
  }
  const StartingOrderList list = Load(1);
  // Groups 1 and 2 lead with entries 3 and 4. Entry 1, which has group 0, comes next, still ahead
  // of entry 2 in group 4.
  EXPECT_EQ(ListedIds(list.count), (std::vector<int32_t>{3, 4, 1, 2}));
}

// A later segment after results: the active entries in category-result
// order, so that "reverse" lets the leader start last.
TEST_F(StartNumbers, LaterSegmentListsActiveEntriesInResultOrderAndReverses) {
  ASSERT_EQ(scoring::LoadSegment(1, 1, 2), 0);
  // A single entry with points is enough here for the list to follow the results.
  block::Entries[0].PAR_TPOINT = 1;
  block::Entries[1].PAR_STAT = 'W';
  // Rows count from 0 and ids from 1, so this result order is entries 3, 1, 4, 2; entry 2, in row
  // 1, is withdrawn below and drops out.
  const int16_t resultRows[] = {2, 0, 3, 1};
  for (int k = 0; k < 4; ++k) block::CategoryOrder[k].row = resultRows[k];
  const StartingOrderList list = ComposeStartingOrderList();
  EXPECT_FALSE(list.focusNationSearch);
  EXPECT_EQ(ListedIds(list.count), (std::vector<int32_t>{3, 1, 4}));
  ReverseStartNumbers(list.count);
  EXPECT_EQ(ListedNumbers(list.count), (std::vector<int>{3, 2, 1}));
  // Row 2 is the leader, entry 3, who now has start number 3 and no points yet, hence 'L'.
  EXPECT_EQ(block::Performances[2].PRF_STAT, 'L');
}

TEST_F(StartNumbers, SeededDrawGivesDistinctNumbersAndResetsClearThem) {
  DrawSourceGuard guard;
  const StartingOrderList list = Load(1);
  ASSERT_EQ(list.count, 4);
  // The scenario brings its own numbers 1 to 4 for this segment, so there are numbers before the
  // first draw.
  EXPECT_TRUE(AnyListedStartNumber(list.count));
  (void)SetDrawSource(SeededDrawSource(11));
  DrawStartNumbers(list.count);
  std::vector<int> drawn = ListedNumbers(list.count);
  (void)SetDrawSource(SeededDrawSource(11));
  // A new source with the same seed has to repeat the first draw exactly; the sorted copy below
  // then shows that each number from 1 to 4 was given once.
  DrawStartNumbers(list.count);
  EXPECT_EQ(ListedNumbers(list.count), drawn);
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4}));

  block::Entries[block::EntryOrder[1].row].PAR_DGROUP = 2;
  // The second argument names the draw group to clear, so only the entry just put into group 2
  // loses its number; -1 clears the whole list.
  ResetStartNumbers(list.count, 2);
  EXPECT_EQ(ListedNumbers(list.count)[1], 0);
  EXPECT_EQ(block::Performances[block::EntryOrder[1].row].PRF_STAT, 'M');
  EXPECT_NE(ListedNumbers(list.count)[0], 0);
  ResetStartNumbers(list.count, -1);
  EXPECT_EQ(ListedNumbers(list.count), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_FALSE(AnyListedStartNumber(list.count));
}

TEST_F(StartNumbers, ChecksReportZeroesAndBothSidesOfADuplicate) {
  const StartingOrderList list = Load(1);
  const auto check = [&](std::vector<int> numbers) {
    // The numbers go by list place, not by row. The sort that follows brings the start order up to
    // date before the check runs.
    for (int p = 0; p < list.count; ++p) SetStartNumber(block::EntryOrder[p].row, numbers[p]);
    (void)scoring::SortByStartNumber();
    std::vector<std::string> texts;
    for (const StartingOrderProblem& problem : CheckStartingOrder(list.count))
      texts.push_back(problem.text + " / " + problem.caption);
    return texts;
  };
  EXPECT_TRUE(check({4, 3, 2, 1}).empty());
  EXPECT_TRUE(ActiveEntriesNumbered(list.count));
  // Two entries share number 7 and each gets its own problem, so one duplicate gives two texts.
  EXPECT_EQ(check({7, 7, 1, 2}), (std::vector<std::string>{"Duplicate starting number! / ERROR!",
                                                           "Duplicate starting number! / ERROR!"}));
  EXPECT_EQ(check({1, 0, 2, 3}),
            (std::vector<std::string>{"Entry with Starting number 0! / ERROR"}));
  EXPECT_FALSE(ActiveEntriesNumbered(list.count));
  // A withdrawn entry's number is not checked.
  block::Entries[block::EntryOrder[1].row].PAR_STAT = 'W';
  EXPECT_TRUE(check({1, 0, 2, 3}).empty());
}

TEST_F(StartNumbers, NationSearchFindsTheNationOrItsBlock) {
  const StartingOrderList list = Load(1);
  // GER, at list place 2, becomes the only entry in draw group 1; the other three stay in group 0.
  block::Entries[block::EntryOrder[2].row].PAR_DGROUP = 1;
  std::string nations;
  for (int p = 0; p < list.count; ++p)
    nations += std::string(block::Entries[block::EntryOrder[p].row].PAR_NAT) + " ";
  ASSERT_EQ(nations, "AUT FIN GER SUI ");
  // The qualifying round is no short program: every row counts.
  EXPECT_EQ(FindListRowByNation(list.count, 0, "GER", 0), 2);
  // Without a nation the second argument is a block number counted from 1, so 3 is row 2 and 5
  // lies past the four rows. Nations are compared with their case, so "ger" finds nothing.
  EXPECT_EQ(FindListRowByNation(list.count, 3, "", 0), 2);
  EXPECT_EQ(FindListRowByNation(list.count, 0, "ger", 0), -1);
  EXPECT_EQ(FindListRowByNation(list.count, 5, "", 0), -1);
  // In a short program only the rows of the draw group count.
  block::CurrentSegment->SCP_TYPE = 'S';
  EXPECT_EQ(FindListRowByNation(list.count, 0, "GER", 0), -1);
  // Blocks now count within the draw group: the first row of group 1 is row 2, and the third row
  // of group 0, after rows 0 and 1, is row 3.
  EXPECT_EQ(FindListRowByNation(list.count, 1, "", 1), 2);
  EXPECT_EQ(FindListRowByNation(list.count, 3, "", 0), 3);
}

TEST_F(StartNumbers, AGroupedSegmentTakesOnlyItsGroup) {
  ASSERT_EQ(scoring::LoadSegment(1, 1, 1), 0);
  CopyText(block::CurrentSegment->SCP_GROUP, "B");
  CopyText(block::Entries[0].PAR_GROUP, "B");
  CopyText(block::Entries[2].PAR_GROUP, "B");
  const StartingOrderList list = ComposeStartingOrderList();
  EXPECT_EQ(ListedIds(list.count), (std::vector<int32_t>{1, 3}));
  // Composing the list also changes the rows it leaves out: those of other groups lose their start
  // number and go back to 'M'.
  EXPECT_EQ(block::Performances[1].PRF_STNUM, 0);
  EXPECT_EQ(block::Performances[1].PRF_STAT, 'M');
  EXPECT_EQ(block::Performances[3].PRF_STNUM, 0);
}

// The pattern dance cup: the Fourteenstep (C) is followed by the Foxtrot (D).
class SecondDance : public testing::ScenarioTest {
 protected:
  SecondDance() : ScenarioTest("ice-dance-event") {}
};

TEST_F(SecondDance, SecondHalfStartsFirst) {
  ASSERT_EQ(scoring::LoadSegment(1, 1, 1), 0);
  EXPECT_TRUE(FollowedBySecondDance());
  (void)scoring::SortByStartNumber();
  // The ids come back in start order, the form in which NumberSecondDance takes them.
  const std::vector<int32_t> numbered = NumberedActiveEntries(6);
  EXPECT_EQ(numbered, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  ASSERT_EQ(scoring::LoadSegment(1, 1, 2), 0);
  EXPECT_FALSE(FollowedBySecondDance());  // the free dance follows
  // Five entries numbered 1 to 5 in the first dance: 3, 4, 5, 1, 2 start
  // the second; the sixth keeps its number.
  NumberSecondDance({1, 2, 3, 4, 5});
  std::vector<int> numbers;
  // Read by row, so the first value belongs to entry 1: it starts fourth, after entries 3, 4 and
  // 5. With five entries the first two move to the back.
  for (int row = 0; row < 6; ++row) numbers.push_back(block::Performances[row].PRF_STNUM);
  EXPECT_EQ(numbers, (std::vector<int>{4, 5, 1, 2, 3, 6}));
  // An even count splits into equal halves: entries 3 and 4 get numbers 1 and 2, and entries 1 and
  // 2 get 3 and 4.
  NumberSecondDance({1, 2, 3, 4});
  numbers.clear();
  for (int row = 0; row < 4; ++row) numbers.push_back(block::Performances[row].PRF_STNUM);
  EXPECT_EQ(numbers, (std::vector<int>{3, 4, 1, 2}));
}

// The team cup in an Olympic-type event: the men's free skating lists the
// team members marked for it, and entries without a member row.
class TeamSegment : public testing::ScenarioTest {
 protected:
  TeamSegment() : ScenarioTest("team-event") {}
};

TEST_F(TeamSegment, OnlyMembersMarkedForTheSegmentAreListed) {
  store::TemRecord member{};
  ASSERT_EQ(store::TemAccess(1, store::ACCESS_READ, &member), 0);  // entry 1, person 4
  member.TEM_FINAL = 1;
  ASSERT_EQ(store::TemAccess(1, store::ACCESS_WRITE, &member), 0);
  ASSERT_EQ(store::TemAccess(5, store::ACCESS_READ, &member), 0);  // entry 2, person 5
  // A mark for another segment, which must not bring entry 2 into the free skating list.
  member.TEM_QUALI = 1;
  ASSERT_EQ(store::TemAccess(5, store::ACCESS_WRITE, &member), 0);
  ASSERT_EQ(scoring::LoadSegment(1, 1, 2), 0);
  block::LoadedEvent->EVT_CMPTYP = 'O';
  // Every entry gets the same total, so the two lists below differ through the event type alone.
  for (int row = 0; row < block::Live->EntryCount; ++row) block::Entries[row].PAR_TPOINT = 100;
  StartingOrderList list = ComposeStartingOrderList();
  EXPECT_EQ(ListedIds(list.count), (std::vector<int32_t>{1}));
  // Another event type lists every active entry.
  block::LoadedEvent->EVT_CMPTYP = 'P';
  list = ComposeStartingOrderList();
  EXPECT_EQ(list.count, 3);
}

}  // namespace
}  // namespace skx::setup
