// Hand-worked segments: every expected value below is worked out by hand
// from the marks, so a change in rounding, trimming or counting shows.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "block_fixture.h"
#include "core/log/log_hooks.h"
#include "core/util/code_tables.h"
#include "core/util/message_box.h"
#include "scoring/calc/component_scores.h"
#include "scoring/calc/deductions.h"
#include "scoring/calc/element_scores.h"
#include "scoring/calc/judge_totals.h"
#include "scoring/calc/segment_calc.h"
#include "scoring/element_rows.h"

namespace skx::scoring {
namespace {

// Each test seats a panel, fills a performance record in the shared competition block, runs one
// calculation step or the whole segment, and reads the results back from the same record. Points,
// component marks and most factors are integers in hundredths, so 590 is 5.90 points and a factor
// of 167 is 1.67.
class SegmentCalcTest : public testing::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    test::SetElements({{1, "3LZ", 'S', 'J', 590},
                       {2, "3T", 'S', 'J', 420},
                       {3, "CCOSP4", 'S', 'S', 350},
                       {4, "2A", 'S', 'J', 330}});
    // The first argument is the element id from the list above. Each step is a tenth of the base
    // value, so expected grades can be read off directly: +2 on the 3LZ is 2 x 59 = 118.
    test::SetGoeSteps(1, 59);
    test::SetGoeSteps(2, 42);
    test::SetGoeSteps(3, 35);
    test::SetGoeSteps(4, 33);
    Segment().SCP_DANCE = ' ';  // any calculation group of the element list
    oldDebug_ = SetLogDebugOutputHook([this](const char* text) { log_ += text; });
  }
  void TearDown() override {
    // The hook captured this fixture, so it has to be taken out before the fixture is destroyed.
    SetLogDebugOutputHook(oldDebug_);
    test::ClearAllLists();
  }

  // A performance ready for marks: all marks empty, no elements.
  static store::PrfRecord& NewPerformance(const char* name, int16_t startNumber) {
    // The reference points into the shared block, so the calculation's results show up in it.
    // Every judge slot gets the empty value of its kind; judges a test doesn't mention then count
    // as having given no mark.
    const int n = AddEntry("GER", name, 'A', 'L', 0, startNumber);
    store::PrfRecord& prf = block::Performances[n];
    for (auto& element : prf.PRF_EnnJnn)
      for (int16_t& mark : element) mark = block::GOE_EMPTY;
    for (auto& component : prf.PRF_CnnJnn)
      for (int16_t& mark : component) mark = block::COMPONENT_EMPTY;
    for (auto& deduction : prf.PRF_DnnJnn)
      for (int16_t& vote : deduction) vote = block::JUDGE_DEDUCTION_EMPTY;
    return prf;
  }
  static void Element(store::PrfRecord& prf, int e, const char* code,
                      std::initializer_list<int> grades) {
    // Grades are given as plain numbers from -5 to 5 and stored as codes. A 9 leaves the judge
    // without a grade, and slots after the end of the list keep what they held.
    CopyText(prf.PRF_XNAEnn[e], code);
    int j = 0;
    for (int grade : grades) prf.PRF_EnnJnn[e][j++] = GoeCode(static_cast<int16_t>(grade));
  }
  static void Component(store::PrfRecord& prf, int c, std::initializer_list<int16_t> marks) {
    int j = 0;
    for (int16_t mark : marks) prf.PRF_CnnJnn[c][j++] = mark;
  }

  std::string log_;
  LogDebugOutputHook oldDebug_;
};

TEST_F(SegmentCalcTest, NineJudgeShortProgramWorkedByHand) {
  block::LoadedEvent->EVT_CALCTM = 'D';
  SeatJudges(9);
  Segment().SCP_CRFRnn[0] = 167;
  Segment().SCP_CRFRnn[1] = 167;
  Segment().SCP_DEMJnn[0] = 3;  // slot 4 decided by the judges' majority
  store::PrfRecord& prf = NewPerformance("A", 1);
  // 118 118 177 59 118 118 59 177 118: the later 177 and 59 are dropped,
  // (826 + 3) / 7 = 118.
  Element(prf, 0, "3Lz", {2, 2, 3, 1, 2, 2, 1, 3, 2});
  // Combination: the grade of its most valuable part, 3T (step 42); three
  // -1 and six 0: drop one 0 and one -42, (-84 - 3) / 7 = -12.
  Element(prf, 1, "3T+3T", {-1, 0, 0, -1, 0, 0, -1, 0, 0});
  // All nine agree on +1, so trimming changes nothing: 350 + 35 = 385.
  Element(prf, 2, "CCoSp4", {1, 1, 1, 1, 1, 1, 1, 1, 1});
  // 900 and 775 dropped: (5750 + 3) / 7 = 821; x 167 % = 1371.
  Component(prf, 0, {800, 825, 850, 775, 800, 800, 825, 850, 900});
  Component(prf, 1, {700, 700, 700, 700, 700, 700, 700, 700, 700});
  prf.PRF_DEDnn[0] = 100;
  // Row 0 of the votes belongs to entry 0 of SCP_DEMJnn, which names slot 3. The votes therefore
  // decide PRF_DEDnn[3], not PRF_DEDnn[0], which was entered directly.
  for (int j = 0; j < 9; ++j) prf.PRF_DnnJnn[0][j] = j < 5 ? 100 : 0;

  ASSERT_EQ(UpdateSegmentResult(), 0);
  EXPECT_EQ(prf.PRF_XBVEnn[0], 590);
  EXPECT_EQ(prf.PRF_EnnPNL[0], 118);
  EXPECT_EQ(prf.PRF_EnnRES[0], 708);
  EXPECT_EQ(prf.ElementKinds[1], 'C');
  // The base values of the parts are added, 420 + 420, although the grade uses the step of one
  // part only.
  EXPECT_EQ(prf.PRF_XBVEnn[1], 840);
  EXPECT_EQ(prf.PRF_EnnPNL[1], -12);
  EXPECT_EQ(prf.PRF_EnnRES[1], 828);
  EXPECT_EQ(prf.PRF_EnnRES[2], 385);
  // The element scores add up to 708 + 828 + 385.
  EXPECT_EQ(prf.PRF_M1TOT, 1921);
  EXPECT_EQ(prf.PRF_M1RES, 1921);
  EXPECT_EQ(prf.PRF_CnnPNL[0], 821);
  EXPECT_EQ(prf.PRF_CnnRES[0], 1371);
  EXPECT_EQ(prf.PRF_CnnRES[1], 1169);
  // 700 x 167 % = 1169 for the second component, and 1371 + 1169 = 2540.
  EXPECT_EQ(prf.PRF_M2TOT, 2540);
  EXPECT_EQ(prf.PRF_M2RES, 2540);
  EXPECT_EQ(prf.PRF_DEDnn[3], 100);  // five of nine voted for it
  EXPECT_EQ(prf.DeductionTotal, 200);
  EXPECT_EQ(prf.PRF_POINTS, 1921 + 2540 - 200);
  EXPECT_EQ(prf.PRF_STAT, 'O');
  EXPECT_EQ(prf.Calculated, 1);
  EXPECT_EQ(prf.PRF_PLACE, 1);
  // The result also reaches the entry, in the column of this segment: 1921 + 2540 - 200 = 4261.
  EXPECT_EQ(block::Entries[0].PAR_POINTn[0], 4261);
}

// The kind letter sets the panel size from which one highest and one lowest mark are dropped:
// seven for 'D', six for 'C', five for 'B'. The rows for these kinds sit directly on either side
// of that limit.
TEST_F(SegmentCalcTest, TrimmingStartsWithTheEventsNumberOfJudges) {
  struct Case {
    char kind;
    int judges;
    int16_t expected;
  };
  // The first `judges` of the marks 600 700 800 900 1000 1000 1000.
  const Case cases[] = {
      {'D', 6, 833},  // plain mean: (5000 + 3) / 6
      {'D', 7, 880},  // 600 and a 1000 dropped: 4400 / 5
      {'C', 5, 800},  // plain mean
      {'C', 6, 850},  // 600 and a 1000 dropped: 3400 / 4
      {'B', 4, 750},  // plain mean
      {'B', 5, 800},  // 600 and 1000 dropped: 2400 / 3
      {'A', 7, 857},  // never trims: (6000 + 3) / 7
  };
  const int16_t marks[] = {600, 700, 800, 900, 1000, 1000, 1000};
  for (const Case& c : cases) {
    // Starting again from no entries keeps the performances of earlier rows out of this one.
    block::Live->EntryCount = 0;
    block::LoadedEvent->EVT_CALCTM = c.kind;
    SeatJudges(c.judges);
    store::PrfRecord& prf = NewPerformance("A", 1);
    for (int j = 0; j < c.judges; ++j) prf.PRF_CnnJnn[0][j] = marks[j];
    CalcComponentScore(&prf, 0);
    EXPECT_EQ(prf.PRF_CnnPNL[0], c.expected) << c.kind << " " << c.judges;
  }
}

TEST_F(SegmentCalcTest, CountingJudgesAreTheFirstWithAValidMarkInPanelOrder) {
  // Nine judges are seated but only seven marks count. The 1000 of judge 9 is the telltale: if it
  // were counted, the mean would move away from 500.
  SeatJudges(9, 7);
  store::PrfRecord& prf = NewPerformance("A", 1);
  // Judge 2 gave no mark; judges 1, 3-8 count, 9 does not.
  Component(prf, 0, {500, -9, 500, 500, 500, 500, 500, 500, 1000});
  CalcComponentScore(&prf, 0);
  EXPECT_EQ(prf.PRF_CnnPNL[0], 500);
  // Panel positions reordered: judge 9 (slot 8) now sits at position 0.
  for (int slot = 0; slot < 9; ++slot)
    block::JudgeSeatList[slot] = static_cast<int16_t>((slot + 1) % 9);
  // Nothing is trimmed here, so the 1000 stays in the sum: 4003 / 7 = 571.
  CalcComponentScore(&prf, 0);
  // Positions 0..: slots 8, 0, 1(empty), 2, 3, 4, 5, 6 -> 1000 and six 500.
  EXPECT_EQ(prf.PRF_CnnPNL[0], (1000 + 6 * 500 + 3) / 7);
}

TEST_F(SegmentCalcTest, ComponentFactors) {
  SeatJudges(3);
  store::PrfRecord& prf = NewPerformance("A", 1);
  Component(prf, 0, {825, 825, 825});
  Segment().SCP_CRFRnn[0] = 160;
  CalcComponentScore(&prf, 0);
  // 825 x 160 / 100 = 1320.
  EXPECT_EQ(prf.PRF_CnnRES[0], 1320);
  // This factor is in tenths and multiplies on top of the component's own: 1320 x 15 / 10 = 1980.
  Segment().SCP_CRFRGN = 15;
  CalcComponentScore(&prf, 0);
  EXPECT_EQ(prf.PRF_CnnRES[0], 1980);
  // A component without marks scores nothing.
  CalcComponentScore(&prf, 5);
  EXPECT_EQ(prf.PRF_CnnPNL[5], 0);
  EXPECT_EQ(prf.PRF_CnnRES[5], 0);
}

TEST_F(SegmentCalcTest, ElementScoresNeverGoBelowZeroAndNeedABaseValue) {
  SeatJudges(3);
  store::PrfRecord& prf = NewPerformance("A", 1);
  Element(prf, 0, "2A", {-5, -5, -5});  // 330 - 165
  // Deductions in separate columns of one element are summed, here from the columns 0 and 10, and
  // the sum is written to column 11.
  prf.PRF_EnnDnn[0][0] = 50;
  prf.PRF_EnnDnn[0][10] = 50;
  Element(prf, 1, "2A", {-5, -5, -5});
  prf.PRF_EnnDnn[1][3] = 200;
  Element(prf, 2, "XYZ", {5, 5, 5});  // unknown: no base value, no GOE, no score
  // The bonus must not give points to an element without a base value, so its score stays 0
  // despite the 300.
  prf.PRF_EnnBON[2] = 300;
  prf.PRF_BONUSP = 50;
  CalcTechnicalScore(&prf);
  EXPECT_EQ(prf.PRF_EnnPNL[0], -165);
  EXPECT_EQ(prf.PRF_EnnRES[0], 330 - 165 - 100);
  EXPECT_EQ(prf.PRF_EnnDnn[0][11], 100);
  EXPECT_EQ(prf.PRF_EnnRES[1], 0);  // 330 - 165 - 200 < 0
  EXPECT_EQ(prf.PRF_EnnPNL[2], 0);
  EXPECT_EQ(prf.PRF_EnnRES[2], 0);
  // The second and third elements add 0, and the bonus of the whole performance is added once: 65
  // + 50 = 115.
  EXPECT_EQ(prf.PRF_M1TOT, 330 - 165 - 100 + 50);
}

TEST_F(SegmentCalcTest, SegmentFactorIsRoundedAndAHighScoreDoesNotWrap) {
  SeatJudges(1);
  store::PrfRecord& prf = NewPerformance("A", 1);
  // The components give 100.01 points.
  Component(prf, 0, {1000});
  Segment().SCP_CRFRnn[0] = 1000;  // 100.00
  Component(prf, 1, {100});
  Segment().SCP_CRFRnn[1] = 1;  // (100 + 50) / 100 = 1
  Segment().SCP_FACTOR = 150;
  RecalculateSegment();
  EXPECT_EQ(prf.PRF_M2RES, 10001);
  EXPECT_EQ(prf.PRF_POINTS, 15002);  // (1500150 + 50) / 100

  // 250.00 points under 150 % would wrap in 16 bits: kept at the limit, and
  // the operator sees an error box naming the performance and what is held.
  std::vector<std::string> boxes;
  // The hook collects the boxes in a local vector, so the old hook has to be back in place before
  // the test returns.
  MessageBoxHook oldBox =
      SetMessageBoxHook([&boxes](const char* text, const char* caption, BoxIcon) {
        boxes.push_back(std::string(caption) + ": " + text);
      });
  // The first run marked the performance as calculated, and RecalculateSegment leaves such a
  // performance alone. Without this reset the new factor would have no effect.
  prf.Calculated = 0;
  // 1000 x 2500 / 100 = 25000, plus 1 from the second component. Under 150 % that is 37502, above
  // the 16-bit limit of 32767.
  Segment().SCP_CRFRnn[0] = 2500;
  RecalculateSegment();
  SetMessageBoxHook(oldBox);
  EXPECT_EQ(prf.PRF_M2RES, 25001);
  EXPECT_EQ(prf.PRF_POINTS, 32767);
  EXPECT_EQ(boxes, std::vector<std::string>({"ERROR: RecalculateSegment: the segment score 375.02 "
                                             "of start number 1 (A) cannot be stored; 327.67 is "
                                             "held"}));
}

TEST_F(SegmentCalcTest, FinalInvalidAndEmptyPerformances) {
  SeatJudges(3);
  store::PrfRecord& done = NewPerformance("DONE", 1);
  done.Calculated = 1;
  done.PRF_POINTS = 5000;
  done.PRF_STAT = 'O';
  // These marks would give far less than 5000, so a recalculation by mistake would show.
  Component(done, 0, {100, 100, 100});
  store::PrfRecord& invalid = NewPerformance("INVALID", 2);
  invalid.PRF_STAT = 'I';
  invalid.PRF_M1TOT = 777;
  invalid.PRF_M2RES = 888;
  invalid.PRF_POINTS = 999;
  store::PrfRecord& empty = NewPerformance("EMPTY", 3);
  Segment().SCP_FACTOR = 50;
  RecalculateSegment();
  EXPECT_EQ(done.PRF_POINTS, 5000);  // final: factors changed since do not touch it
  // An invalid performance loses its points and its component result, while the technical total
  // and the status stay.
  EXPECT_EQ(invalid.PRF_POINTS, 0);
  EXPECT_EQ(invalid.PRF_M2RES, 0);
  EXPECT_EQ(invalid.PRF_M1TOT, 777);
  EXPECT_EQ(invalid.PRF_STAT, 'I');
  EXPECT_EQ(empty.PRF_STAT, 'L');
  EXPECT_EQ(empty.Calculated, 0);

  // Other calculation kinds are left as they are.
  block::LoadedEvent->EVT_TYPE = 'O';
  // The run above set the points to 0, so a new value is needed to show that this call writes
  // nothing.
  invalid.PRF_POINTS = 999;
  UpdateSegmentResult();
  EXPECT_EQ(invalid.PRF_POINTS, 999);
}

TEST_F(SegmentCalcTest, MajorityDeductionsUseTheirFactorsAndTheLiveRecord) {
  SeatJudges(4);
  // Entry 1 hands slot 6 to the judges, so their votes are read from row 1, while the factor is
  // looked up by slot, SCP_DEFRnn[6].
  Segment().SCP_DEMJnn[1] = 6;
  Segment().SCP_DEFRnn[6] = 50;
  Segment().SCP_DEFRnn[0] = 150;
  store::PrfRecord& prf = NewPerformance("A", 1);
  prf.PRF_DEDnn[0] = 101;  // (15150 + 50) / 100 = 152
  prf.PRF_DEDnn[6] = 999;  // overwritten by the majority
  for (int j = 0; j < 4; ++j) prf.PRF_DnnJnn[1][j] = j < 3 ? 200 : 0;
  CalcDeductions(&prf);
  EXPECT_EQ(prf.PRF_DEDnn[6], 200);
  // The factor applies only in the total: slot 6 keeps 200 but adds 200 x 50 / 100 = 100.
  EXPECT_EQ(prf.DeductionTotal, 152 + 100);
  block::Live->Deductions[6] = 0;
  CalcLiveMajorityDeductions(&prf);
  // The live record receives the voted value without the factor, 200 and not 100.
  EXPECT_EQ(block::Live->Deductions[6], 200);
}

TEST_F(SegmentCalcTest, JudgesOwnTotals) {
  SeatJudges(3);
  Segment().SCP_CRFRnn[0] = 160;
  store::PrfRecord& prf = NewPerformance("A", 1);
  Element(prf, 0, "3Lz", {2, 1, -1});
  Element(prf, 1, "2A", {9, 0, 1});  // judge 1 left it empty
  Component(prf, 0, {825, 800, 750});
  prf.PRF_BONUSP = 100;
  prf.PRF_DEDnn[0] = 100;
  // Has to run before the judges' totals are read, since the helpers above enter only codes and
  // grades, not base values.
  CalcTechnicalScore(&prf);
  const store::CatRecord& cat = *block::LoadedCategory;
  EXPECT_EQ(JudgeGoeTotal(cat, Segment(), prf, 0), 118);
  EXPECT_EQ(JudgeGoeTotal(cat, Segment(), prf, 2), -59 + 33);
  // An element the judge left empty drops out altogether, base value included: 808 without the 330
  // of the 2A. The next judge gave it 0 and does get the 330.
  EXPECT_EQ(JudgeTechnicalTotal(cat, Segment(), prf, 0), 590 + 118 + 100);
  EXPECT_EQ(JudgeTechnicalTotal(cat, Segment(), prf, 1), 590 + 59 + 330 + 100);
  EXPECT_EQ(JudgeComponentTotal(Segment(), prf, 0), 1320);
  EXPECT_EQ(JudgeSegmentTotal(Segment(), prf, 808, 1320), 808 + 1320 - 100);
  Segment().SCP_FACTOR = 150;
  // The deduction comes off before the segment factor is applied: 808 + 1320 - 100 = 2028, which
  // becomes 3042.
  EXPECT_EQ(JudgeSegmentTotal(Segment(), prf, 808, 1320), (2028 * 150 + 50) / 100);
  // Three seated judges: one highest and one lowest dropped.
  EXPECT_EQ(TrimmedGoeTotal(cat, Segment(), prf), 59);
}

}  // namespace
}  // namespace skx::scoring
