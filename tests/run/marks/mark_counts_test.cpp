/*
 * Checks how marks in a live score record are counted per judge, and how those counts and the
 * judge's state flags become a slot colour or a complete entry. The fixture sets the three mark
 * arrays to their empty values and names three components, so a test writes just the marks it is
 * about. The counting test reads marks straight from the arrays, while the colour and split-judge
 * tests set the stored per-judge counts themselves.
 */
#include "run/marks/mark_counts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "run/marks/judge_slot_colour.h"

namespace skx::run {
namespace {

class MarksTest : public ::testing::Test {
 protected:
  // The empty values have to be written explicitly: a component mark of 0 counts as entered, so an
  // array left at zero would look fully marked.
  void SetUp() override {
    block::LiveScoreRecord& live = *live_;
    for (auto& element : live.GoeMarks)
      for (int16_t& mark : element) mark = block::GOE_EMPTY;
    for (auto& component : live.ComponentMarks)
      for (int16_t& mark : component) mark = block::COMPONENT_EMPTY;
    for (auto& deduction : live.JudgeDeductions)
      for (int16_t& vote : deduction) vote = block::JUDGE_DEDUCTION_EMPTY;
    // A component is in use when it has a name. Indexes 0, 1 and 4 are named, which gives a count
    // of 3 with a gap at 2 and 3.
    std::strcpy(segment_->SCP_CRITnn[0], "Composition");
    std::strcpy(segment_->SCP_CRITnn[1], "Presentation");
    std::strcpy(segment_->SCP_CRITnn[4], "Skills");
  }
  std::unique_ptr<block::LiveScoreRecord> live_ = std::make_unique<block::LiveScoreRecord>();
  std::unique_ptr<store::ScpRecord> segment_ = std::make_unique<store::ScpRecord>();
};

TEST_F(MarksTest, CountsLeaveOutTransitionsUnusedComponentsAndEmptyMarks) {
  block::LiveScoreRecord& live = *live_;
  live.GoeMarks[0][3] = 4;
  live.GoeMarks[1][3] = 11;  // grade -5
  live.GoeMarks[2][3] = 4;
  // Judge 3 has three grades, but the one for element 2 drops out as a transition, leaving 2.
  live.ElementTransitions[2] = 1;
  live.GoeMarks[0][14] = 4;  // the referee
  EXPECT_EQ(ElementsEnteredByJudge(live, 3), 2);
  EXPECT_EQ(ElementsEnteredByJudge(live, 14), 1);
  EXPECT_EQ(ElementsEnteredByJudge(live, 0), 0);

  live.ComponentMarks[0][3] = 750;
  live.ComponentMarks[2][3] = 800;  // component 3 is not used
  live.ComponentMarks[4][3] = 0;    // 0 is a mark, only -9 is empty
  live.ComponentMarks[1][15] = 500;
  EXPECT_EQ(ComponentsEnteredByJudge(live, *segment_, 3), 2);
  EXPECT_EQ(ComponentsEnteredByJudge(live, *segment_, 15), 1);
  EXPECT_EQ(SegmentComponentCount(*segment_), 3);

  // Of the three marked entries just element 0 counts: element 2 was made a transition above, and
  // the lower-case x is no confirmation.
  live.ElementConfirmations[0] = 'X';
  live.ElementConfirmations[2] = 'X';
  live.ElementConfirmations[5] = 'x';
  EXPECT_EQ(ConfirmedElementCount(live), 1);

  live.JudgeDeductions[1][0] = 100;
  live.JudgeDeductions[1][14] = 100;
  // A stored 0 is not a vote, so only judges 0 and 14 are counted.
  live.JudgeDeductions[1][5] = 0;
  EXPECT_EQ(DeductionVotes(live, 1), 2);
  EXPECT_EQ(DeductionVotes(live, 0), 0);

  // The slots hold 1 to 12. The first eleven add up to 66; with the twelfth it would be 78.
  for (int k = 0; k < 12; ++k) live.ElementDeductions[7][k] = int16_t(k + 1);
  EXPECT_EQ(ElementDeductionSum(live, 7), 66);  // the twelfth slot is the stored sum, not added
}

TEST_F(MarksTest, SlotColoursFirstMatchWins) {
  block::LiveScoreRecord& live = *live_;
  live.CurrentStartNumber = 5;
  live.CountingElementCount = 1;
  live.ComponentCount = 3;
  struct Case {
    const char* name;
    char help, locked, confirmed;
    int16_t outFrom;
    int elements, components;
    SlotColour colour;
  };
  // The rows fix the precedence: help, then out, then locked, then confirmed. With current start
  // number 5, an outFrom of 5 is already out, 6 is not yet, and 0 means not out at all. A
  // confirmed judge is green only with 1 element and 3 components, otherwise yellow.
  const Case cases[] = {
      {"nothing", 0, 0, 0, 0, 1, 3, SlotColour::Default},
      {"help first", 1, 1, 1, 3, 1, 3, SlotColour::Blue},
      {"out from here", 0, 1, 1, 5, 1, 3, SlotColour::Black},
      {"out later", 0, 0, 0, 6, 1, 3, SlotColour::Default},
      {"locked", 0, 1, 1, 0, 1, 3, SlotColour::Red},
      {"complete", 0, 0, 1, 0, 1, 3, SlotColour::Green},
      {"component missing", 0, 0, 1, 0, 1, 2, SlotColour::Yellow},
      {"element missing", 0, 0, 1, 0, 0, 3, SlotColour::Yellow},
  };
  const int judge = 14;
  for (const Case& c : cases) {
    live.JudgeStates[judge].MarksPending = c.help;
    live.JudgeStates[judge].Locked = c.locked;
    live.JudgeStates[judge].Confirmed = c.confirmed;
    segment_->SCP_JOUTnn[judge] = c.outFrom;
    live.JudgeElementCounts[judge] = char(c.elements);
    live.JudgeComponentCounts[judge] = char(c.components);
    EXPECT_EQ(JudgeSlotColour(live, *segment_, FIRST_JUDGE_ELEMENTS_FIELD + judge), c.colour)
        << c.name;
  }
  EXPECT_EQ(JudgeSlotColour(live, *segment_, CONFIRMED_ELEMENTS_FIELD), SlotColour::Default);
  live.ElementsConfirmed = 1;
  EXPECT_EQ(JudgeSlotColour(live, *segment_, CONFIRMED_ELEMENTS_FIELD), SlotColour::Green);
  live.PanelLocked = 1;
  EXPECT_EQ(JudgeSlotColour(live, *segment_, CONFIRMED_ELEMENTS_FIELD), SlotColour::Red);
  // The panel lock colours the confirmed-elements slot but leaves a judge's own slot alone.
  EXPECT_EQ(JudgeSlotColour(live, *segment_, FIRST_JUDGE_COMPONENTS_FIELD), SlotColour::Default);
  EXPECT_EQ(SlotColourRgb(SlotColour::Yellow).blue, 0);
}

TEST_F(MarksTest, SplitJudgeIsCompleteWithHisShare) {
  block::LiveScoreRecord& live = *live_;
  live.CountingElementCount = 4;
  live.ComponentCount = 5;
  live.JudgeComponentCounts[2] = 2;
  live.JudgeElementCounts[2] = 0;
  EXPECT_FALSE(JudgeEntriesComplete(live, 2));
  SplitJudgeQueries split;
  split.splittingOn = [] { return true; };
  split.scoresGoe = [](int judge) { return judge != 2; };
  split.componentCount = [](int) { return 2; };
  // The queries stay set beyond this test object, so they are reset at the end; otherwise later
  // tests would also run with splitting on.
  SetSplitJudgeQueries(split);
  EXPECT_TRUE(JudgeEntriesComplete(live, 2));  // components only
  // Judge 3 also scores grades: his 2 components fill his share, but he needs all 4 counting
  // elements as well.
  live.JudgeComponentCounts[3] = 2;
  EXPECT_FALSE(JudgeEntriesComplete(live, 3));  // also every confirmed element
  live.JudgeElementCounts[3] = 4;
  EXPECT_TRUE(JudgeEntriesComplete(live, 3));
  SetSplitJudgeQueries({});
}

}  // namespace
}  // namespace skx::run
