/*
 * Exercises warm-up groups at three levels: working out group sizes from a number of skaters,
 * giving each performance its group number in the competition block, and editing the sizes in a
 * dialog. The size tests need no more than a local array. The assignment tests refill the globals
 * of namespace block before each call, so no case sees the groups of the one before. The dialog
 * tests register their handlers on the UI driver first, call EditWarmUpGroups, and then read the
 * result back from the store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/log/log_hooks.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/message_box.h"
#include "platform/ui/controls.h"
#include "platform/uitest/driver.h"
#include "setup/scenario_folder.h"
#include "setup/selection/selection_state.h"
#include "setup/warm_up/warm_up_dialog.h"
#include "setup/warm_up/warm_up_sizes.h"

namespace skx::setup {
namespace {

// Keeps the positive sizes in their order, so expectations need not spell out the unused slots.
// The array reference in the parameter makes the compiler reject an array of another length.
std::vector<int> Sizes(const int16_t (&sizes)[WARM_UP_GROUPS]) {
  std::vector<int> used;
  for (int16_t size : sizes)
    if (size > 0) used.push_back(size);
  return used;
}

TEST(WarmUpSizes, DefaultSizes) {
  struct Case {
    int skaters, largest;
    std::vector<int> sizes;
  };
  // The two cases that use all 25 groups: 25 x 4 = 100 skaters fill them exactly, and 99 leaves
  // the single place open in the first group.
  const std::vector<int> fours(25, 4);
  std::vector<int> threeThenFours(1, 3);
  threeThenFours.insert(threeThenFours.end(), 24, 4);
  // The expected sizes use as few groups as the largest size allows, differ by at most one and put
  // the smaller groups first. For 13 skaters by 6 that is 3 groups: 13 / 3 = 4 with 1 left over,
  // hence 4, 4, 5.
  const Case cases[] = {
      {25, 6, {5, 5, 5, 5, 5}}, {13, 6, {4, 4, 5}},      {7, 6, {3, 4}}, {24, 6, {6, 6, 6, 6}},
      {30, 8, {7, 7, 8, 8}},    {10, 4, {3, 3, 4}},      {0, 6, {}},     {1, 6, {1}},
      {100, 4, fours},          {99, 4, threeThenFours}, {6, 6, {6}},
  };
  for (const Case& c : cases) {
    // Left uninitialised on purpose of the check: the call has to write every slot, unused ones as
    // 0, because Sizes reads them all.
    int16_t sizes[WARM_UP_GROUPS];
    CalcWarmUpGroupSizesOf(sizes, c.skaters, c.largest);
    EXPECT_EQ(Sizes(sizes), c.sizes) << c.skaters << " by " << c.largest;
  }
}

TEST(WarmUpSizes, MoreSkatersThanTwentyFiveGroupsHoldWidenTheGroups) {
  std::vector<std::string> boxes;
  // The hook collects the message texts in a local vector by reference, so it may not stay
  // installed after this test; the old hook is kept to be put back.
  MessageBoxHook old =
      SetMessageBoxHook([&](const char* text, const char*, BoxIcon) { boxes.push_back(text); });
  LogDebugOutputHook oldLog = SetLogDebugOutputHook([](const char*) {});
  int16_t sizes[WARM_UP_GROUPS];
  CalcWarmUpGroupSizesOf(sizes, 130, 4);
  const std::vector<int> used = Sizes(sizes);
  // Groups of 4 would hold only 100 of the 130, while groups of 6 hold up to 150. The exact split
  // is left open: at most 25 groups, none above 6, and nobody lost.
  EXPECT_LE(used.size(), 25u);
  int sum = 0;
  for (int size : used) {
    sum += size;
    EXPECT_LE(size, 6);
  }
  EXPECT_EQ(sum, 130);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("130 skaters do not fit into 25 groups of 4"), std::string::npos)
      << boxes[0];
  SetMessageBoxHook(old);
  SetLogDebugOutputHook(oldLog);
}

TEST(WarmUpSizes, LargestGroupByCategoryAndSegment) {
  struct Case {
    char type, level, segmentType;
    int largest;
  };
  // Type decides first, then level or segment. The dance rows give 5 except for segments C and Q,
  // which give 6; type T gives 5 for level S with segment F, but 6 when either of them changes.
  const Case cases[] = {
      {'P', 'S', 'F', 4}, {'P', 'V', 'S', 4}, {'D', 'S', 'S', 5}, {'D', 'V', 'O', 5},
      {'D', 'N', 'I', 5}, {'D', 'V', 'C', 6}, {'D', 'S', 'D', 5}, {'D', 'S', 'Q', 6},
      {'S', 'S', 'F', 6}, {'S', 'R', 'S', 8}, {'T', 'S', 'F', 5}, {'T', 'U', 'F', 6},
      {'T', 'S', 'S', 6}, {'M', 'S', 'F', 6},
  };
  for (const Case& c : cases) {
    store::CatRecord category{};
    category.CAT_TYPE = c.type;
    category.CAT_LEVEL = c.level;
    EXPECT_EQ(MaxWarmUpGroupSizeFor(category, c.segmentType), c.largest)
        << c.type << c.level << c.segmentType;
  }
}

// The loaded segment's performances in starting order, the first
// `numbered` with start numbers 1, 2, ...
class AssignGroups : public ::testing::Test {
 protected:
  // The block must be allocated before CurrentSegment can point into it. A failed ASSERT here
  // keeps the test body from running.
  void SetUp() override {
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    block::CurrentSegment = &block::LoadedSegments[0];
  }
  // Loads one artificial segment, runs AssignWarmUpGroups and returns the group numbers by
  // starting position, not by row. Clearing the segment record first leaves 0 in the sizes that
  // the caller does not give.
  std::vector<int> Assign(std::vector<int16_t> sizes, int entries, int numbered) {
    *block::CurrentSegment = store::ScpRecord{};
    for (size_t g = 0; g < sizes.size(); ++g) block::CurrentSegment->SCP_WUGnn[g] = sizes[g];
    block::Live->EntryCount = static_cast<int16_t>(entries);
    for (int k = 0; k < entries; ++k) {
      // Starting order the reverse of the rows, to see that it is followed.
      const int row = entries - 1 - k;
      block::StartOrder[k].row = static_cast<int16_t>(row);
      block::Performances[row] = store::PrfRecord{};
      // Start number 0 stands for an entry without one. With 5 entries and 3 numbered, positions 0
      // to 2 get 1 to 3 and the last two get 0.
      block::Performances[row].PRF_STNUM = static_cast<int16_t>(k < numbered ? k + 1 : 0);
      // A leftover group that no case expects, so an entry the assignment fails to touch shows up,
      // including those that should be reset to 0.
      block::Performances[row].PRF_STGNUM = 77;
    }
    EXPECT_EQ(AssignWarmUpGroups(), 0);
    std::vector<int> groups;
    for (int k = 0; k < entries; ++k)
      groups.push_back(block::Performances[block::StartOrder[k].row].PRF_STGNUM);
    return groups;
  }
};

// In the case 3, 0, 4 the first three positions fill group 1, the fourth moves on to group 2 and
// the fifth to group 3, so the empty group still receives one skater.
TEST_F(AssignGroups, GroupsFollowTheSizesInStartingOrder) {
  EXPECT_EQ(Assign({3, 4}, 7, 7), (std::vector<int>{1, 1, 1, 2, 2, 2, 2}));
  // A group of size 0 is passed by one position at a time.
  EXPECT_EQ(Assign({3, 0, 4}, 7, 7), (std::vector<int>{1, 1, 1, 2, 3, 3, 3}));
  // Entries without a start number get no group.
  EXPECT_EQ(Assign({2, 2}, 5, 3), (std::vector<int>{1, 1, 2, 0, 0}));
  EXPECT_EQ(Assign({1}, 1, 1), (std::vector<int>{1}));
}

TEST_F(AssignGroups, PositionsBeyondTheSizesStayInTheLastGroup) {
  // No sizes at all: each position opens the next group until the 25th.
  const std::vector<int> groups = Assign({}, 30, 30);
  // Group 1 holds nobody, so even the first position moves on: position k, counted from 0, gets
  // group k + 2 until k = 23 reaches 25.
  EXPECT_EQ(groups[0], 2);
  EXPECT_EQ(groups[23], 25);
  for (int k = 23; k < 30; ++k) EXPECT_EQ(groups[k], 25) << k;
  // 25 groups of 4 hold 100; with fewer, the surplus joins group 25.
  const std::vector<int16_t> twentyFiveOfThree(25, 3);
  // 25 groups of 3 hold 75, so position 74 takes the last regular place and positions 75 to 99 are
  // surplus.
  const std::vector<int> full = Assign(twentyFiveOfThree, 100, 100);
  EXPECT_EQ(full[74], 25);
  EXPECT_EQ(full[99], 25);
}

// The operator's editor on the small event: Senior Men's qualifying round
// (segment 1) has four entries with start numbers 1 to 4.
class WarmUpDialog : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    block::Live->LoadedEventId = 1;
    block::Live->LoadedCategoryId = 1;
    block::Live->LoadedSegmentId = 1;
  }
  // Registers the answer to the segment selection and must be called before EditWarmUpGroups. The
  // button is captured by value because the handler runs after this method has returned.
  void ChooseSegment(int button) {
    driver_.OnDialog("SELECT_SCP", [this, button](ui::Window* d) { driver_.Click(d, button); });
  }
  static std::vector<int> StoredGroups() {
    std::vector<int> groups;
    // Reads the four performances from the store rather than from the block, so the tests see what
    // was really saved.
    for (int32_t prfId : {1, 4, 7, 10}) {
      store::PrfRecord performance{};
      EXPECT_EQ(store::PrfAccess(prfId, store::ACCESS_READ, &performance, 0), 0);
      groups.push_back(performance.PRF_STGNUM);
    }
    return groups;
  }
  ui::testing::UiDriver driver_;
};

TEST_F(WarmUpDialog, OkStoresTheSizesAndGivesEveryPerformanceItsGroup) {
  ChooseSegment(ui::kIdOk);
  driver_.OnDialog("WARM_UP_GROUPS", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, 2233), "ST2026 - Senior Men - Qualifying Round");
    ui::SetItemText(d, 2850, "");
    driver_.Type(d, 2850, "1");
    driver_.Type(d, 2851, "3");
    // The size fields have consecutive ids from 2850, so 2874 belongs to the 25th group,
    // SCP_WUGnn[24].
    ui::SetItemText(d, 2874, "x");  // unreadable: stored as 0
    EXPECT_TRUE(driver_.Screenshot(d, (folder_.path() + "/warm_up_groups.png")));
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(EditWarmUpGroups(), 1);
  store::ScpRecord segment{};
  ASSERT_EQ(store::ScpAccess(1, store::ACCESS_READ, &segment), 0);
  EXPECT_EQ(segment.SCP_WUGnn[0], 1);
  EXPECT_EQ(segment.SCP_WUGnn[1], 3);
  EXPECT_EQ(segment.SCP_WUGnn[24], 0);
  // Sizes 1 and 3 put the first starter alone in group 1 and the other three in group 2.
  EXPECT_EQ(StoredGroups(), (std::vector<int>{1, 2, 2, 2}));
}

TEST_F(WarmUpDialog, CancelStoresNothing) {
  const std::vector<int> before = StoredGroups();
  ChooseSegment(ui::kIdOk);
  driver_.OnDialog("WARM_UP_GROUPS", [&](ui::Window* d) {
    driver_.Type(d, 2851, "9");
    driver_.Click(d, ui::kIdCancel);
  });
  EXPECT_EQ(EditWarmUpGroups(), 2);
  store::ScpRecord segment{};
  ASSERT_EQ(store::ScpAccess(1, store::ACCESS_READ, &segment), 0);
  EXPECT_EQ(segment.SCP_WUGnn[1], 0);
  EXPECT_EQ(StoredGroups(), before);
}

// No handler is registered for the group dialog: cancelling the selection has to end the call with
// 0 before that dialog opens. The other results are 1 for OK and 2 for Cancel.
TEST_F(WarmUpDialog, NoSegmentChosen) {
  ChooseSegment(ui::kIdCancel);
  EXPECT_EQ(EditWarmUpGroups(), 0);
}

}  // namespace
}  // namespace skx::setup
