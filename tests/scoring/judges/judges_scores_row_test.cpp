// Judges' scores rows built from hand-worked panels: the corridor marks and
// their direction letters, the spread flags, the order of the shown judges,
// the deductions and the footnotes.
#include "scoring/judges/judges_scores_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_fixture.h"
#include "scoring/judges/judges_report_numbers.h"
#include "scoring/judges/panel_position_order.h"

namespace skx::scoring {
namespace {

using testing::Panel;

constexpr CorridorSettings ANALYSE{1, 0, 200};
constexpr CorridorSettings NO_ANALYSIS{0, 0, 200};

class JudgesScoresRowTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetPanelPositionOrder(); }

  static void Build(Panel& panel, int32_t report, const CorridorSettings& settings) {
    BuildJudgesScoresRow(report, settings, *panel.category, *panel.segment, *panel.performance,
                         panel.jes.get());
  }
};

struct GoeCorridorCase {
  std::vector<int> grades;
  int32_t report;
  int32_t greyBar;
  int32_t corridor;
  const char* marks;  // JES_CASE01
};

TEST_F(JudgesScoresRowTest, GoeCorridorMarksJudgesAtLeastTheWidthAwayFromTheAverage) {
  // Grades -3 -3 -3 +1 +3 are the positions 3 3 3 7 9: average 500, the
  // judges 2.00 steps below, 2.00 above and 4.00 above it.
  const std::vector<GoeCorridorCase> cases = {
      {{-3, -3, -3, 1, 3}, REPORT_JUDGES_GOE_COUNTER, 0, 200, "111110000000000M"},
      // A corridor of 2.01 steps keeps the 2.00 steps inside.
      {{-3, -3, -3, 1, 3}, REPORT_JUDGES_GOE_COUNTER, 0, 201, "000010000000000P"},
      // The anonymous reports keep only the direction, unless grey bars are on.
      {{-3, -3, -3, 1, 3}, REPORT_JUDGES_SCORES, 0, 200, "000000000000000M"},
      {{-3, -3, -3, 1, 3}, REPORT_OWG_JUDGES_SCORES, 0, 200, "000000000000000M"},
      {{-3, -3, -3, 1, 3}, REPORT_JUDGES_SCORES_WITH_REFEREE, 0, 200, "000000000000000M"},
      {{-3, -3, -3, 1, 3}, REPORT_JUDGES_SCORES, 1, 200, "111110000000000M"},
      {{-3, -3, -3, 1, 3}, REPORT_JUDGES_GOE_COUNTER, 1, 200, "111110000000000M"},
      // Average 5.67: the later judge 2.67 steps below is closer than the
      // first one 3.33 above, so its direction is recorded.
      {{3, -3, -1}, REPORT_JUDGES_GOE_COUNTER, 0, 100, "110000000000000M"},
      // A grade on the average, inside a corridor of 0.
      {{0, 0, 0}, REPORT_JUDGES_GOE_COUNTER, 0, 0, "111000000000000-"},
      // An empty grade is not analysed.
      {{9, -3, 3}, REPORT_JUDGES_GOE_COUNTER, 0, 200, "011000000000000M"},
  };
  for (const GoeCorridorCase& c : cases) {
    SCOPED_TRACE(c.marks);
    Panel panel(static_cast<int>(c.grades.size()));
    int column = 0;
    for (int grade : c.grades)
      panel.performance->PRF_EnnJnn[0][column++] = GoeCode(static_cast<int16_t>(grade));
    panel.performance->PRF_XBVEnn[0] = 500;
    Build(panel, c.report, CorridorSettings{1, c.greyBar, c.corridor});
    EXPECT_STREQ(panel.jes->JES_CASEnn[0], c.marks);
  }
}

TEST_F(JudgesScoresRowTest, AveragesAndAnalysedFlagsAreFilledWhenTheAnalysisRuns) {
  Panel panel(5);
  panel.Grades(0, 500, {-3, -3, -3, 1, 3});
  panel.Marks(0, {400, 400, 850});
  Build(panel, REPORT_JUDGES_GOE_COUNTER, ANALYSE);
  EXPECT_EQ(panel.jes->JES_GOAVnn[0], 500);
  EXPECT_EQ(panel.jes->JES_CRAVnn[0], 550);
  EXPECT_EQ(panel.jes->JES_MINEnn[0], 2);
  EXPECT_EQ(panel.jes->JES_MINEnn[19], 2);
  EXPECT_EQ(panel.jes->JES_MINCnn[9], 2);
}

TEST_F(JudgesScoresRowTest, ComponentCorridorIsOneAndAHalfPoints) {
  struct Case {
    std::vector<int> marks;
    const char* expected;
  };
  const std::vector<Case> cases = {
      // Average 5.50: 1.50 below twice (the first recorded), 3.00 above.
      {{400, 400, 850}, "111000000000000M"},
      // Average 5.49: 1.49 below stays inside.
      {{400, 400, 847}, "001000000000000P"},
      // An empty mark is skipped.
      {{-9, 400, 850}, "011000000000000M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Panel panel(3);
    int column = 0;
    for (int mark : c.marks)
      panel.performance->PRF_CnnJnn[2][column++] = static_cast<int16_t>(mark);
    Build(panel, REPORT_JUDGES_GOE_COUNTER, ANALYSE);
    EXPECT_STREQ(panel.jes->JES_CASCnn[2], c.expected);
  }
}

TEST_F(JudgesScoresRowTest, WithoutTheAnalysisOnlyTheSpreadFlagsAreSet) {
  Panel panel(3);
  panel.Grades(0, 500, {-3, 0, 0});  // three steps apart: flagged
  panel.Grades(1, 500, {-2, 0, 0});  // two steps: not
  panel.Grades(2, 0, {-5, 5, 0});    // no base value: never
  panel.Marks(0, {500, 750, 750});   // 2.50 below the highest: flagged
  panel.Marks(1, {510, 750, 750});
  Build(panel, REPORT_JUDGES_GOE_COUNTER, NO_ANALYSIS);

  const store::JesRecord& row = *panel.jes;
  EXPECT_EQ(row.JES_MINEnn[0], 1);
  EXPECT_EQ(row.JES_MINEnn[1], 0);
  EXPECT_EQ(row.JES_MINEnn[2], 0);
  EXPECT_EQ(row.JES_MINCnn[0], 1);
  EXPECT_EQ(row.JES_MINCnn[1], 0);
  EXPECT_EQ(row.JES_GOAVnn[0], 0);
  EXPECT_EQ(row.JES_CRAVnn[0], 0);
  EXPECT_STREQ(row.JES_CASEnn[0], "0000000000000000");
  EXPECT_STREQ(row.JES_CASCnn[0], "0000000000000000");
}

TEST_F(JudgesScoresRowTest, ElementWithoutBaseValueShowsThirteenAndIsNotAnalysed) {
  Panel panel(3);
  panel.Grades(4, 0, {-5, 5, 0});
  Build(panel, REPORT_JUDGES_GOE_COUNTER, CorridorSettings{1, 0, 0});
  for (int p = 0; p < 3; ++p) EXPECT_EQ(panel.jes->JES_JnnEnn[p][4], 13);
  EXPECT_STREQ(panel.jes->JES_CASEnn[4], "0000000000000000");
  EXPECT_EQ(panel.jes->JES_GOAVnn[4], 0);
}

TEST_F(JudgesScoresRowTest, PositionsShowTheirJudgeColumnsAndTheRefereeVotesLast) {
  Panel panel(3);
  panel.Seat(15, 116);  // the referee
  panel.Grades(0, 500, {-1, 9, 2});
  panel.Marks(0, {600, 650, 700});
  panel.performance->PRF_CnnJnn[0][14] = 800;
  panel.performance->PRF_DnnJnn[0][2] = 100;  // judge column 3
  panel.performance->PRF_DnnJnn[1][2] = 0;
  panel.performance->PRF_DnnJnn[0][14] = 200;  // the referee
  // Position 1 shows column 3, position 2 column 1, position 3 column 2;
  // position 15 has no judge.
  SetPanelPositionOrder("cabdefghijklmn`");
  Build(panel, REPORT_JUDGES_SCORES, ANALYSE);

  const store::JesRecord& row = *panel.jes;
  EXPECT_EQ(row.JES_JnnEnn[0][0], 8);   // +2
  EXPECT_EQ(row.JES_JnnEnn[1][0], 5);   // -1
  EXPECT_EQ(row.JES_JnnEnn[2][0], 13);  // empty
  EXPECT_EQ(row.JES_JnnCnn[0][0], 700);
  EXPECT_EQ(row.JES_JnnCnn[1][0], 600);
  EXPECT_EQ(row.JES_JnnCnn[3][0], 0);  // an empty seat's empty mark
  EXPECT_EQ(row.JES_JnnTCS[0], 700);
  EXPECT_EQ(row.JES_JnnTES[2], 0);  // the empty grade leaves the element out
  EXPECT_EQ(row.JES_JnnTSS[2], 650);
  EXPECT_EQ(row.JES_JnnDnn[0][0], 100);
  EXPECT_EQ(row.JES_JnnDnn[0][1], -1);  // a vote of 0
  EXPECT_EQ(row.JES_JnnDnn[1][0], -1);  // an empty vote
  // Position 15 has no judge but shows the referee's votes.
  EXPECT_EQ(row.JES_JnnEnn[14][0], -1);
  EXPECT_EQ(row.JES_JnnCnn[14][0], 0);
  EXPECT_EQ(row.JES_JnnTES[14], 0);
  EXPECT_EQ(row.JES_JnnDnn[14][0], 200);

  // The report with the referee shows the referee's column there.
  PanelPositionOrder[14] = 14;
  Build(panel, REPORT_JUDGES_SCORES_WITH_REFEREE, ANALYSE);
  EXPECT_EQ(panel.jes->JES_JnnCnn[14][0], 800);
  EXPECT_EQ(panel.jes->JES_JnnEnn[14][0], 13);
}

TEST_F(JudgesScoresRowTest, DeductionsPresentArePackedInSlotOrder) {
  Panel panel(3);
  store::ScpRecord& segment = *panel.segment;
  CopyText(segment.SCP_DEDUnn[0], "Time violation");
  CopyText(segment.SCP_DEDUnn[4], "Falls");
  CopyText(segment.SCP_DEDUnn[6], "Illegal element");
  segment.SCP_DEFRnn[6] = 50;
  panel.performance->PRF_DEDnn[0] = 100;
  panel.performance->PRF_DEDnn[6] = 201;
  Build(panel, REPORT_JUDGES_SCORES, ANALYSE);

  const store::JesRecord& row = *panel.jes;
  EXPECT_STREQ(row.JES_DnnNAM[0], "Time violation");
  EXPECT_EQ(row.JES_DnnVAL[0], 100);
  EXPECT_STREQ(row.JES_DnnNAM[1], "Illegal element");
  EXPECT_EQ(row.JES_DnnVAL[1], 101);  // (201 x 50 + 50) / 100
  EXPECT_STREQ(row.JES_DnnNAM[2], "");
  EXPECT_EQ(row.JES_DnnCOU[0], 0);

  // Senior singles count the falls of the fall deduction.
  panel.performance->PRF_DEDnn[4] = 400;
  Build(panel, REPORT_JUDGES_SCORES, ANALYSE);
  EXPECT_STREQ(panel.jes->JES_DnnNAM[1], "Falls");
  EXPECT_EQ(panel.jes->JES_DnnCOU[1], 300);
  panel.category->CAT_LEVEL = 'J';
  Build(panel, REPORT_JUDGES_SCORES, ANALYSE);
  EXPECT_EQ(panel.jes->JES_DnnCOU[1], 0);
}

TEST_F(JudgesScoresRowTest, MajorityDeductionsAndFootnoteP) {
  Panel panel(3);
  panel.segment->SCP_DEMJnn[0] = 2;
  panel.segment->SCP_DEMJnn[1] = 5;
  panel.performance->PRF_DEDnn[2] = 100;
  Build(panel, REPORT_JUDGES_SCORES, ANALYSE);
  EXPECT_EQ(panel.jes->JES_JDEDnn[0], 100);
  EXPECT_EQ(panel.jes->JES_JDEDnn[1], 0);
  EXPECT_EQ(panel.jes->JES_JDEDnn[2], 0);
  EXPECT_STREQ(panel.jes->JES_NOTEFL, "P");

  // Only report 120 notes the majority deduction; 127 notes an entered vote.
  Build(panel, REPORT_JUDGES_GOE_COUNTER, ANALYSE);
  EXPECT_STREQ(panel.jes->JES_NOTEFL, "");
  Build(panel, REPORT_JUDGES_SCORES_WITH_REFEREE, ANALYSE);
  EXPECT_STREQ(panel.jes->JES_NOTEFL, "");
  panel.performance->PRF_DnnJnn[2][1] = 100;
  Build(panel, REPORT_JUDGES_SCORES_WITH_REFEREE, ANALYSE);
  EXPECT_STREQ(panel.jes->JES_NOTEFL, "P");
}

TEST_F(JudgesScoresRowTest, FootnotesOfElementMarks) {
  struct Case {
    char categoryType;
    char level;
    char segmentType;
    const char* code;
    const char* info;
    char kind;
    const char* letters;
  };
  const std::vector<Case> cases = {
      {'S', 'S', 'S', "3Lz<<", "", 'J', "A"},
      {'D', 'S', 'F', "SqTwL4<<", "", 'X', "J"},
      {'S', 'S', 'S', "3F<", "", 'J', "F"},
      {'S', 'S', 'S', "3F", "<", 'J', "F"},
      {'D', 'S', 'F', "SqTwL4<", "", 'X', "M"},
      {'S', 'S', 'S', "3Lz<<<", "", 'J', "AF"},
      {'S', 'S', 'S', "3A*", "", 'J', "B"},
      {'S', 'S', 'S', "3Lze", "", 'J', "D"},
      {'P', 'S', 'S', "3Lz!", "", 'J', "E"},
      {'S', 'S', 'S', "2A+REP", "", 'J', "G"},
      {'S', 'S', 'S', "3T", "B", 'J', "H"},
      {'S', 'S', 'S', "3T", "%", 'J', "I"},
      {'D', 'J', 'F', "SqTwL4!", "", 'X', "K"},
      {'D', 'S', 'S', "SqTwL4!", "", 'X', "T"},
      {'D', 'S', 'F', "SqTwL4", ">", 'X', "L"},
      {'D', 'S', 'F', "SqTwL4", "S", 'X', "N"},
      {'T', 'S', 'F', "exel", "", 'X', "O"},
      {'S', 'S', 'S', "3T", "F", 'J', "Q"},
      {'S', 'S', 'S', "3Lzq", "", 'J', "R"},
      {'S', 'S', 'S', "3Sb", "", 'C', "S"},
      {'S', 'S', 'S', "CSpb", "", 'S', ""},  // a spin is no jump
      {'T', 'S', 'F', "ME3!", "", 'X', "U"},
      {'D', 'S', 'F', "SqTwL4e", "", 'X', ""},  // edge calls are for singles and pairs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.categoryType) + " " + c.code + " / " + c.info);
    Panel panel(3);
    panel.category->CAT_TYPE = c.categoryType;
    panel.category->CAT_LEVEL = c.level;
    panel.segment->SCP_TYPE = c.segmentType;
    panel.Grades(3, 0, {}, c.code);
    CopyText(panel.performance->PRF_EnnINF[3], c.info);
    panel.performance->ElementKinds[3] = c.kind;
    Build(panel, REPORT_JUDGES_GOE_COUNTER, ANALYSE);
    EXPECT_STREQ(panel.jes->JES_NOTEFL, c.letters);
  }
}

TEST_F(JudgesScoresRowTest, FootnotesOfSeveralElementsAreListedAlphabetically) {
  Panel panel(3);
  panel.Grades(0, 500, {}, "3A*");
  panel.Grades(5, 500, {}, "3Lz<<");
  panel.performance->PRF_EnnWBP[7] = 1;
  Build(panel, REPORT_JUDGES_GOE_COUNTER, ANALYSE);
  EXPECT_STREQ(panel.jes->JES_NOTEFL, "ABC");
}

}  // namespace
}  // namespace skx::scoring
