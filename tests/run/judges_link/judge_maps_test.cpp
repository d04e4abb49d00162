/*
 * Checks the lookups that translate between the numbers used on the judges' link and the program's
 * own slots, for judges, deductions and components, and the lists of what split judges mark. The
 * tests write ini keys through the fixture, run a builder or loader where tables must be filled
 * anew, and then read the lookups. The tables are shared state outside the fixture class, so a
 * changed map key is followed by a new build before it is checked.
 */
#include "run/judges_link/judge_maps.h"

#include <gtest/gtest.h>

#include "link_fixture.h"
#include "run/judges_link/split_judges.h"
#include "scoring/calc/judges_line_rules.h"

namespace skx::run {
namespace {

class JudgeMapsTest : public testing::LinkTest {};

TEST_F(JudgeMapsTest, SeededIniGivesIdentityMaps) {
  EXPECT_EQ(os::IniReadString(IniFilePath, "IRJudge", "Map15", ""), "15");
  EXPECT_EQ(os::IniReadString(IniFilePath, "IRJudge", "' Map JudgeIndex", ""), "JudgePosition");
  // Slots count from 0 and positions from 1, so slot 0 pairs with position 1. This holds before
  // the test itself has built anything.
  for (int slot = 0; slot < JUDGE_SLOTS; ++slot) {
    EXPECT_EQ(JudgePositionOfSlot(slot), slot + 1);
    EXPECT_EQ(JudgeSlotOfPosition(slot + 1), slot);
  }
  // A second build keeps what the operator wrote.
  Ini("IRJudge", "Map02", "7");
  ASSERT_EQ(BuildIRJudgeMaps(0), 0);
  EXPECT_EQ(os::IniReadString(IniFilePath, "IRJudge", "Map02", ""), "7");
}

TEST_F(JudgeMapsTest, SwapsAndUnmappedJudges) {
  // Key numbers count from 1: Map03=5 gives slot 2 position 5, and Map05=3 gives slot 4 position
  // 3.
  Ini("IRJudge", "Map03", "5");
  Ini("IRJudge", "Map05", "3");
  ASSERT_EQ(BuildIRJudgeMaps(0), 0);
  EXPECT_EQ(JudgePositionOfSlot(2), 5);
  EXPECT_EQ(JudgePositionOfSlot(4), 3);
  EXPECT_EQ(JudgeSlotOfPosition(5), 2);
  EXPECT_EQ(JudgeSlotOfPosition(3), 4);

  // Map05=0: slot 4 has no position, and position 5 is unmapped although
  // Map03 named it before.
  Ini("IRJudge", "Map05", "0");
  ASSERT_EQ(BuildIRJudgeMaps(0), 0);
  EXPECT_EQ(JudgePositionOfSlot(4), 0);
  EXPECT_EQ(JudgeSlotOfPosition(5), -1);
  // Slot 4 now holds 0 as its mark for unmapped, yet looking up position 0 must not find it.
  EXPECT_EQ(JudgeSlotOfPosition(0), -1);
  EXPECT_EQ(JudgeSlotOfPosition(16), -1);
}

// The builder's argument chooses the deduction tables: slot 13 of 'D' holds code 26 after 0 and
// code 14 after 1. A slot without a code gives -1.
TEST_F(JudgeMapsTest, DeductionMapsByKindOfCategory) {
  ASSERT_EQ(BuildIRJudgeMaps(0), 0);
  EXPECT_EQ(scoring::DeductionSlotForCode('S', 10), 4);
  EXPECT_EQ(scoring::DeductionSlotForCode('S', 26), 6);
  EXPECT_EQ(scoring::DeductionCodeForSlot('S', 7), -1);
  EXPECT_EQ(scoring::DeductionCodeForSlot('S', 8), -1);
  EXPECT_EQ(scoring::DeductionCodeForSlot('D', 13), 26);
  EXPECT_EQ(scoring::DeductionCodeForSlot('T', 16), 19);
  ASSERT_EQ(BuildIRJudgeMaps(1), 0);
  EXPECT_EQ(scoring::DeductionSlotForCode('P', 10), 6);
  EXPECT_EQ(scoring::DeductionCodeForSlot('D', 13), 14);
  EXPECT_EQ(scoring::DeductionCodeForSlot('T', 16), 17);
}

TEST_F(JudgeMapsTest, ComponentMapOfTheSegment) {
  Ini("IRJudge_Comp_FS", "Map01", "2");
  Ini("IRJudge_Comp_FS", "Map02", "1");
  Ini("IRJudge_Comp_FS", "Map03", "11");  // no such component number
  BuildComponentMap("FS");
  EXPECT_EQ(ComponentOfNumber(2), 0);
  // Component 0 took number 2 and component 1 number 1. Number 3 belongs to none, because Map03
  // moved component 2 off it to a refused value, while component 3 keeps its number 4.
  EXPECT_EQ(ComponentOfNumber(1), 1);
  EXPECT_EQ(ComponentOfNumber(3), -1);
  EXPECT_EQ(ComponentWireMap[2], -1);
  EXPECT_EQ(ComponentOfNumber(4), 3);
  EXPECT_EQ(ComponentOfNumber(11), -1);
}

TEST_F(JudgeMapsTest, SplitJudgeLists) {
  Ini("General", "SplittingJudges", "1");
  Ini("SplitJudge", "Judge01", "goe,ss");
  LoadSplitJudges('D');
  EXPECT_TRUE(SplittingJudgesOn());
  EXPECT_TRUE(SplitJudgeScoresGoe(0));
  EXPECT_STREQ(scoring::SplitJudgeTexts[0], "GOE,SS");
  EXPECT_FALSE(SplitJudgeScoresGoe(2));
  EXPECT_STREQ(scoring::SplitJudgeTexts[2], "TR,PE,CC");  // the ice-dance list
  EXPECT_TRUE(SplitJudgeScoresComponent(0, "ss"));
  EXPECT_FALSE(SplitJudgeScoresComponent(0, "PE"));
  // GOE stands in the list but is no component, so "GOE,SS" counts one.
  EXPECT_EQ(scoring::SplitJudgeComponentCount(0), 1);

  // Judge 1 marks the grades and SS: complete with every confirmed element
  // and that one component.
  block::LiveScoreRecord& live = *block::Live;
  live.CountingElementCount = 3;
  live.ComponentCount = 3;
  live.JudgeElementCounts[0] = 3;
  live.JudgeComponentCounts[0] = 1;
  EXPECT_TRUE(IsJudgeComplete(0));
  live.JudgeElementCounts[0] = 2;
  EXPECT_FALSE(IsJudgeComplete(0));
  // Switching off needs no new load here: one component no longer completes judge 1, who now needs
  // all three.
  Ini("General", "SplittingJudges", "0");
  live.JudgeElementCounts[0] = 3;
  EXPECT_FALSE(IsJudgeComplete(0));
  live.JudgeComponentCounts[0] = 3;
  EXPECT_TRUE(IsJudgeComplete(0));
}

}  // namespace
}  // namespace skx::run
