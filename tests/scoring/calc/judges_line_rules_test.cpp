/*
 * Checks the small lookup rules around marks, deductions, falls and discipline names, mostly by
 * value tables. Where a rule depends on shared state, the test first writes the global deduction
 * maps, the split judge texts or the current segment record, and then calls the function that
 * reads it. That state is global, so it has to be cleared or loaded before the expectations mean
 * anything.
 */
#include "scoring/calc/judges_line_rules.h"

#include <gtest/gtest.h>

#include "core/util/text_copy.h"
#include "scoring/calc/judges_line_maps.h"
#include "scoring/element_rows.h"

namespace skx::scoring {
namespace {

TEST(JudgesLineRules, ComponentMarks) {
  // Marks run from 25 to 1000 in steps of 25: 990 is off the step, 1025 is on it but too high.
  for (int16_t mark : {25, 50, 975, 1000}) EXPECT_EQ(IsValidComponentMark(mark), 1) << mark;
  for (int16_t mark : {0, -9, 10, 990, 1010, 1025})
    EXPECT_EQ(IsValidComponentMark(mark), 0) << mark;
}

TEST(JudgesLineRules, DeductionMaps) {
  ClearDeductionMaps();
  SinglesPairsDeductionMap[2] = 41;
  SinglesPairsDeductionMap[7] = 41;
  SinglesPairsDeductionMap[16] = 5;
  DanceDeductionMap[0] = 12;
  SynchroDeductionMap[4] = 3;
  EXPECT_EQ(DeductionCodeForSlot('S', 2), 41);
  EXPECT_EQ(DeductionCodeForSlot('P', 16), 5);
  // A slot outside the map gives 0, but a cleared slot inside it gives -1.
  EXPECT_EQ(DeductionCodeForSlot('S', 17), 0);
  EXPECT_EQ(DeductionCodeForSlot('S', -1), 0);
  EXPECT_EQ(DeductionCodeForSlot('S', 3), -1);
  EXPECT_EQ(DeductionCodeForSlot('X', 3), -1);
  EXPECT_EQ(DeductionCodeForSlot('D', 0), 12);
  EXPECT_EQ(DeductionSlotForCode('P', 41), 2);  // the lower of two slots
  EXPECT_EQ(DeductionSlotForCode('T', 3), 4);
  EXPECT_EQ(DeductionSlotForCode('T', 41), -1);
  EXPECT_EQ(DeductionSlotForCode('X', 41), -1);
}

TEST(JudgesLineRules, MajorityDeductionsOfTheSegment) {
  test::LoadSegmentTypes('S', 'F');
  block::CurrentSegment->SCP_DEMJnn[0] = -1;
  block::CurrentSegment->SCP_DEMJnn[1] = 4;
  block::CurrentSegment->SCP_DEMJnn[2] = 4;
  EXPECT_EQ(MajorityDeductionIndex(4), 1);
  EXPECT_EQ(MajorityDeductionIndex(0), -1);
  EXPECT_EQ(MajorityDeductionIndex(-1), 0);
}

TEST(JudgesLineRules, SynchronizedFalls) {
  const double points[] = {0, -1, -2, -4, -6, -9, -12, -15};
  for (int16_t falls = 0; falls <= 7; ++falls) EXPECT_EQ(FallDeductionPoints(falls), points[falls]);
  // Both sides are in hundredths. Between two steps the higher count is taken: 500 lies between
  // 400 (three falls) and 600 (four) and gives 400.
  const std::pair<int, int> cases[] = {{0, 0},     {-100, 0},   {99, 0},    {100, 100}, {200, 200},
                                       {300, 300}, {400, 300},  {500, 400}, {600, 400}, {700, 500},
                                       {900, 500}, {1000, 600}, {1500, 700}};
  for (const auto& [deduction, falls] : cases) {
    EXPECT_EQ(FallsFromDeduction(deduction), falls) << deduction;
  }
}

TEST(JudgesLineRules, SplitJudgeComponents) {
  test::LoadSegmentTypes('S', 'F');
  CopyText(block::CurrentSegment->SCP_CRSHnn[0], "SS");
  CopyText(block::CurrentSegment->SCP_CRSHnn[1], "TR");
  CopyText(block::CurrentSegment->SCP_CRSHnn[2], "");
  CopyText(block::CurrentSegment->SCP_CRSHnn[3], "CO");
  CopyText(SplitJudgeTexts[2], "GOE,SS,CO,SS");
  EXPECT_EQ(SplitJudgeComponentCount(2), 2);  // each component once
  EXPECT_EQ(SplitJudgeComponentCount(3), 0);
  EXPECT_EQ(SplitJudgeComponentCount(15), 0);
}

TEST(JudgesLineRules, DisciplineWords) {
  EXPECT_STREQ(DisciplineWord('M', 'S'), "Men");
  EXPECT_STREQ(DisciplineWord('F', 'S'), "Women");
  // 'F' wins over the type letter; 'X' or a blank leaves the choice to the type.
  EXPECT_STREQ(DisciplineWord('F', 'D'), "Women");
  EXPECT_STREQ(DisciplineWord('X', 'D'), "Dance");
  EXPECT_STREQ(DisciplineWord(' ', 'P'), "Pairs");
  EXPECT_STREQ(DisciplineWord(' ', 'T'), "Synchro");
  EXPECT_STREQ(DisciplineWord('X', 'S'), "");
}

}  // namespace
}  // namespace skx::scoring
