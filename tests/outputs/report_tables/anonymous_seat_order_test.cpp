/*
 * Draws the seat order of an anonymous panel with a fixed clock and a predictable generator put in
 * place of the real ones. The order is a text of 15 characters in which the judges' letters are
 * shuffled and the rest stand still. The draw returns 1 when it made a new order and 0 otherwise.
 */
#include "outputs/report_tables/anonymous_seat_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/block/competition_block.h"

namespace skx::outputs {
namespace {

int64_t fixedSeconds = 1000;
int seedings = 0;
uint32_t state = 0;
int64_t FixedClock() { return fixedSeconds; }
void CountingSeed(uint32_t seed) {
  ++seedings;
  state = seed;
}
// The shift drops the low bits, which repeat after a short cycle in this kind of generator.
uint32_t Next() { return state = state * 1103515245u + 12345u, (state >> 8); }

class SeatOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    block::ResetCompetitionBlock();
    seedings = 0;
    SetSeatOrderRandomness(FixedClock, CountingSeed, Next);
  }
  void TearDown() override { SetSeatOrderRandomness(nullptr, nullptr, nullptr); }
};

TEST_F(SeatOrderTest, AnonymousPanelGetsAPermutationOnce) {
  block::LoadedCategory->CAT_ANOJDG = 1;
  block::Live->JudgeCount = 9;
  char order[16] = "";
  EXPECT_EQ(DrawAnonymousSeatOrder(order), 1);
  std::string drawn(order);
  ASSERT_EQ(drawn.size(), 15u);
  std::string judges = drawn.substr(0, 9);
  // Sorting shows that each of the nine letters occurs once, whatever the shuffle gave.
  std::sort(judges.begin(), judges.end());
  EXPECT_EQ(judges, "abcdefghi");
  EXPECT_EQ(drawn.substr(9, 5), "jklmn");
  EXPECT_EQ(drawn[14], '`');

  // A text that holds an order stays as it is.
  EXPECT_EQ(DrawAnonymousSeatOrder(order), 0);
  EXPECT_EQ(std::string(order), drawn);

  // Draws within the same second continue one sequence; a new second seeds again.
  char second[16] = "";
  DrawAnonymousSeatOrder(second);
  EXPECT_EQ(seedings, 1);
  fixedSeconds = 1001;
  char third[16] = "";
  DrawAnonymousSeatOrder(third);
  EXPECT_EQ(seedings, 2);
}

TEST_F(SeatOrderTest, OtherwiseTheIdentityOrder) {
  // The short text is overwritten. Without an anonymous panel, or with no judges, there is nothing
  // to shuffle and the letters stay in order.
  char order[16] = "cab";
  block::LoadedCategory->CAT_ANOJDG = 0;
  block::Live->JudgeCount = 9;
  EXPECT_EQ(DrawAnonymousSeatOrder(order), 0);
  EXPECT_STREQ(order, "abcdefghijklmn`");
  char empty[16] = "";
  block::LoadedCategory->CAT_ANOJDG = 1;
  block::Live->JudgeCount = 0;
  EXPECT_EQ(DrawAnonymousSeatOrder(empty), 0);
  EXPECT_STREQ(empty, "abcdefghijklmn`");
}

}  // namespace
}  // namespace skx::outputs
