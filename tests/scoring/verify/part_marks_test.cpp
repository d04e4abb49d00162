/*
 * Checks the text helpers below the verification rules: setting and removing marks, counting
 * jumps, searching code lists and tallying codes. They work on plain strings and a local tally, so
 * no competition block or element table is needed. The expected texts fix the format that the
 * program tests of the other suites rely on.
 */
#include "scoring/verify/part_marks.h"

#include <gtest/gtest.h>

#include <string>

#include "scoring/verify/code_text.h"
#include "scoring/verify/element_tally.h"

namespace skx::verify {
namespace {

// Bit 0 stands for the first part, so mask 2 marks 3T in 3Lz+3T. Mask 0 means the whole element,
// while a mask with bits only beyond the last part, such as 8, marks nothing. Markers take up a
// bit but get no asterisk: in 3F+SEQ+2A, mask 6 covers SEQ and 2A, and only 2A is marked.
TEST(MarkInvalidPartsTest, MarksThePartsOfTheMaskAndNeverAMarker) {
  struct Case {
    const char* code;
    FailedPartMask mask;
    const char* marked;
  } cases[] = {
      {"3Lz+3T", 2, "3Lz+3T*"},
      {"3Lz+3T", 1, "3Lz*+3T"},
      {"3F+2A+SEQ", 0, "3F*+2A*+SEQ"},
      {"CCoSp4", 0, "CCoSp4*"},
      {"2A", 0, "2A*"},
      {"3Lz+3T+REP", 2, "3Lz+3T*+REP"},
      {"3Lz+3T+REP", 0, "3Lz*+3T*+REP"},
      {"3Lz+3T+2Lo", 4, "3Lz+3T+2Lo*"},
      {"3Lz+3T", 8, "3Lz+3T"},  // bits beyond the last part are ignored
      {"2A+EXEL", 0, "2A*+EXEL"},
      {"3F+SEQ+2A", 6, "3F+SEQ+2A*"},
      {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_STREQ(MarkInvalidParts(c.code, c.mask), c.marked) << c.code;
  EXPECT_STREQ(MarkInvalidPartsNone("3Lz+3T"), "3Lz*+3T*");
}

TEST(MarkInvalidPartsTest, MarkedCodeStaysWithinItsField) {
  std::string code;
  // 33 codes of two characters and 32 plus signs make 98. An asterisk on each part would bring
  // that to 131, so the result has to be cut at 100.
  for (int i = 0; i < 33; ++i) code += (i ? "+2A" : "2A");  // 98 characters
  std::string marked = MarkInvalidPartsNone(code.c_str());
  EXPECT_EQ(marked.size(), 100u);
}

// Asterisks go wherever they stand, while +REP stays. Only one +TRANS is removed per call, and
// only in upper case.
TEST(StripMarksTest, RemovesEveryMarkAndOneTransition) {
  EXPECT_STREQ(StripMarksAndTransition("2A*+TRANS"), "2A");
  EXPECT_STREQ(StripMarksAndTransition("3Lz*+3T*+REP"), "3Lz+3T+REP");
  EXPECT_STREQ(StripMarksAndTransition("2A+TRANS+TRANS"), "2A+TRANS");
  EXPECT_STREQ(StripMarksAndTransition("2A+trans"), "2A+trans");
}

// Markers are recognised in lower case too, and one between two jumps does not end the count:
// 1A+COMBO+2T+2Lo has three.
TEST(CodeTextTest, CountComboJumpsSkipsMarkers) {
  EXPECT_EQ(CountComboJumps(""), 0);
  EXPECT_EQ(CountComboJumps("3Lz"), 1);
  EXPECT_EQ(CountComboJumps("3F+2A+seq"), 2);
  EXPECT_EQ(CountComboJumps("3Lz+3T+REP"), 2);
  EXPECT_EQ(CountComboJumps("1A+COMBO+2T+2Lo"), 3);
}

TEST(CodeTextTest, CodeListsAreEntriesEndedBySemicolons) {
  EXPECT_EQ(IsCodeInList("CSP", "LSP;CSP;SSP;"), 1);
  EXPECT_EQ(IsCodeInList("csp", "LSP;CSP;SSP;"), 0);  // case counts
  EXPECT_EQ(IsCodeInList("SSP", "LSP;CSP;SSP"), 0);   // no ';' behind it
  EXPECT_EQ(IsCodeInList("SSP", "LSP;;SSP;"), 0);     // an empty entry ends the list
  EXPECT_EQ(IsCodeInList("LS", "LSP;"), 0);           // whole entries only
  EXPECT_EQ(IsCodeInList("", ""), 0);
}

// The tally code is in upper case and without the signs behind the jump, so 3Lz<< and a clean 3Lz
// count as the same jump. The letters of the jump itself stay, as the u in 1EU shows.
TEST(CodeTextTest, JumpTallyCodes) {
  EXPECT_EQ(JumpTallyCode("3Lz<<"), "3LZ");
  EXPECT_EQ(JumpTallyCode("3Fe"), "3F");
  EXPECT_EQ(JumpTallyCode("1Eu"), "1EU");
  EXPECT_EQ(JumpTallyCode("2Aq"), "2A");
  EXPECT_EQ(JumpTallyCode("3Tb2!"), "3T");
}

// The result is the row of the code, or -1 for an empty code or a new one when the table is full.
TEST(ElementTallyTest, CountsInsideAndOutsideAndRefusesTheTwentySixthCode) {
  ElementTally tally{};
  EXPECT_EQ(RegisterElement("", &tally, 0), -1);
  EXPECT_EQ(RegisterElement("3t", &tally, 0), 0);
  EXPECT_EQ(RegisterElement("3T", &tally, 1), 0);
  EXPECT_STREQ(tally.Rows[0].Code, "3T");
  EXPECT_EQ(tally.Rows[0].Total, 2);
  EXPECT_EQ(tally.Rows[0].Outside, 1);
  // Three removals against two registrations: the counters must stop at 0 and not go negative.
  UnregisterElement(&tally, 0, 0);
  UnregisterElement(&tally, 0, 0);
  UnregisterElement(&tally, 0, 0);
  EXPECT_EQ(tally.Rows[0].Total, 0);
  EXPECT_EQ(tally.Rows[0].Outside, 0);
  EXPECT_EQ(RegisterElement("3T*", &tally, 0), 0);  // a marked code is not counted
  EXPECT_EQ(tally.Rows[0].Total, 0);
  // Starts at 1 because 3T still holds row 0 although its counters are back at 0. Each new code
  // takes the next free row, so X1 lands in row 1.
  for (int i = 1; i < TALLY_ROWS; ++i)
    EXPECT_EQ(RegisterElement(("X" + std::to_string(i)).c_str(), &tally, 0), i);
  EXPECT_EQ(RegisterElement("NEW", &tally, 0), -1);
  EXPECT_EQ(RegisterElement("X3", &tally, 0), 3);  // a known code still counts
}

}  // namespace
}  // namespace skx::verify
