/*
 * Pins down how numbers become fixed-width field text and how text is read back, by a lenient
 * reader and by a strict one.
 */
#include "platform/xbase/number_text.h"

#include <gtest/gtest.h>

namespace skx::xbase {
namespace {

// Rounding comes before the width check: 99999 fits five places, but 99999.5 becomes 100000 and
// gives asterisks. 1.15 gives 1.2 although its double lies just below 1.15, and -0.001 loses its
// sign once it rounds to zero.
TEST(NumberText, FormatsRightAlignedRoundedHalfAwayFromZero) {
  struct Case {
    double value;
    int width, decimals;
    const char* text;
  } const cases[] = {
      {390, 8, 0, "     390"},  {-606, 8, 0, "    -606"},     {-3561.05, 10, 2, "  -3561.05"},
      {0, 10, 2, "      0.00"}, {-0.6, 5, 1, " -0.6"},        {2.746, 8, 3, "   2.746"},
      {2.5, 3, 0, "  3"},       {-2.5, 3, 0, " -3"},          {-936.5, 8, 0, "    -937"},
      {0.125, 6, 2, "  0.13"},  {0.5, 6, 2, "  0.50"},        {421.45, 8, 0, "     421"},
      {1.15, 5, 1, "  1.2"},    {-0.001, 8, 2, "    0.00"},   {-0.4, 3, 0, "  0"},
      {1000, 5, 2, "*****"},    {99999, 5, 0, "99999"},       {99999.5, 5, 0, "*****"},
      {-1234, 4, 0, "****"},    {12345678, 8, 0, "12345678"}, {2147483647, 11, 0, " 2147483647"},
      {0.6, 1, 0, "1"},         {9.96, 4, 1, "10.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.width, c.decimals), c.text)
        << c.value << " N(" << c.width << "," << c.decimals << ")";
  }
}

// Reading stops at the first character that cannot continue the number, and no digits give 0.
// LeadingInt cuts decimals off, -7.9 to -7, and clamps at INT32_MAX.
TEST(NumberText, ReadsTheLeadingNumber) {
  EXPECT_EQ(LeadingNumber("      "), 0.0);
  EXPECT_EQ(LeadingNumber("  -3561.05"), -3561.05);
  EXPECT_EQ(LeadingNumber("  +2.5xyz"), 2.5);
  EXPECT_EQ(LeadingNumber("*****"), 0.0);
  EXPECT_EQ(LeadingNumber("12 34"), 12.0);
  EXPECT_EQ(LeadingInt("   42abc"), 42);
  EXPECT_EQ(LeadingInt("  -7.9"), -7);
  EXPECT_EQ(LeadingInt(""), 0);
  EXPECT_EQ(LeadingInt("99999999999999"), INT32_MAX);
}

// Blanks around the number are accepted, but not inside it, and exponents are refused.
TEST(NumberText, ParsesOnlyWholeNumbers) {
  double v = 0;
  EXPECT_TRUE(ParseNumber("  12 ", &v));
  EXPECT_EQ(v, 12.0);
  EXPECT_TRUE(ParseNumber("-0.75", &v));
  EXPECT_EQ(v, -0.75);
  for (const char* bad : {"", "   ", "12a", "1 2", "-", ".", "*****", "1e5"}) {
    EXPECT_FALSE(ParseNumber(bad, &v)) << '"' << bad << '"';
  }
}

}  // namespace
}  // namespace skx::xbase
