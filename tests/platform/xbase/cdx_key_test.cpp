/*
 * Checks that values become index keys whose plain byte order is the order of the values, for
 * numbers, dates, characters and logicals. Hex spells the bytes out so that expected keys can be
 * listed as text.
 */
#include "platform/xbase/cdx_key.h"

#include <gtest/gtest.h>

namespace skx::xbase {
namespace {

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

TEST(CdxKey, NumericKeysSortByValueAndRoundTrip) {
  // A positive number's IEEE double, high byte first, has its sign bit flipped; a negative one has
  // all bits inverted. So 1 goes from 3FF0... to BFF0..., and -0.5 from BFE0... to 401FFF...,
  // while -0.0 shares the key of 0.
  const struct {
    double value;
    const char* hex;
  } cases[] = {
      {0, "8000000000000000"},  {-0.0, "8000000000000000"},     {1, "BFF0000000000000"},
      {2, "C000000000000000"},  {0.5, "BFE0000000000000"},      {-0.5, "401FFFFFFFFFFFFF"},
      {-1, "400FFFFFFFFFFFFF"}, {-4929.97, "3F4CBE07AE147AE0"}, {-982.999, "3F7148020C49BA5D"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hex(CdxNumericKey(c.value)), c.hex) << c.value;
    EXPECT_EQ(CdxNumericKeyValue(CdxNumericKey(c.value)), c.value);
  }
  const double ordered[] = {-1e300, -4929.97, -1, -0.5, 0, 0.5, 1, 2, 1e300};
  for (size_t i = 1; i < sizeof ordered / sizeof ordered[0]; ++i) {
    EXPECT_LT(CdxCompareKeys(CdxNumericKey(ordered[i - 1]), CdxNumericKey(ordered[i])), 0);
  }
}

TEST(CdxKey, DateKeysAreJulianDays) {
  EXPECT_EQ(CdxJulianDay(2000, 1, 1), 2451545);
  // A date's key is the numeric key of its day number.
  EXPECT_EQ(Hex(CdxDateKey("20241228")), "C142C60080000000");
  EXPECT_EQ(Hex(CdxDateKey("20190101")), "C142C1BA80000000");
  // Blank and impossible dates are day 0 and sort first.
  for (const char* blank : {"        ", "20230229", "2024130", ""}) {
    EXPECT_EQ(Hex(CdxDateKey(blank)), "8000000000000000") << blank;
  }
}

TEST(CdxKey, CharacterAndLogicalKeys) {
  EXPECT_EQ(CdxCharacterKey("AB", 4), "AB  ");
  EXPECT_EQ(CdxCharacterKey("ABCDEF", 4), "ABCD");
  EXPECT_EQ(CdxLogicalKey(true), "T");
  EXPECT_EQ(CdxLogicalKey(false), "F");
  // Byte order: blank < '-' < digits < capitals < accented capitals.
  EXPECT_LT(CdxCompareKeys("     421", "    -128"), 0);
  // Bytes compare as unsigned: 0xC9 is above Z, 0x5A, but would be negative as a signed char.
  EXPECT_LT(CdxCompareKeys("Z", "\xC9"), 0);
}

}  // namespace
}  // namespace skx::xbase
