#include <gtest/gtest.h>

#include <optional>

#include <string>

#include "core/block/live_score_record.h"
#include "run/marks_entry/mark_texts.h"
#include "run/marks_entry/marks_form.h"
#include "run/marks_entry/typing_rules.h"
#include "run/window/judge_slot_menu.h"
#include "run/window/neighbour_calls.h"
#include "run/window/run_state.h"

namespace skx::run {
namespace {

TEST(MarkTexts, GradesAndTheirCodes) {
  struct Case {
    const char* text;
    int16_t code;
  };
  const Case cases[] = {
      {"", 9},   {"  ", 9}, {"+", 9},   {"-", 9},   {"0", 4},  {"+0", 4}, {"-0", 4},
      {"5", 14}, {"+3", 7}, {"-5", 11}, {"-4", 12}, {"4", 13}, {"45", 9}, {"-6", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GoeToStore(c.text), c.code);
  }
  char text[GOE_TEXT_SIZE];
  for (int grade = -5; grade <= 5; ++grade) {
    GoeCodeToText(GoeTextToCode(std::to_string(grade).c_str()), text);
    EXPECT_EQ(std::string(text), std::to_string(grade));
  }
  GoeCodeToText(9, text);
  EXPECT_STREQ(text, "");
  for (const char* yes : {"0", "+0", "-5", "5", "+3"}) EXPECT_TRUE(IsGradeText(yes)) << yes;
  for (const char* no : {"", "+", "-", "6", "45", "3.", "a", " 3"})
    EXPECT_FALSE(IsGradeText(no)) << no;
}

TEST(MarkTexts, NumberTexts) {
  for (const char* yes : {"9", "9.75", ".5", "+1", "-2.5", "10."}) EXPECT_TRUE(IsNumberText(yes));
  for (const char* no : {"", " ", " 9.75", "9.7.5", "1+", "9,5", "a"})
    EXPECT_FALSE(IsNumberText(no));
  EXPECT_TRUE(IsBlankText(" \t"));
  EXPECT_FALSE(IsBlankText(" !"));
}

TEST(TypingRules, GoeKeys) {
  for (char ch : {'0', '3', '5', '\b'}) EXPECT_EQ(GoeKey(ch), KeyVerdict::Accept) << ch;
  for (char ch : {'+', '-'}) EXPECT_EQ(GoeKey(ch), KeyVerdict::ClearFirst) << ch;
  for (char ch : {'6', '9', '.', 'a', ' '}) EXPECT_EQ(GoeKey(ch), KeyVerdict::Refuse) << ch;
  for (char ch : {'0', '9', '.', ',', '\b'}) EXPECT_EQ(ComponentKey(ch), KeyVerdict::Accept) << ch;
  for (char ch : {'+', '-', 'x', ' '}) EXPECT_EQ(ComponentKey(ch), KeyVerdict::Refuse) << ch;
}

TEST(TypingRules, GoeFieldMovesOnWithAWholeGrade) {
  for (const char* text : {"0", "+0", "-3", "5"}) EXPECT_TRUE(GoeFieldComplete(text)) << text;
  for (const char* text : {"", "+", "-", "55"}) EXPECT_FALSE(GoeFieldComplete(text)) << text;
}

TEST(TypingRules, ComponentFieldAfterEachKey) {
  struct Case {
    const char* typed;
    bool refuse, advance;
    const char* shown;  // null: the text as typed stays
  };
  const Case cases[] = {
      {"9", false, false, nullptr},
      {"97", false, true, " 9.75"},  // a mark without its point
      {"95", false, true, " 9.50"},
      {"30", false, true, " 3.00"},
      {"10", false, false, nullptr},  // waits for the next key
      {"100", true, false, nullptr},  // above 97
      {"11", true, false, nullptr},   // 1.10 is no mark
      {"8.", false, false, nullptr},
      {"8.2", false, true, " 8.25"},
      {"8.7", false, true, " 8.75"},
      {"8.3", true, false, nullptr},
      {"8.25", false, true, nullptr},
      {"8.00", false, true, nullptr},  // four characters move on
      {"10.0", false, true, nullptr},
      {"10.", false, false, nullptr},
      {"10.2", true, true, nullptr},  // 10.25 is above the scale
      {"10.5", true, true, nullptr},
      {"10.7", true, true, nullptr},
      {"8.33", true, true, nullptr},
      {".", false, false, nullptr},
      {"0.75", false, true, nullptr},
      {" 9.7", false, true, nullptr},  // not a number: only the length counts
      {"9999", true, true, nullptr},   // no wrap-around into a valid mark
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const ComponentStep step = ComponentAfterKey(c.typed);
    EXPECT_EQ(step.refuse, c.refuse);
    EXPECT_EQ(step.advance, c.advance);
    EXPECT_EQ(step.replace, c.shown != nullptr);
    if (c.shown) {
      EXPECT_STREQ(step.text, c.shown);
    }
  }
}

TEST(TypingRules, TextAfterAKey) {
  struct Case {
    const char* text;
    int from, to;
    char ch;
    const char* after;
  };
  const Case cases[] = {
      {"6.", 2, 2, '3', "6.3"}, {" 9.75", 0, 5, '8', "8"},  // typed over the selected text
      {"10", 1, 1, '.', "1.0"}, {"8.25", 4, 4, '\b', "8.2"}, {"8.25", 1, 3, '\b', "85"},
      {"", 0, 0, '\b', ""},     {"7", 0, 0, '\b', "7"},      {"7", 5, 9, '1', "71"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextAfterKey(c.text, c.from, c.to, c.ch), c.after) << c.text;
}

TEST(MarksApply, InvalidValuesAreStoredEmpty) {
  EXPECT_EQ(ComponentToStore(975), 975);
  EXPECT_EQ(ComponentToStore(75), 75);
  EXPECT_EQ(ComponentToStore(1025), block::COMPONENT_EMPTY);  // above 10.00
  EXPECT_EQ(ComponentToStore(-100), block::COMPONENT_EMPTY);  // the blank field's default
  EXPECT_EQ(ComponentToStore(0), block::COMPONENT_EMPTY);
  EXPECT_EQ(ComponentToStore(960), block::COMPONENT_EMPTY);  // not a quarter
}

// A typed deduction vote is stored as the line stores the same vote (its
// -1.0 as 100), never as the empty vote unless the field is empty; what the
// line cannot carry as a vote is refused (nothing).
TEST(MarksApply, DeductionVotesAsTheLineStoresThem) {
  struct Case {
    const char* text;
    std::optional<int16_t> stored;
  };
  const Case cases[] = {
      {"", block::JUDGE_DEDUCTION_EMPTY},
      {"  ", block::JUDGE_DEDUCTION_EMPTY},
      {"1", 100},
      {"-1", 100},
      {" 1.00", 100},
      {"-0.09", 9},
      {"0.99", 99},
      {"-0,5", 50},
      {"0", 0},
      {"abc", 0},  // no number: read as 0, no vote
      {"99.99", 9999},
      {"-99", std::nullopt},  // no vote on the line
      {"100", std::nullopt},
      {"655.37", std::nullopt},
      {"1e12", std::nullopt},
      {"nan", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DeductionToStore(c.text), c.stored) << c.text;
}

// The count of confirmed elements (field 5000) is no judge's: a judge
// computed from it is -1 and must reach no judge's line.
TEST(JudgeSlotMenu, CountFieldReachesNoJudge) {
  (void)TakeNeighbourCalls();
  RunState run;
  for (int command : {SLOT_SEND_HURRY_UP, SLOT_CHECK_ELEMENTS, SLOT_RESET_HELP, SLOT_LOCK})
    JudgeSlotCommand(run, 5000 - 5001, command);
  JudgeSlotCommand(run, 15, SLOT_SEND_HURRY_UP);
  EXPECT_TRUE(TakeNeighbourCalls().empty());
}

}  // namespace
}  // namespace skx::run
