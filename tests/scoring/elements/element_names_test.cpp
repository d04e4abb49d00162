/*
 * Checks how an element code is turned into a short code in upper case, a canonical code and a
 * long name. The texts are built part by part from the element, detail and group lists the fixture
 * loads, with a placeholder for an element that is not found. Both the category passed in and the
 * loaded one have a say, so the canonical test changes the loaded one midway.
 */
#include "scoring/elements/element_names.h"

#include <gtest/gtest.h>

#include <string>

#include "scoring/element_rows.h"
#include "scoring/elements/element_lookup.h"

namespace skx::scoring {
namespace {

class ElementNames : public testing::Test {
 protected:
  void SetUp() override {
    test::ClearAllLists();
    test::LoadSegmentTypes('S', 'F');
    test::SetElements({
        {1, "3A", 'S', 'J', 800, ' ', "3A", "Triple Axel"},
        {2, "2T", 'S', 'J', 130, ' ', "2T", "Double Toe Loop"},
        {3, "CCOSP", 'S', 'O', 0, ' ', "CCoSp", "Change Combination Spin"},
        {4, "CCOSP4V", 'S', 'O', 250, ' ', "CCoSp4V", "Change Combination Spin 4 V"},
        {5, "3LZ2P", 'S', 'J', 590, ' ', "3Lz2p", "Triple Lutz"},
        {10, "1MB1", 'R', 'S', 300, ' ', "1MB1", "Midline Step"},
        {19, "B", 'T', 'o', 0, ' ', "B", "Linear Block"},
        {20, "B2", 'T', 'o', 400, ' ', "B2", "Linear Block 2"},
        {22, "ME3", 'T', 'h', 500, ' ', "ME3", "Moves Element 3"},
    });
    // Detail 7 ties "B" to element 20 and detail 8 ties "ME+FE2" to element 22, which is how the
    // canonical codes below arrive at B2 and ME3.
    test::SetGroups({{1, "TW", "", "", "B", 10}, {2, "FE2", "FE2", "FE", "ME", 0}});
    test::SetDetails({{7, 20, "B"}, {8, 22, "ME+FE2"}});
  }
};

TEST_F(ElementNames, ShortCodes) {
  struct Case {
    char category;
    const char* code;
    const char* shortCode;
  };
  // The unknown "4Q*" becomes "***" and keeps its mark as a fourth star; the unknown synchronized
  // element "X*" loses its mark and shows three.
  const Case cases[] = {
      {'S', "3a+2t+ccosp4v", "3A+2T+CCOSP4V"}, {'S', "3A+2T*", "3A+2T*"},
      {'S', "3A+4Q+4Q*", "3A+***+****"},       {'S', "", ""},
      {'T', "b+tw/ME3*", "B+TW/ME3*"},         {'T', "B+fe2/X*+XX", "B+FE2/***+***"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_STREQ(ElementShortCode(c.category, 'F', c.code, ANY_CALC_GROUP), c.shortCode);
  }
}

TEST_F(ElementNames, CanonicalCodes) {
  int32_t noValue = 1;
  EXPECT_STREQ(CanonicalElementCodeEx('S', 'F', "3lz2p+2t", ANY_CALC_GROUP, &noValue), "3Lz+2T");
  EXPECT_EQ(noValue, 0);
  // Singles and pairs lose "V", "V1", "V2", "2p" and "3p".
  EXPECT_STREQ(CanonicalElementCode('S', 'F', "ccosp4v*", ANY_CALC_GROUP), "CCoSp4*");
  noValue = 1;
  EXPECT_STREQ(CanonicalElementCodeEx('S', 'F', "4Q+ccosp", ANY_CALC_GROUP, &noValue), "***+CCoSp");
  EXPECT_EQ(noValue, 1);  // no part with a value
  // The loaded category decides whether suffixes are dropped: the call still passes 'S', yet "V"
  // stays once dance is loaded.
  block::LoadedCategory->CAT_TYPE = 'D';
  EXPECT_STREQ(CanonicalElementCode('S', 'F', "ccosp4v", ANY_CALC_GROUP), "CCoSp4V");

  // Synchronized: the first element only, with the sequence and "+CE" marks.
  block::LoadedCategory->CAT_TYPE = 'T';
  EXPECT_STREQ(CanonicalElementCode('T', 'F', "B+TW/ME+FE2", ANY_CALC_GROUP), "B2+SEQ");
  EXPECT_STREQ(CanonicalElementCode('T', 'F', "ME+FE2+CE", ANY_CALC_GROUP), "ME3+CE");
  EXPECT_STREQ(CanonicalElementCode('T', 'F', "B*+TW", ANY_CALC_GROUP), "B2*");
  EXPECT_STREQ(CanonicalElementCode('T', 'F', "X+TW", ANY_CALC_GROUP), "***");
}

TEST_F(ElementNames, LongNames) {
  struct Case {
    char category;
    char segment;
    const char* code;
    char keepMarks;
    const char* name;
  };
  // With the flag at 0 a trailing star is taken off before the search and shown as " *"; with 1 it
  // stays in the code, so "2T*" finds nothing. In the case where a slash joins two elements, their
  // features are left out of the name.
  const Case cases[] = {
      {'S', 'F', "3A+2T*", 0, "Triple Axel+Double Toe Loop *"},
      {'S', 'F', "3A+2T*", 1, "Triple Axel+Non valid Elm."},
      {'S', 'F', "3A+4Q", 0, "Triple Axel+Non valid Elm."},
      {'D', 'S', "1MB1+kpYYN", 0, "Midline Step+kpYYN"},  // key points kept as they stand
      {'T', 'F', "B2+TW", 0, "Linear Block 2+TW"},
      {'T', 'F', "B2+XX", 0, "Linear Block 2+XX*"},
      {'T', 'F', "B2+TW/ME3+FE2", 0, "Linear Block 2/Moves Element 3"},
      {'S', 'F', "", 0, ""},
      {'S', 'F', "++", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_STREQ(ElementLongName(c.category, c.segment, c.code, ANY_CALC_GROUP, c.keepMarks),
                 c.name);
  }
  EXPECT_STREQ(ElementNameOfCode('S', 'F', "3lz2p+2t", ANY_CALC_GROUP, 0),
               "Non valid Elm.+Double Toe Loop");  // "3Lz" is not a short name of the list
  EXPECT_STREQ(ElementNameOfCode('S', 'F', "3a+2t*", ANY_CALC_GROUP, 0),
               "Triple Axel+Double Toe Loop *");
}

TEST_F(ElementNames, ResultsAreCutAtOneHundredCharacters) {
  std::string code;
  // 40 times 3 characters make 120, so even the short code runs past the limit.
  for (int i = 0; i < 40; ++i) code += "3A+";
  EXPECT_EQ(std::string(ElementShortCode('S', 'F', code.c_str(), ANY_CALC_GROUP)).size(), 100u);
  EXPECT_EQ(std::string(ElementLongName('S', 'F', code.c_str(), ANY_CALC_GROUP, 0)).size(), 100u);
}

}  // namespace
}  // namespace skx::scoring
