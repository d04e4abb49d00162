#include "platform/os/cp1252.h"

#include <gtest/gtest.h>

#include <string>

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

// Letters without a byte of their own become the nearest letters the code
// page holds, as names of skaters from across Europe arrive: the letter
// without the marks Windows-1252 lacks (keeping those it has), a letter with
// a stroke or bar its base letter, a digraph its two letters. Letters the
// code page has stay as they are; scripts without Latin letters give '?'.
TEST(Cp1252, LettersWithoutAByteBecomeTheNearestLetters) {
  struct Case {
    const char* language;
    const char* written;
    const char* stored;  // as UTF-8, for reading
  } const cases[] = {
      {"Polish", "Łukasz Wałęsa", "Lukasz Walesa"},
      {"Polish", "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ", "acelnószz ACELNÓSZZ"},
      {"Czech", "Ondřej Čermák", "Ondrej Cermák"},
      {"Czech", "ěščřžýáíéůúďťň ĚŠČŘŽÝÁÍÉŮÚĎŤŇ", "ešcržýáíéuúdtn EŠCRŽÝÁÍÉUÚDTN"},
      {"Hungarian", "Erdős Ákos őű ŐŰ öüóúéáí", "Erdos Ákos ou OU öüóúéáí"},
      {"Romanian, comma below", "Ștefănescu Țăranu ș ț î â", "Stefanescu Taranu s t î â"},
      {"Romanian, cedilla", "Ştefănescu Ţăranu ş ţ", "Stefanescu Taranu s t"},
      {"Croatian", "Đurđević Šimić čćđšž ČĆĐŠŽ", "Durdevic Šimic ccdšž CCDŠŽ"},
      {"Croatian digraphs", "Ǆ ǅ ǆ Ǉ ǈ ǉ Ǌ ǋ ǌ", "DŽ Dž dž LJ Lj lj NJ Nj nj"},
      {"Lithuanian", "Jūratė Šeškutė ąčęėįšųūž ĄČĘĖĮŠŲŪŽ", "Jurate Šeškute aceeišuuž ACEEIŠUUŽ"},
      {"Latvian", "Kārlis Ģirts ķļņ", "Karlis Girts kln"},
      {"Turkish", "Ğ ğ İ ı Ş ş", "G g I i S s"},
      {"Maltese", "Ħamrun ħ Ċ ċ Ġ ġ Ż ż", "Hamrun h C c G g Z z"},
      {"strokes and bars", "Ł ł Đ đ Ħ ħ Ŧ ŧ", "L l D d H h T t"},
      {"Vietnamese", "Nguyễn Thị Ánh", "Nguyên Thi Ánh"},
      {"Dutch", "Ĳsselmeer", "IJsselmeer"},
      {"kept", "Zoë Müller Øystein Ø ø Š š Ž ž Œ œ Ÿ € ß ƒ",
       "Zoë Müller Øystein Ø ø Š š Ž ž Œ œ Ÿ € ß ƒ"},
      {"Greek", "Αθήνα", "?????"},
      {"Cyrillic", "Москва Ёж", "?????? ??"},
      {"CJK", "東京", "??"},
  };
  for (const Case& c : cases) {
    bool altered = false;
    EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(c.written, &altered)), c.stored) << c.language;
    EXPECT_EQ(altered, std::string(c.written) != c.stored) << c.language;
  }
}

// Forms kept for compatibility with older character sets (full-width letters
// and digits, ligatures, mathematical letters) become the plain letters they
// stand for; hyphens and the minus sign a '-'. What Windows-1252 holds is
// kept as it is, and only what was not is reported as altered.
TEST(Cp1252, CompatibilityFormsBecomeTheirPlainLetters) {
  struct Case {
    const char* written;
    const char* stored;  // as UTF-8, for reading
  } const cases[] = {
      {"Ａｎｎａ", "Anna"},
      {"３Ｔ", "3T"},
      {"ﬁnn ﬂorian ﬀ", "finn florian ff"},
      {"Jean‐Pierre Jean‑Pierre", "Jean-Pierre Jean-Pierre"},
      {"−"
       "3 1‒2",
       "-3 1-2"},
      {"𝐀𝐛", "Ab"},       // mathematical bold
      {"ｅ́ ｕ̈", "é ü"},   // a mark joins a full-width letter
      {"Ｌółę", "Lóle"},  // full-width and marked together
      {"ẞ ß", "ß ß"},     // capital sharp s: no decomposition
      {"⅓ ½", "? ½"},     // ⅓ holds a slash the page lacks
      {"ΑＡ", "?A"},
  };
  for (const Case& c : cases) {
    bool altered = false;
    EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(c.written, &altered)), c.stored) << c.written;
    EXPECT_TRUE(altered) << c.written;
  }
  // Letters and signs of the code page itself stay as written, precomposed.
  const std::string kept = "été – — ½ ²   ™ ÿ";
  bool altered = true;
  EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(kept, &altered)), kept);
  EXPECT_FALSE(altered);
}

// Marks written after their letter (as some systems send every accented
// letter) join it where the code page has the pair as one letter and are
// left out where it has not; a mark on nothing is a '?'.
TEST(Cp1252, CombiningMarksJoinTheirLetterOrAreLeftOut) {
  struct Case {
    const char* written;
    const char* stored;
    bool altered;
  } const cases[] = {
      {"Zoe\u0308 Cafe\u0301 S\u030Cimic", "Zoë Café Šimic", false},
      {"Wale\u0328sa Ondr\u030Cej", "Walesa Ondrej", true},
      {"Nguye\u0302\u0303n", "Nguyên", true},  // circumflex kept, tilde left out
      {"Nguye\u0303\u0302n", "Nguyên", true},  // no ẽ: the tilde is left out
      {"\u0301x", "?x", true},
      {"1\u0301", "1?", true},
      {"α\u0301", "?", true},
  };
  for (const Case& c : cases) {
    bool altered = !c.altered;
    EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(c.written, &altered)), c.stored) << c.written;
    EXPECT_EQ(altered, c.altered) << c.written;
  }
  bool altered = true;
  EXPECT_EQ(Utf8ToCp1252("\xE9t\xE9", &altered), "\xE9t\xE9");
  EXPECT_FALSE(altered);  // an 8-bit text is taken as it is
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
