/*
 * Checks the lookups that turn short codes into texts or numbers and, for grades, back again. Much
 * of the interest lies in the fallbacks: each lookup has its own answer for an unknown code, and
 * callers can tell it from a real one only by that value. The lookups are called directly with
 * literal arguments. The translation fixture is the exception, as it swaps the program-wide
 * message box hook and has to put the old one back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/code_tables.h"
#include "core/util/message_box.h"
#include "core/util/translation.h"

namespace skx {
namespace {

TEST(GoeCodes, GradesAndCodesBothWays) {
  // Indexed by grade + 5. The codes do not rise with the grade: -3 to 3 have 1 to 7, while the
  // outer grades have 11, 12, 13 and 14. Grade -4, for instance, has code 12 and index 2.
  const int16_t codes[11] = {11, 12, 1, 2, 3, 4, 5, 6, 7, 13, 14};
  for (int grade = -5; grade <= 5; ++grade) {
    const int16_t code = codes[grade + 5];
    EXPECT_EQ(GoeCode(grade), code);
    EXPECT_EQ(GoeOfCode(code), grade);
    EXPECT_EQ(GoeCodeIndex(code), grade + 6);
    EXPECT_EQ(IsGoeCode(code), 1);
  }
  // Grades outside -5 to 5 give 9, which is itself not a code, as the list below shows.
  EXPECT_EQ(GoeCode(9), 9);
  EXPECT_EQ(GoeCode(6), 9);
  EXPECT_EQ(GoeCode(-6), 9);
  EXPECT_EQ(GoeOfCode(13), 4);
  EXPECT_EQ(GoeCodeIndex(7), 9);
  // The values lie in the gap between 7 and 11 and just outside both ends.
  for (int16_t notACode : {0, 8, 9, 10, 15}) {
    EXPECT_EQ(GoeOfCode(notACode), 9) << notACode;
    // The fallback here is 13 and not 9, because 9 is a real index, that of code 7 (grade 3).
    EXPECT_EQ(GoeCodeIndex(notACode), 13) << notACode;
    EXPECT_EQ(IsGoeCode(notACode), 0) << notACode;
  }
}

TEST(ElementTypes, NinetyNineRowsLookedUpByBothLetters) {
  // The table ends with a row whose name is null; that row is not among the 99.
  int rows = 0;
  while (ElementTypeTable[rows].name != nullptr) ++rows;
  EXPECT_EQ(rows, 99);
  EXPECT_STREQ(ElementTypeName('C', 'S'), "Jump Combination");
  EXPECT_STREQ(ElementTypeName('V', 'P'), "Throw Jump");
  EXPECT_STREQ(ElementTypeName('-', 'O'), "Transition");
  EXPECT_STREQ(ElementTypeName('s', 'T'), "Artistic Circle");
  EXPECT_STREQ(ElementTypeName('s', 'U'), "Artistic Circle");
  EXPECT_STREQ(ElementTypeName('V', 'S'), "");  // throws are pairs only
}

TEST(LetterLookups, LongShortAndFallbackForms) {
  struct Case {
    // Held as std::string so that the texts are compared; two char pointers would be compared by
    // address.
    std::string got, want;
  };
  const Case cases[] = {
      {GenderName('F', 0), "Female"},
      {GenderName('X', 1), "Mix"},
      {GenderName('?', 0), "Gender unknown"},
      {GenderName('?', 1), "???"},
      {CategoryTypeName('T', 0), "Synchronized"},
      {CategoryTypeName('Z', 1), "???"},
      {SegmentTypeName('D', 1), "PD_KP"},
      {SegmentTypeName('Z', 1), "??"},
      {SegmentTypeName('Z', 0), "Type unknown"},
      {ParticipantStatusText('U', 1), "DQB"},
      {ParticipantStatusText('Z', 1), "Status unknown"},
      {ResultStatusText('L', 0), "Remaining"},
      {ResultStatusText('Z', 1), "Status unknown"},
      {ScheduleStatusText('e', 0), "Running"},
      {ScheduleStatusText('e', 1), ""},
      {ScheduleStatusText('f', 1), "??"},
      {ScheduleStatusText('f', 0), "Status unknown"},
      {MedalName(3), "Bronze"},
      {MedalName(4), "Error"},
      {TeamMemberFunctionText('1'), "Captain"},
      {TeamMemberFunctionText('4'), "Function unknown"},
      {OfficialFunctionName('b'), "Referee\x92s Assistant at ice level"},
      {OfficialFunctionName('c'), "Function unknown"},
      {OfficialFunctionCode('8'), "JU"},
      {OfficialFunctionCode('b'), "???"},
      {WarmUpGroupKindText(4, 'P'), "Couples Not Ranked"},
      {WarmUpGroupKindText(4, 'S'), "Skaters Not Ranked"},
      {WarmUpGroupKindText(6, 'S'), "<unknown>"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Judges are numbered from 0, so 13 reads "Judge 14". The second argument picks the style, where 3
// leaves the number out and 4 gives no text. For function 22 the last letter decides whether the
// title carries the federation's prefix.
TEST(OfficialFunctionTitle, JudgeStylesAndFederationTitles) {
  EXPECT_STREQ(OfficialFunctionTitle(0, 1, 'T'), "Judge No.1");
  EXPECT_STREQ(OfficialFunctionTitle(13, 2, 'T'), "Judge 14");
  EXPECT_STREQ(OfficialFunctionTitle(5, 3, 'T'), "Judge No.");
  EXPECT_STREQ(OfficialFunctionTitle(5, 4, 'T'), "");
  EXPECT_STREQ(OfficialFunctionTitle(22, 1, 'E'), "QEV Representative");
  EXPECT_STREQ(OfficialFunctionTitle(22, 1, 'T'), "Representative");
  EXPECT_STREQ(OfficialFunctionTitle(25, 1, 'J'), "QEV Technical Delegate");
  EXPECT_STREQ(OfficialFunctionTitle(26, 1, 'J'), "");
}

// Collects message boxes as "caption: text" instead of showing them. The hook captures this
// object, so TearDown has to restore the old one before the fixture is destroyed.
class TranslateWordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = SetMessageBoxHook([this](const char* text, const char* caption, BoxIcon) {
      boxes_.push_back(std::string(caption) + ": " + text);
    });
  }
  void TearDown() override { SetMessageBoxHook(old_); }
  std::vector<std::string> boxes_;
  MessageBoxHook old_;
};

TEST_F(TranslateWordTest, LanguagesFallbacksAndMissingTranslation) {
  EXPECT_STREQ(TranslateWord("Result", 'g'), "Ergebnis");
  EXPECT_STREQ(TranslateWord("Result", 'F'), "R\xE9sultat");
  EXPECT_STREQ(TranslateWord("Result", 'X'), "Result");
  EXPECT_STREQ(TranslateWord("Online Result", 'N'), "R\xE9sultat en ligne");
  EXPECT_STREQ(TranslateWord("Not a word", 'G'), "Not a word");
  EXPECT_STREQ(TranslateWord("result", 'G'), "result");  // keys are case-sensitive
  // Checked before the last lookup: neither an unknown language nor an unknown word is reported,
  // only a known word without a text in the language asked for.
  EXPECT_TRUE(boxes_.empty());
  EXPECT_STREQ(TranslateWord("Online Result", 'F'), "Online Result");
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "ERROR: Translation missing Online Result language F");
}

TEST(TranslationTable, HasAllRowsAndOnlyOneMissingTranslation) {
  int rows = 0, missing = 0;
  // A row's first text is its key, and a null key ends the table. A null in another column is a
  // missing translation.
  for (const TranslationRow* row = TranslationTable; row->text[0] != nullptr; ++row, ++rows) {
    for (const char* text : row->text) missing += text == nullptr;
  }
  EXPECT_EQ(rows, 126);
  EXPECT_EQ(missing, 1);  // French "Online Result"
  for (const char* neutral :
       {"Results service", "Federation Representative", "Technical Delegate"}) {
    // A std::string is walked because a bare literal would also yield its closing null character
    // as a sixth language.
    for (char language : std::string("EGDNF"))
      EXPECT_STREQ(TranslateWord(neutral, language), neutral);
  }
}

}  // namespace
}  // namespace skx
