/*
 * Tests two additions to the base value: the points for a grade of execution and the bonus for
 * marked jumps. Both look up the parts of a code in the element list. For a grade, the kind
 * decides which part's step counts or whether the steps are added up. The jump bonus is read from
 * the marks in the code, and CalcJumpBonuses then fills it in for a whole performance.
 */
#include <gtest/gtest.h>

#include "core/util/code_tables.h"
#include "core/util/text_copy.h"
#include "scoring/calc/goe_points.h"
#include "scoring/calc/jump_bonus.h"
#include "scoring/element_rows.h"
#include "scoring/elements/element_index.h"
#include "scoring/elements/element_lookup.h"

namespace skx::scoring {
namespace {

class GoeAndBonus : public testing::Test {
 protected:
  void SetUp() override {
    test::ClearAllLists();
    test::LoadSegmentTypes('S', 'F');
    test::SetElements({
        {1, "3A", 'S', 'J', 800},
        {2, "3T", 'S', 'J', 420},
        {3, "3TB2", 'S', 'J', 420},
        {4, "2AB", 'S', 'J', 330},
        {5, "3SB1B3", 'S', 'J', 430},
        {6, "SP", 'S', 'O', 0},
        {7, "2T", 'S', 'J', 420},
        {20, "STA3", 'I', 'M', 510},
        {21, "ROLI4", 'I', 'M', 530},
        {22, "NTMIST1", 'O', 'S', 100},
        {23, "1MB2", 'O', 'S', 700},
        {30, "B", 'T', 'o', 0},
        {31, "B2", 'T', 'o', 400},
        {32, "ME", 'T', 'h', 0},
        {33, "ME3", 'T', 'h', 500},
    });
    // The second number is the value of one grade: with 80 for row 1, grade 3 gives 240 and grade
    // -5 gives -400.
    test::SetGoeSteps(1, 80);
    test::SetGoeSteps(2, 42);
    test::SetGoeSteps(7, -50);  // equal base value, larger magnitude
    test::SetGoeSteps(20, 50);
    test::SetGoeSteps(21, 60);
    test::SetGoeSteps(31, 40);
    // A negative step makes the largest magnitude differ from the largest value: "B/ME" at grade 1
    // compares 40 with -70 and expects -70.
    test::SetGoeSteps(33, -70);
    test::SetDetails({{1, 31, "B"}, {2, 33, "ME"}});
  }
};

TEST_F(GoeAndBonus, PointsOfAGrade) {
  struct Case {
    char category;
    char segment;
    const char* code;
    char kind;
    int grade;  // 99: a mark that is not a GOE code
    int16_t points;
  };
  const Case cases[] = {
      {'S', 'F', "3A", 'J', 3, 240},
      {'S', 'F', "3A", 'J', -5, -400},
      {'S', 'F', "3A", 'J', 0, 0},
      {'S', 'F', "3A", 'J', 99, 0},
      {'S', 'F', "", 'J', 3, 0},
      {'S', 'F', "3T+3A", 'C', 2, 160},       // the most valuable part
      {'S', 'F', "3T+2T", 'C', 1, -50},       // equal bases: the larger magnitude
      {'S', 'F', "SP", 'O', 2, 0},            // no base value, no points
      {'D', 'F', "StA3+RoLi4", 'X', 2, 220},  // kind 'X': the sum of the parts
      {'D', 'F', "StA3+RoLi4", 'M', 2, 120},
      {'D', 'O', "1MB2+NtMiSt1", 'Z', -1, -10},  // "NTMIST" wins at once
      {'T', 'F', "B/ME", 'o', 1, -70},           // largest magnitude of the elements
      {'T', 'F', "B+d2/ME", 'o', 2, -140},
      {'T', 'F', "B/ME*", 'o', 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " grade " << c.grade);
    // GoePointsOfMark expects the stored mark and not the grade itself, so the grade is converted
    // first.
    const int16_t mark = c.grade == 99 ? 9 : GoeCode(static_cast<int16_t>(c.grade));
    EXPECT_EQ(GoePointsOfMark(c.category, c.segment, c.code, ANY_CALC_GROUP, c.kind, mark),
              c.points);
  }
}

// A bare "b" is worth 100 and a digit multiplies it, and the marks of all parts are added:
// "3Tb2+2Ab" is 200 + 100, and "3Sb1b3" is 100 + 300. A jump that is not in the list earns
// nothing, whatever its mark.
TEST_F(GoeAndBonus, JumpBonusOfMarkedJumps) {
  struct Case {
    char category;
    const char* code;
    int16_t points;
  };
  const Case cases[] = {
      {'S', "3Tb2", 200}, {'P', "3Tb2+2Ab", 300}, {'S', "3Sb1b3", 400},
      {'S', "3A", 0},     {'S', "4Qb2", 0},  // unknown to the list
      {'D', "3Tb2", 0},   {'T', "3Tb2", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    test::LoadSegmentTypes(c.category, 'F');
    // The pairs rows are the singles rows under the pairs group.
    for (store::ElmRecord& e : ElementList) {
      if (e.ELM_GROUP == 'S' || e.ELM_GROUP == 'P') e.ELM_GROUP = c.category == 'P' ? 'P' : 'S';
    }
    // The groups were changed directly in ElementList, so the change has to be announced before
    // the next lookup.
    ElementListChanged();
    EXPECT_EQ(JumpBonusPoints(c.category, 'F', c.code, ANY_CALC_GROUP), c.points);
  }
  // Puts the rows back under 'S', whichever category the last case used.
  test::LoadSegmentTypes('S', 'F');
  for (store::ElmRecord& e : ElementList) {
    if (e.ELM_GROUP == 'P') e.ELM_GROUP = 'S';
  }
  ElementListChanged();
  store::PrfRecord performance{};
  CopyText(performance.PRF_XNAEnn[0], "3Tb2");
  CopyText(performance.PRF_XNAEnn[3], "2Ab");
  // Slot 5 has no code, so this old value must be cleared to 0 and not left standing.
  performance.PRF_EnnJBO[5] = 999;
  CalcJumpBonuses(&performance);
  EXPECT_EQ(performance.PRF_EnnJBO[0], 200);
  EXPECT_EQ(performance.PRF_EnnJBO[3], 100);
  EXPECT_EQ(performance.PRF_EnnJBO[5], 0);
}

}  // namespace
}  // namespace skx::scoring
