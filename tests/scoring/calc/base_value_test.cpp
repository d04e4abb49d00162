/*
 * Tests how an element code gets its value in two steps: ClassifyElement turns category, segment
 * and code into a one-letter kind, and ElementBaseValue takes that kind and adds up the parts
 * found in the element list. The list, the group and detail rows and the two combination switches
 * are shared state, so the fixture sets them again before each test. Some tests change the
 * switches or the list and rely on that. The last test covers HasPartOutsideElementList, which
 * tells an unknown part from a suffix that names no element.
 */
#include "scoring/calc/base_value.h"

#include <gtest/gtest.h>

#include "core/settings/settings.h"
#include "scoring/calc/element_kind.h"
#include "scoring/element_rows.h"
#include "scoring/elements/element_lookup.h"

namespace skx::scoring {
namespace {

// Loads one small element list with singles, pairs, dance and synchronized rows. The row names are
// in capitals while many tests pass mixed case such as "CCoSp4", so a match also shows that case
// is ignored.
class BaseValues : public testing::Test {
 protected:
  void SetUp() override {
    test::ClearAllLists();
    test::LoadSegmentTypes('S', 'F');
    BvFactorComboFlag = 0;
    BvFactorCombo12Flag = 0;
    test::SetElements({
        {1, "3A", 'S', 'J', 800},
        {2, "3T", 'S', 'J', 420},
        {3, "2A", 'S', 'J', 330},
        {4, "4T", 'S', 'J', 950},
        {5, "3LZ", 'S', 'J', 500},
        {6, "3F", 'S', 'J', 400},
        {7, "3S", 'S', 'J', 300},
        {8, "CCOSP4", 'S', 'O', 350},
        {9, "CHSQ1", 'S', 'S', 300},
        {10, "3TW3", 'P', 'N', 570},
        {20, "MIST2", 'R', 'M', 400},
        {21, "1MB2", 'R', 'S', 700},
        {22, "2MB2", 'R', 'S', 600},
        {23, "SQTWW3", 'I', 'T', 500},
        {24, "SQTWM3", 'I', 'T', 450},
        {25, "NTMIST1", 'O', 'S', 320},
        {26, "STA3", 'I', 'M', 510},
        {27, "ROLI4", 'I', 'M', 530},
        {30, "B", 'T', 'o', 0},
        {31, "B2", 'T', 'o', 400},
        {32, "ME", 'T', 'h', 0},
        {33, "ME3", 'T', 'h', 500},
        {40, "3A", 'M', 'J', 123},  // a mixed group row is never looked up
        {41, "3LZ<", 'S', 'J',
         450},  // under-rotated, downgraded and edge calls have rows of their own
        {42, "3LZ<<", 'S', 'J', 210},
        {43, "3LZE", 'S', 'J', 400},
        {44, "1MB1KPYYN", 'R', 'S', 250, 'X'},
    });
    // The last number of each row sets what a feature adds to a synchronized element: 10 for TW
    // gives 100, 5 for SP gives 50 and 7 for AR gives 70.
    test::SetGroups(
        {{1, "TW", "", "", "B", 10}, {2, "SP", "", "", "B", 5}, {3, "AR", "", "", "B", 7}});
    // Ties the plain code "B" to row 31 (B2, 400) and "ME" to row 33 (ME3, 500). Rows 30 and 32
    // hold 0, so a value of 400 for "B" has to come through these details.
    test::SetDetails({{1, 31, "B"}, {2, 33, "ME"}});
  }
};

// The same shape of code can give different kinds. "3A+EXEL" stays a single jump 'J', while
// "3A+COMBO" is already a combination 'C', and a trailing "+SEQ" makes it 'L'. An empty, unknown
// or all-asterisk code gives a blank.
TEST_F(BaseValues, KindsOfCodes) {
  struct Case {
    char category;
    char segment;
    const char* code;
    char kind;
  };
  const Case cases[] = {
      {'S', 'F', "3A", 'J'},         {'S', 'F', "3A+3T", 'C'},
      {'S', 'F', "3A+2A+SEQ", 'L'},  {'S', 'F', "3a+3t*", 'C'},
      {'S', 'F', "3A+EXEL", 'J'},    {'S', 'F', "3A+COMBO", 'C'},
      {'S', 'F', "CCoSp4", 'O'},     {'S', 'F', "4Q", ' '},
      {'S', 'F', "", ' '},           {'S', 'F', "***", ' '},
      {'M', 'F', "3A+3T", 'C'},      {'P', 'F', "3Tw3", 'N'},
      {'D', 'S', "MiSt2", 'M'},      {'D', 'F', "RoLi4", 'M'},
      {'D', 'F', "StA3+RoLi4", 'X'}, {'D', 'F', "SqTwW3+SqTwM3", 'c'},
      {'D', 'F', "SqTwW3", 'T'},     {'D', 'S', "1MB2+2MB2", 'S'},
      {'D', 'S', "1MB2+OFST", 'j'},  {'D', 'O', "NtMiSt1+x", 'Z'},
      {'D', 'O', "NtMiSt1", 'S'},    {'T', 'F', "B+TW", 'o'},
      {'T', 'F', "ME/B", 'h'},       {'S', 'F', "3Lz<+3T", 'C'},
      {'S', 'F', "3Lze", 'J'},       {'S', 'F', "3Lz<<+2A+SEQ", 'L'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << c.segment << " " << c.code);
    EXPECT_EQ(ClassifyElement(c.category, c.segment, c.code, ANY_CALC_GROUP), c.kind);
  }
}

// The kind is passed in rather than classified, so a failure here points at the value alone. Each
// part is raised before the sum is taken: with the second switch "3A+3T" is 800 x 110 % + 420 x
// 120 % = 880 + 504.
TEST_F(BaseValues, CombinationFactorsOfTheProgramSwitches) {
  struct Case {
    int combo;
    int combo12;
    const char* code;
    char kind;
    int16_t value;
  };
  const Case cases[] = {
      {0, 0, "3A+3T", 'C', 1220},
      {1, 0, "3A+3T", 'C', 800 + 462},  // later parts at 110 %
      {0, 1, "3A+3T", 'C', 880 + 504},  // 110 % and 120 %
      {0, 1, "3A+3T+2A", 'C', 880 + 504 + 396},
      {1, 1, "3A+3T", 'C', 800 + 462},                      // the first switch wins
      {1, 0, "3A", 'J', 800},                               // only combinations
      {0, 1, "3A+2A+3T+SEQ", 'L', (800 + 420) * 80 / 100},  // best two, no factor, then 80 %
      {0, 0, "3A+TRANS", 'C', 0},
      {0, 0, "3A+REP", 'C', 560},  // 70 %
      {0, 0, "3a", 'J', 800},      // lower case
      {0, 0, "3A+4Q", 'C', 800},   // unknown parts add nothing
      {0, 0, "3Lz<+3T", 'C', 870},
      {0, 1, "3Lz<+3T", 'C', 495 + 504},
      {1, 0, "3T+3Lz<<", 'C', 420 + 231},
      {0, 0, "3Lze", 'J', 400},
      {0, 0, "3Lz<<+REP", 'C', 147},
      {0, 0, "3Lz<+2A+SEQ", 'L', (450 + 330) * 80 / 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.combo << c.combo12);
    BvFactorComboFlag = c.combo;
    BvFactorCombo12Flag = c.combo12;
    EXPECT_EQ(ElementBaseValue('S', 'F', c.code, ANY_CALC_GROUP, c.kind, 100, 100), c.value);
  }
  // The raw value ignores the switch: 800 + 420 = 1220, where ElementBaseValue would give 1262.
  BvFactorComboFlag = 1;
  EXPECT_EQ(RawElementBaseValue('S', 'F', "3A+3T", ANY_CALC_GROUP, 'C'), 1220);
}

// The two parts are picked by value and not by position. J3 comes first in the code but is
// dropped, leaving 500 + 400 = 900. The raw value already leaves it out, and the 80 % is applied
// only by ElementBaseValue, giving 720.
TEST_F(BaseValues, SequenceOfThreeJumpsIsWorthItsBestTwo) {
  test::SetElements({{1, "J5", 'S', 'J', 500}, {2, "J4", 'S', 'J', 400}, {3, "J3", 'S', 'J', 300}});
  EXPECT_EQ(RawElementBaseValue('S', 'F', "J3+J5+J4+SEQ", ANY_CALC_GROUP, 'L'), 900);
  EXPECT_EQ(ElementBaseValue('S', 'F', "J3+J5+J4+SEQ", ANY_CALC_GROUP, 'L', 100, 100), 720);
}

// The 110 comes in as an argument. Unlike the factors of the combination switches, it also applies
// to an 'L' element.
TEST_F(BaseValues, PercentagesApplyInTurnEachRounded) {
  // 420 x 110 % = 462, then 80 % for a sequence = 369.6 -> 370.
  EXPECT_EQ(ElementBaseValue('S', 'F', "3T+SEQ", ANY_CALC_GROUP, 'L', 110, 100), 370);
  // REP after the half: 462 x 70 % = 323.4 -> 323.
  EXPECT_EQ(ElementBaseValue('S', 'F', "3T+REP", ANY_CALC_GROUP, 'J', 110, 100), 323);
  EXPECT_EQ(ElementBaseValue('S', 'F', "", ANY_CALC_GROUP, ' ', 110, 100), 0);
  // A mixed category is worth the values of the singles rows.
  EXPECT_EQ(ElementBaseValue('M', 'F', "3A", ANY_CALC_GROUP, 'J', 100, 100), 800);
}

TEST_F(BaseValues, IceDanceUsesTwoPartsAndTheDanceFactor) {
  // Key points: the row without the call mark, whatever its calculation group.
  EXPECT_EQ(ElementBaseValue('D', 'S', "1MB1kpYYN<", 'A', 'S', 100, 100), 250);
  EXPECT_EQ(ElementBaseValue('D', 'S', "1MB1kpYYN", 'A', 'S', 100, 100), 250);
  // The same code in a singles category finds no row and is worth 0.
  EXPECT_EQ(ElementBaseValue('S', 'S', "1MB1kpYYN", 'A', 'S', 100, 100), 0);
  // 700 + 600 = 1300: the third part is ignored, even though its code is in the list.
  EXPECT_EQ(ElementBaseValue('D', 'S', "1MB2+2MB2+1MB2", ANY_CALC_GROUP, 'S', 100, 100), 1300);
  // The last argument is the dance factor: (510 + 530) x 50 % = 520.
  EXPECT_EQ(ElementBaseValue('D', 'F', "StA3+RoLi4", ANY_CALC_GROUP, 'X', 100, 50), 520);
  store::CatRecord category{};
  store::ScpRecord segment{};
  category.CAT_TYPE = 'D';
  segment.SCP_ELBVF2 = 50;
  // The segment's own factor is used for a dance category with kind 'X'. Changing either the kind
  // to 'M' or the category to 'S' gives the neutral 100.
  EXPECT_EQ(DanceElementFactor(category, segment, 'X'), 50);
  EXPECT_EQ(DanceElementFactor(category, segment, 'M'), 100);
  category.CAT_TYPE = 'S';
  EXPECT_EQ(DanceElementFactor(category, segment, 'X'), 100);
}

TEST_F(BaseValues, SynchronizedElementsWithTheirTwoBestFeatures) {
  // 400 + TW 100 + AR 70 (SP 50 is the third).
  EXPECT_EQ(ElementBaseValue('T', 'F', "B+TW+SP+AR", ANY_CALC_GROUP, 'o', 100, 100), 570);
  // "D1" has no group row and adds nothing, so only SP counts: 400 + 50.
  EXPECT_EQ(ElementBaseValue('T', 'F', "b+sp+D1", ANY_CALC_GROUP, 'o', 100, 100), 450);
  // Two elements: the sum at 70 %.
  EXPECT_EQ(ElementBaseValue('T', 'F', "B/ME", ANY_CALC_GROUP, 'o', 100, 100), 630);
  // One asterisk at the end voids the whole code, including the valid "B" before the slash.
  EXPECT_EQ(ElementBaseValue('T', 'F', "B/ME*", ANY_CALC_GROUP, 'o', 100, 100), 0);
  // The unknown "XX" does not count as a second element, so the 70 % is not applied and "B" keeps
  // its full 400.
  EXPECT_EQ(ElementBaseValue('T', 'F', "B/XX", ANY_CALC_GROUP, 'o', 100, 100), 400);
}

// A part the base value leaves out because the element list lacks it, told
// apart from the parts that name no element on purpose.
TEST_F(BaseValues, PartsOutsideTheElementList) {
  struct Case {
    char category;
    char segment;
    const char* code;
    bool outside;
  };
  const Case cases[] = {
      {'S', 'F', "3A+3T", false},    {'S', 'F', "3Lzz+3T", true},    {'S', 'F', "3a+4Q", true},
      {'S', 'F', "XYZ", true},       {'S', 'F', "", false},          {'S', 'F', "3A+3T*", false},
      {'S', 'F', "4Q*", true},       {'S', 'F', "3A+2A+SEQ", false}, {'S', 'F', "3A+COMBO", false},
      {'S', 'F', "3A+REP", false},   {'S', 'F', "3A+EXEL", false},   {'S', 'F', "3A+TRANS", false},
      {'S', 'F', "3Lz<<+3T", false}, {'D', 'S', "1MB2+OFST", false}, {'D', 'S', "1MB1kpYYN", false},
      {'D', 'F', "XX+RoLi4", true},  {'T', 'F', "B/ME", false},      {'T', 'F', "B/XX", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << c.segment << " " << c.code);
    // The kind comes from ClassifyElement here, so unknown codes are checked with the kind they
    // really get, which may be a blank. An asterisk does not hide an unknown part: "4Q*" is
    // outside the list, "3A+3T*" is not.
    const char kind = ClassifyElement(c.category, c.segment, c.code, ANY_CALC_GROUP);
    EXPECT_EQ(HasPartOutsideElementList(c.category, c.segment, c.code, ANY_CALC_GROUP, kind),
              c.outside);
  }
  // The value stays the known parts' value.
  EXPECT_EQ(ElementBaseValue('S', 'F', "3Lzz+3T", ANY_CALC_GROUP, 'C', 100, 100), 420);
}

}  // namespace
}  // namespace skx::scoring
