/*
 * Checks text helpers that work on single-byte Windows-1252 strings. Case folding comes in two
 * kinds, one covering accented letters and one a-z alone, each with a matching comparison.
 * Trimming, splitting and wildcard matching are tested on the same kind of text, with stress on
 * empty input and on bytes above 127.
 */
#include "platform/os/cp1252_text.h"

#include <gtest/gtest.h>
#include <cstring>

#include <string>
#include <vector>

#include "platform/os/cp1252.h"

namespace skx::os {
namespace {

TEST(Cp1252Text, CaseFoldsAccentsOrAsciiAlone) {
  struct Case {
    const char* text;
    const char* upper;  // with accents folded
    const char* ascii;  // a-z alone
  } cases[] = {
      {"abc xyz", "ABC XYZ", "ABC XYZ"},
      {"Zo\xE9 M\xFCller", "ZO\xC9 M\xDCLLER", "ZO\xE9 M\xFCLLER"},
      {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"},  // š œ ž ÿ
      {"\xDF\xB5\xF7", "\xDF\xB5\xF7", "\xDF\xB5\xF7"},              // ß µ ÷ have no capital
      {"3F+2T<", "3F+2T<", "3F+2T<"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpperCase1252(c.text), c.upper) << c.text;
    EXPECT_EQ(UpperAscii(c.text), c.ascii) << c.text;
    // Folding to capitals first must not change the lower-case result, so no two different letters
    // may share a capital.
    EXPECT_EQ(LowerCase1252(c.upper), LowerCase1252(c.text)) << c.text;
    EXPECT_TRUE(SameText1252(c.text, c.upper)) << c.text;
    EXPECT_TRUE(SameTextAscii(c.text, c.ascii)) << c.text;
  }
  // The distance between cases varies: \xC9 to \xE9 is 32, \x8A to \x9A is 16 and \x9F to \xFF is
  // 96, so one fixed offset would not do.
  EXPECT_EQ(LowerCase1252("\xC0\xC9\xD6\xDE\x8A\x9F"), "\xE0\xE9\xF6\xFE\x9A\xFF");
  EXPECT_FALSE(SameTextAscii("Zo\xE9", "ZO\xC9"));
  EXPECT_FALSE(SameText1252("Zoe", "Zo\xE9"));
  EXPECT_FALSE(SameText1252("abc", "abcd"));
}

TEST(Cp1252Text, TrimsTheNamedBlanksAtEitherEnd) {
  EXPECT_EQ(Trim("  Zo\xE9  "), "Zo\xE9");
  EXPECT_EQ(Trim(" a b "), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  for (const char* blank : {"", " ", "    "}) {
    EXPECT_EQ(Trim(blank), "");
    EXPECT_EQ(TrimLeft(blank), "");
    EXPECT_EQ(TrimRight(blank), "");
    // An all-blank text trims to an empty view inside it, which memcpy may take.
    EXPECT_EQ(Trim(blank).data(), blank + std::strlen(blank));
    // Trimming from the right stops at the start of the text, where trimming from the left stops
    // at its end.
    EXPECT_EQ(TrimRight(blank).data(), blank);
  }
  EXPECT_EQ(Trim("\t a\t", " \t"), "a");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");  // only spaces unless told otherwise
  // Both lengths are given because the text and the set of blanks contain zero bytes, which would
  // end a plain literal early.
  EXPECT_EQ(TrimRight(std::string_view("TAG\0\0 ", 6), std::string_view(" \0", 2)), "TAG");
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // a no-break space is not a blank
}

TEST(Cp1252Text, SplitKeepsEmptyPieces) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(Split("3A+2T+COMBO", '+'), (Pieces{"3A", "2T", "COMBO"}));
  EXPECT_EQ(Split("", '+'), (Pieces{""}));
  EXPECT_EQ(Split("a,", ','), (Pieces{"a", ""}));
  // Three separators give four pieces, as a text with n separators always gives n + 1.
  EXPECT_EQ(Split(",a,,b", ','), (Pieces{"", "a", "", "b"}));
  EXPECT_EQ(Split("no separator", ';'), (Pieces{"no separator"}));
  EXPECT_EQ(Split("Zo\xE9\tM\xFC", '\t'), (Pieces{"Zo\xE9", "M\xFC"}));
}

TEST(Cp1252Text, WildcardMatchesWithoutRegardToCase) {
  // A star may match nothing and a question mark needs exactly one character. The long run of a's
  // guards against matchers that retry every split between the stars, whose time would explode
  // before they could answer false.
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.DBF", "evt.dbf", true},
      {"*.dbf", "\xC9V\xC9.DBF", true},
      {"\xE9*", "\xC9t\xE9.txt", true},  // é matches É
      {"M\xDC*", "m\xFCller", true},
      {"*\xE9", "cafe", false},
      {"d?", "d1", true},
      {"d?", "d12", false},
      {"?", "", false},
      {"*", "", true},
      {"", "", true},
      {"", "a", false},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"*a*a*a*a*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
      {"**x", "x", true},
      {"*.*", "plain", false},
      {"QEVSkorix_????.log", "qevskorix_2022.LOG", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

}  // namespace
}  // namespace skx::os
