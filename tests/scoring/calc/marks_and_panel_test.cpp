#include <gtest/gtest.h>

#include <initializer_list>

#include "block_fixture.h"
#include "core/util/code_tables.h"
#include "scoring/calc/judge_averages.h"
#include "scoring/calc/judge_panel.h"
#include "scoring/calc/mark_accumulator.h"

namespace skx::scoring {
namespace {

int32_t Mean(std::initializer_list<int32_t> marks, int32_t high, int32_t low, int32_t divisor,
             int32_t empty = -999) {
  ResetMarks(empty);
  for (int32_t mark : marks) AddMark(mark);
  return TrimmedMean(high, low, divisor);
}

TEST(TrimmedMeanTest, DropsAndRoundsHalfAwayFromZero) {
  struct Case {
    std::initializer_list<int32_t> marks;
    int32_t high, low, divisor, expected;
  };
  const Case cases[] = {
      {{9, 7, 7, 5, 3}, 1, 1, 3, 6},        // 9 and 3 dropped: (19 + 1) / 3
      {{-1, -2, 0, 0}, 0, 0, 4, -1},        // (-3 - 2) / 4
      {{1, 2, 0, 0}, 0, 0, 4, 1},           // (3 + 2) / 4
      {{5, 6}, 1, 1, 0, 0},                 // no divisor
      {{100, 200, 300}, 0, 0, 10, 200},     // a larger divisor divides by count
      {{10, 10, 10, 10, 50}, 1, 1, 3, 10},  // equal lowest: one of them dropped
      {{-150, -151, -149}, 0, 0, 3, -150},
      {{-5, 0}, 0, 0, 2, -3},  // -2.5 rounds away from zero
      {{5, 0}, 0, 0, 2, 3},
      {{1, 2, 3, 4, 5, 6, 7, 100, -100}, 2, 2, 5, 4},  // two each side dropped
      {{3, 4}, 1, 1, 2, 4},  // nothing dropped below the divisor: (7 + 1) / 2
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mean(c.marks, c.high, c.low, c.divisor), c.expected)
        << "first mark " << *c.marks.begin() << " divisor " << c.divisor;
  }
  EXPECT_EQ(Mean({}, 0, 0, 3), 0);
  EXPECT_EQ(Mean({4}, -1, 0, 1), 0);
}

TEST(TrimmedMeanTest, TheEmptyValueIsNeverDroppedAndMoreThanTheSlotsAreNotKept) {
  // A slot holding the empty value is skipped as highest: 9 stays in the sum.
  EXPECT_EQ(Mean({9, 1, 2, 3}, 1, 0, 3, 9), (9 + 1 + 2 + 3 - 3 + 1) / 3);
  ResetMarks(-9);
  for (int i = 0; i < 30; ++i) AddMark(100);
  EXPECT_EQ(Marks.count, MARK_SLOTS);
  EXPECT_EQ(TrimmedMean(0, 0, 30), 100);
}

class PanelTest : public testing::BlockTest {};

TEST_F(PanelTest, JudgeSlotForPositionFollowsTheSeatList) {
  SeatJudges(5);
  block::JudgeSeatList[0] = 3;
  block::JudgeSeatList[3] = 0;
  EXPECT_EQ(JudgeSlotForPosition(0), 3);
  EXPECT_EQ(JudgeSlotForPosition(3), 0);
  EXPECT_EQ(JudgeSlotForPosition(4), 4);
  EXPECT_EQ(JudgeSlotForPosition(5), -1);  // beyond JudgeCount
}

TEST_F(PanelTest, MedianDeductionVoteCountsPresentJudges) {
  const int n = AddEntry("GER", "A", 'A', 'O', 0, 5);
  store::PrfRecord& prf = block::Performances[n];
  auto vote = [&](std::initializer_list<int16_t> votes) {
    for (int k = 0; k < 15; ++k) prf.PRF_DnnJnn[1][k] = -99;
    int k = 0;
    for (int16_t v : votes) prf.PRF_DnnJnn[1][k++] = v;
    return MedianDeductionVote(Segment(), prf, 1);
  };
  SeatJudges(5);
  EXPECT_EQ(vote({100, 100, 0, 0, 0}), 0);
  EXPECT_EQ(vote({100, 100, 100, 0, 0}), 100);
  EXPECT_EQ(vote({-99, -99, -99, -99, -99}), 0);

  // Four present judges: the lower of the two middle votes.
  Segment().SCP_JIDnn[4] = 0;
  EXPECT_EQ(vote({200, 100, 0, 0}), 0);
  EXPECT_EQ(vote({200, 200, 100, 0}), 100);

  // A judge out from start number 5 on is not present (but still votes).
  Segment().SCP_JIDnn[4] = 105;
  Segment().SCP_JOUTnn[4] = 5;
  EXPECT_EQ(vote({100, 100, 0, 0, 100}), 100);  // 4 present: position 2 of 100 100 100 0 0
  Segment().SCP_JOUTnn[4] = 6;
  EXPECT_EQ(vote({100, 100, 0, 0, 0}), 0);

  // The referee (vote 15, seat 16) is counted; once only when also a judge.
  Segment().SCP_JOUTnn[4] = 0;
  Segment().SCP_JIDnn[15] = 103;
  prf.PRF_DnnJnn[1][14] = 100;
  EXPECT_EQ(vote({100, 100, 0, 0, 0}), 0);  // 6 present: position 3 of 100 100 100 0 0 0
  prf.PRF_DnnJnn[1][14] = 100;
  block::RefereeIsJudge = 1;
  for (int k = 0; k < 15; ++k) prf.PRF_DnnJnn[1][k] = -99;
  for (int k : {0, 1}) prf.PRF_DnnJnn[1][k] = 100;
  prf.PRF_DnnJnn[1][14] = 100;
  for (int k : {2, 3, 4}) prf.PRF_DnnJnn[1][k] = 0;
  EXPECT_EQ(MedianDeductionVote(Segment(), prf, 1), 100);  // 5 counted: position 2
}

TEST_F(PanelTest, AveragesWeighTheReferee) {
  const int n = AddEntry("GER", "A");
  store::PrfRecord& prf = block::Performances[n];
  SeatJudges(6);
  for (int j = 0; j < 6; ++j) prf.PRF_CnnJnn[2][j] = 800;
  prf.PRF_CnnJnn[2][14] = 900;
  EXPECT_EQ(JudgesComponentAverage(Segment(), prf, 2), 800);
  EXPECT_EQ(PanelComponentAverage(Segment(), prf, 2), 800);  // no referee seated
  Segment().SCP_JIDnn[15] = 200;
  EXPECT_EQ(PanelComponentAverage(Segment(), prf, 2), 879);  // (48000 + 13500 + 35) / 70
  Segment().SCP_JIDnn[6] = 107;
  prf.PRF_CnnJnn[2][6] = 800;
  EXPECT_EQ(PanelComponentAverage(Segment(), prf, 2), (56000 + 18000 + 45) / 90);

  // GOE positions: +1 is position 7, the referee at +3 (position 9).
  prf.PRF_XBVEnn[0] = 400;
  for (int j = 0; j < 7; ++j) prf.PRF_EnnJnn[0][j] = GoeCode(1);
  prf.PRF_EnnJnn[0][14] = GoeCode(3);
  EXPECT_EQ(JudgesGoeAverage(Segment(), prf, 0), 700);
  EXPECT_EQ(PanelGoeAverage(Segment(), prf, 0), (4900 + 1800 + 4) / 9);
  Segment().SCP_JIDnn[6] = 0;  // six judges: the referee once as 1.5
  EXPECT_EQ(PanelGoeAverage(Segment(), prf, 0), (4200 + 1350 + 3) / 7);
  prf.PRF_XBVEnn[0] = 0;
  EXPECT_EQ(PanelGoeAverage(Segment(), prf, 0), 0);
}

}  // namespace
}  // namespace skx::scoring
