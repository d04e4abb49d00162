/*
 * Tests how the competition block is allocated, reset and read back through its global names. The
 * fixture allocates it before a test body runs, and the tests then reach the same memory in two
 * ways, through Block and through globals such as Live or Entries, and expect both to agree. The
 * index arrays must start as identity orders, where entry i points at row i. A reset has to bring
 * those orders back and zero the rest while leaving Live untouched. The last test passes two texts
 * through Live and reads them out again.
 */
#include "core/block/competition_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace skx::block {
namespace {

// N is deduced from the array reference, so the whole array is walked without passing a length
// that could go stale.
template <typename Item, size_t N>
void ExpectIdentity(const Item (&items)[N], const char* what) {
  for (size_t i = 0; i < N; ++i) {
    EXPECT_EQ(items[i].row, static_cast<int16_t>(i)) << what << " [" << i << "]";
    Item identity{};
    identity.row = static_cast<int16_t>(i);
    // Comparing bytes also covers members that this template cannot name: apart from row, an entry
    // must be all zero. Entry 5, for instance, must equal an empty Item with row 5.
    EXPECT_EQ(std::memcmp(&items[i], &identity, sizeof(Item)), 0) << what << " [" << i << "]";
  }
}

// Zeroes the parts of a block copy that hold orders, seats and Live, so the
// rest can be checked for zeros.
template <typename T>
void Blank(T& member) {
  // T is deduced as the full array type for array members, so sizeof covers all elements. The cast
  // to void* keeps the compiler from warning about clearing class types bytewise.
  std::memset(static_cast<void*>(&member), 0, sizeof(member));
}

class CompetitionBlockTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use Block
  // without checking the allocation again.
  void SetUp() override { ASSERT_EQ(AllocateCompetitionBlock(), 0); }
};

TEST_F(CompetitionBlockTest, AllocationLaysOutPointersOrdersAndIds) {
  ASSERT_NE(Block, nullptr);
  EXPECT_EQ(Live, &Block->Live);
  EXPECT_EQ(Entries, Block->Entries);
  EXPECT_EQ(CurrentEntry, Block->Entries);
  EXPECT_EQ(CurrentPerformance, Block->Performances);
  EXPECT_EQ(CurrentSegment, Block->LoadedSegments);
  // Deep elements are compared on purpose: if the global had a different row length than the
  // member, [3][17] would land on another address even though both start at the same place.
  EXPECT_EQ(&TeamMembers[3][17], &Block->TeamMembers[3][17]);
  EXPECT_EQ(&JudgeTotalOrder[2][14][99], &Block->JudgeTotalOrder[2][14][99]);
  EXPECT_EQ(&BestScoreOrder[1][3][0], &Block->BestScoreOrder[1][3][0]);
  EXPECT_EQ(JudgeSeatList, Block->JudgeSeatList);
  EXPECT_EQ(Live->LoadedEventId, -1);
  EXPECT_EQ(Live->LoadedCategoryId, -1);
  EXPECT_EQ(Live->LoadedSegmentId, -1);
  EXPECT_EQ(Live->LoadedTeamCompetitionId, -1);
  EXPECT_EQ(Live->SelectedTeamEntryId, -1);
  ExpectIdentity(Block->StartOrder, "StartOrder");
  ExpectIdentity(Block->JudgeTotalOrder[1][7], "JudgeTotalOrder");
  ExpectIdentity(Block->BestScoreOrder[1][2], "BestScoreOrder");
  ExpectIdentity(Block->TeamResultOrder, "TeamResultOrder");
  for (int i = 0; i < JUDGE_SEATS; ++i) EXPECT_EQ(JudgeSeatList[i], i);
}

TEST_F(CompetitionBlockTest, ResetKeepsLiveClearsTheRestAndRestoresEveryOrder) {
  // Dirty the whole block, Live included, with a pattern.
  std::memset(static_cast<void*>(Block), 0x5A, sizeof(CompetitionBlock));
  Live->LoadedEventId = 7;
  Live->GoeMarks[3][4] = 13;
  Live->ComponentMarks[9][16] = 850;
  // Taken after the writes above and before the reset. Live points into the block itself, so
  // without a separate copy there would be nothing to compare with afterwards.
  LiveScoreRecord before = *Live;
  CurrentPerformance = &Block->Performances[42];

  ASSERT_EQ(ResetCompetitionBlock(), 0);

  EXPECT_EQ(std::memcmp(Live, &before, sizeof(LiveScoreRecord)), 0);
  EXPECT_EQ(Live->LoadedEventId, 7);
  ExpectIdentity(Block->CategoryOrder, "CategoryOrder");
  ExpectIdentity(Block->SegmentOrder, "SegmentOrder");
  ExpectIdentity(Block->GroupOrder, "GroupOrder");
  ExpectIdentity(Block->OacOrder, "OacOrder");
  ExpectIdentity(Block->StartOrder, "StartOrder");
  ExpectIdentity(Block->TeamResultOrder, "TeamResultOrder");
  ExpectIdentity(Block->EntryOrder, "EntryOrder");
  ExpectIdentity(Block->DrawOrder, "DrawOrder");
  ExpectIdentity(Block->DrawGroupOrder, "DrawGroupOrder");
  ExpectIdentity(Block->TeamShortOrder, "TeamShortOrder");
  for (auto& kind : Block->JudgeTotalOrder) {
    for (auto& judge : kind) ExpectIdentity(judge, "JudgeTotalOrder");
  }
  for (auto& bests : Block->BestScoreOrder) {
    for (auto& kind : bests) ExpectIdentity(kind, "BestScoreOrder");
  }
  for (int i = 0; i < JUDGE_SEATS; ++i) EXPECT_EQ(Block->JudgeSeatList[i], i);

  // Everything that is neither Live, an order nor the seat list is zero.
  std::vector<unsigned char> rest(sizeof(CompetitionBlock));
  // The blanking below works on a byte copy, so Block keeps its contents for the pointer checks at
  // the end.
  std::memcpy(rest.data(), Block, rest.size());
  auto& copy = *reinterpret_cast<CompetitionBlock*>(rest.data());
  Blank(copy.Live);
  Blank(copy.CategoryOrder);
  Blank(copy.SegmentOrder);
  Blank(copy.GroupOrder);
  Blank(copy.JudgeTotalOrder);
  Blank(copy.OacOrder);
  Blank(copy.BestScoreOrder);
  Blank(copy.TeamResultOrder);
  Blank(copy.EntryOrder);
  Blank(copy.DrawOrder);
  Blank(copy.DrawGroupOrder);
  Blank(copy.TeamShortOrder);
  Blank(copy.StartOrder);
  Blank(copy.JudgeSeatList);
  // Counting first gives one failure with the number of stray bytes instead of one message per
  // byte.
  size_t nonZero = 0;
  for (unsigned char byte : rest) nonZero += byte != 0;
  EXPECT_EQ(nonZero, 0u);
  // The pointers still lead into the block.
  EXPECT_EQ(Entries, Block->Entries);
  EXPECT_EQ(&Officials[25], &Block->Officials[25]);
}

TEST_F(CompetitionBlockTest, FileTransferTextsAreCompleteBeforeTheFlagAndCutToTheirMembers) {
  // Cleared first, so that the 1 expected below must come from the hand-over.
  Live->NewScoreboardCommand = 0;
  std::string longFile(300, 'f');
  HandOverFileTransfer("scoreboard", longFile.c_str());
  EXPECT_EQ(Live->LastScoreboardCommand, 'Y');
  EXPECT_EQ(Live->NewScoreboardCommand, 1);
  char destination[sizeof(Live->TransferDestination)];
  char file[sizeof(Live->TransferFile)];
  CopyFileTransfer(destination, sizeof(destination), file, sizeof(file));
  EXPECT_STREQ(destination, "scoreboard");
  // The 300 characters come back as 128, and the shorter destination text arrives whole.
  EXPECT_EQ(std::string(file), std::string(128, 'f'));
}

}  // namespace
}  // namespace skx::block
