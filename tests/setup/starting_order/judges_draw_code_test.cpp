/*
 * Checks how a judges' draw of fourteen positions is packed into two 32-bit numbers, how a packed
 * draw is validated and how it is read from its text form. Each number holds seven positions in
 * four-bit groups, the lowest group first, with their sum modulo 16 in the top group.
 */
#include <gtest/gtest.h>

#include <string>

#include "setup/starting_order/judges_draw_code.h"

namespace skx::setup {
namespace {

TEST(JudgesDrawCode, PositionsInFourBitGroupsWithTheirSumOnTop) {
  const int values[DRAW_POSITIONS] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  const JudgesDrawNumbers numbers = JudgesDrawCodes(values);
  EXPECT_EQ(numbers.first, 1448358416u);  // 0x56543210: 21 mod 16 = 5 on top
  // The text form splits off the last five decimal digits: 1448358416 becomes 14483 and 58416.
  EXPECT_EQ(JudgesDrawParts(numbers.first), "14483.58416");
  // 7 + ... + 13 = 70, 70 mod 16 = 6.
  EXPECT_EQ(numbers.second, 0x6DCBA987u);
  EXPECT_EQ(JudgesDrawProblem(numbers), "");
  EXPECT_EQ(JudgesDrawParts(UINT32_MAX), "42949.67295");
}

TEST(JudgesDrawCode, AGroupAbove13OrAWrongCheckIsNoDraw) {
  struct Case {
    uint32_t first, second;
    const char* problem;  // part of the text, "" for a draw
  };
  // 300004 is 0x493E4, so its second group from the right is 14. Adding 1 to the valid number
  // raises position 1 from 0 to 1 and the sum to 22, whose remainder is 6, while the top group
  // still says 5.
  const Case cases[] = {
      {0, 0, ""},  // no draw made: every judge on their own seat
      {1448358416u, 0, ""},
      {300004u, 100002u, "position 2 holds 14, above 13"},
      {1448358416u + 1, 0, "check value of positions 1-7 is 5, their sum gives 6"},
      {0, 0x10000000u, "check value of positions 8-14 is 1, their sum gives 0"},
      {0, 0xE, "position 8 holds 14"},
  };
  for (const Case& c : cases) {
    const std::string problem = JudgesDrawProblem({c.first, c.second});
    if (c.problem[0] == '\0')
      EXPECT_EQ(problem, "") << c.first;
    else
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

TEST(JudgesDrawCode, SaveFileValues) {
  JudgesDrawNumbers numbers;
  std::string problem;
  // The second number comes first in the text: 1.2 is 1 * 100000 + 2, and 3.4 is 300004.
  ASSERT_TRUE(ParseSavedJudgesDraw("1.2.3.4", &numbers, &problem));
  EXPECT_EQ(numbers.second, 100002u);
  EXPECT_EQ(numbers.first, 300004u);
  ASSERT_TRUE(ParseSavedJudgesDraw("0.0.14483.58416", &numbers, &problem));
  EXPECT_EQ(numbers.first, 1448358416u);
  ASSERT_TRUE(ParseSavedJudgesDraw("42949.67295.0.0", &numbers, &problem));
  EXPECT_EQ(numbers.second, UINT32_MAX);
  // Among these, 42949.67296 is one more than 32 bits can hold, and 100000 is too large for a
  // five-digit part.
  for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "1..3.4", "1.2.3.", "a.b.c.d", "-1.2.3.4",
                          "1.100000.0.0", "42949.67296.0.0", "0.0.99999999999999999999.0"}) {
    EXPECT_FALSE(ParseSavedJudgesDraw(bad, &numbers, &problem)) << bad;
    EXPECT_NE(problem.find(bad), std::string::npos) << problem;
  }
}

}  // namespace
}  // namespace skx::setup
