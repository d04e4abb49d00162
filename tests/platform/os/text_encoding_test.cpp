#include "platform/os/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace skx::os {
namespace {

// The encoding decided for the whole file, and the UTF-8 text it gives.
TEST(TextEncoding, OneEncodingIsDecidedForTheWholeFile) {
  struct Case {
    const char* what;
    std::string bytes;
    TextEncoding encoding;
    std::string utf8;
  } const cases[] = {
      // ASCII reads the same either way; what is written into it stays 8-bit.
      {"ASCII", "a\r\nb", TextEncoding::kWindows1252, "a\r\nb"},
      {"UTF-8", "Zo\xC3\xAB\n\xE2\x82\xAC", TextEncoding::kUtf8, "Zo\xC3\xAB\n\xE2\x82\xAC"},
      {"Windows-1252", "Zo\xEB\n\x80", TextEncoding::kWindows1252, "Zo\xC3\xAB\n\xE2\x82\xAC"},
      {"UTF-8 mark", "\xEF\xBB\xBFZo\xC3\xAB", TextEncoding::kUtf8Bom, "Zo\xC3\xAB"},
      {"UTF-16 BE", std::string("\xFE\xFF\0Z\0\xEB", 6), TextEncoding::kUtf16Be, "Z\xC3\xAB"},
      {"empty", "", TextEncoding::kWindows1252, ""},
  };
  for (const Case& c : cases) {
    const FileText file = DecodeTextFile(c.bytes);
    EXPECT_EQ(file.refusal, "") << c.what;
    EXPECT_EQ(file.encoding, c.encoding) << c.what;
    EXPECT_EQ(file.utf8, c.utf8) << c.what;
  }
  // A UTF-8 letter cut short at the end is no UTF-8: with another UTF-8
  // letter before it, the file mixes the two. The refusal is program text,
  // its letter as written or by its code point.
  EXPECT_EQ(DecodeTextFile("\xC3\xAB\r\nab\xC3").refusal,
            "mixes UTF-8 and Windows-1252: line 2, column 3 holds the byte C3, which is no UTF-8, "
            "and line 1 holds UTF-8 (\"\xEB\"); save it all in one of them, as UTF-8");
  EXPECT_NE(DecodeTextFile("\xC5\x81\r\nab\xFC").refusal.find("line 1 holds UTF-8 (\"<U+0141>\")"),
            std::string::npos);
}

TEST(TextEncoding, EveryUnicodeBlankAtTheEndsIsTrimmed) {
  EXPECT_EQ(TrimUnicodeBlanks("\xC2\xA0 \xE2\x80\x87x\xE3\x80\x80y\xE2\x80\xAF\t"),
            "x\xE3\x80\x80y");
  EXPECT_EQ(TrimUnicodeBlanks("\xC2\xA0\xE3\x80\x80 "), "");
  // A byte that is no UTF-8 ends the blanks and stays.
  EXPECT_EQ(TrimUnicodeBlanks(" \xA0"), "\xA0");
  EXPECT_EQ(TrimUnicodeBlanks("\xE2\x80"), "\xE2\x80");
}

}  // namespace
}  // namespace skx::os
