#include "platform/os/cp1252.h"

#include <gtest/gtest.h>

namespace skx::os {
namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, KnownCharacters) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  const Case cases[] = {{0x80, "\u20AC"}, {0x8A, "\u0160"}, {0x9F, "\u0178"}, {0xE9, "\u00E9"},
                        {0x81, "\u0081"}, {0x8D, "\u008D"}, {0x8F, "\u008F"}, {0x90, "\u0090"},
                        {0x9D, "\u009D"}, {'A', "A"}};
  for (const auto& c : cases) {
    const std::string one(1, static_cast<char>(c.byte));
    EXPECT_EQ(Cp1252ToUtf8(one), c.utf8) << int(c.byte);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), one) << int(c.byte);
  }
}

TEST(Cp1252, UnmappableAndMalformedUtf8) {
  EXPECT_EQ(Utf8ToCp1252("a\u4E2Db"), "a?b");         // CJK has no byte
  EXPECT_EQ(Utf8ToCp1252("\xE9t\xE9"), "\xE9t\xE9");  // already 8-bit: kept
}

TEST(Cp1252, UpperAndLowerCaseWithAccents) {
  EXPECT_EQ(UpperCase1252("z\xFC"
                          "rich \xE9t\xE9 \x9A\x9C\x9E\xFF \xDF\xB5 \xF7"),
            "Z\xDC"
            "RICH \xC9T\xC9 \x8A\x8C\x8E\x9F \xDF\xB5 \xF7");
  EXPECT_EQ(LowerCase1252("\xC9\x8A\x9F\xD7"), "\xE9\x9A\xFF\xD7");
}

}  // namespace
}  // namespace skx::os
