/*
 * Checks the text helpers: a ring of shared result buffers, conversions between numbers and text,
 * edits that copy or work in place, escaping for HTML and URLs, and cutting and joining element
 * codes. Several helpers return text in a shared, limited buffer, so the tests fix both how long a
 * result lives and where it is cut. Text is one byte per character, and accented letters appear as
 * bytes above 0x7F.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/conversions.h"
#include "core/util/element_code_text.h"
#include "core/util/html_escape.h"
#include "core/util/text_edit.h"
#include "core/util/text_ring.h"

namespace skx {
namespace {

// The call with index 10 gets the slot of index 0 again, so both pointers read "r10". A caller
// that needs a result beyond ten further calls must copy it.
TEST(TextRing, TenResultsStayValidAndTheEleventhOverwritesTheFirst) {
  const char* results[11];
  for (int i = 0; i < 11; ++i) results[i] = RingFormat("r%d", i);
  for (int i = 1; i < 11; ++i) EXPECT_EQ(std::string(results[i]), "r" + std::to_string(i));
  EXPECT_EQ(results[0], results[10]);
  EXPECT_STREQ(results[0], "r10");
}

// 999 characters and a terminator fill a slot. ReplaceText would grow the text to 3000 characters
// and is cut at the same place.
TEST(TextRing, LongTextsAreCutToTheSlot) {
  const std::string big(1500, 'a');
  EXPECT_EQ(std::string(RingCopy(big.c_str())).size(), 999u);
  EXPECT_EQ(std::string(RemoveChar(big.c_str(), 'b')).size(), 999u);
  EXPECT_EQ(std::string(ReplaceText(big.c_str(), "a", "bb")).size(), 999u);
}

// The last argument, when true, turns zero into empty text; other values are not affected.
TEST(Conversions, NumbersToText) {
  EXPECT_STREQ(IntToText(-42, false), "-42");
  EXPECT_STREQ(IntToText(0, true), "");
  EXPECT_STREQ(LongToText(0, false), "0");
  EXPECT_STREQ(IntToTextFmt(7, "%03d", false), "007");
  EXPECT_STREQ(IntToTextFmt(0, "%03d", true), "");
  // The format asks for 31 characters, so the closing bar is lost: what remains is the 5 and 22
  // blanks.
  EXPECT_STREQ(FormatInt(5, "%-30d|"), "5                      ");  // 23 characters
  EXPECT_STREQ(FloatToText(1.5f, false), "1.5");
  EXPECT_STREQ(FloatToText(2.0f, false), "2");
  // Six significant digits are kept, as %g does, so larger values change to the exponent form and
  // lose digits.
  EXPECT_STREQ(FloatToText(1234567.0f, false), "1.23457e+06");
  EXPECT_STREQ(FloatToText(0.0f, true), "");
  EXPECT_STREQ(FloatToTextFmt(3.14159f, "%.2f", false), "3.14");
  EXPECT_STREQ(CharToText('x'), "x");
  EXPECT_STREQ(UpperText("abc\xE9"), "ABC\xE9");  // C library: ASCII only
  EXPECT_STREQ(StripLeadingChar("000120", '0'), "120");
}

// Leading blanks and a sign are accepted and reading stops at the first character that is no
// digit, so "3.9" gives 3. Without any digit the result is 0, and too large a number becomes
// INT32_MAX instead of wrapping.
TEST(Conversions, TextToInt) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {{"42", 42}, {"  -17x", -17},           {"+8", 8}, {"x1", 0}, {"", 0},
                        {"3.9", 3}, {"99999999999", INT32_MAX}};
  for (const Case& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
}

TEST(Conversions, SplitTextKeepsEmptyPieces) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {{"a,b", {"a", "b"}},
                        {"a,,b", {"a", "", "b"}},
                        {"", {""}},
                        {"a,", {"a", ""}},
                        {",a", {"", "a"}}};
  for (const Case& c : cases) {
    // SplitText must add to the vector without clearing it. If it cleared "kept", the erase below
    // would remove a real piece and the comparison would fail.
    std::vector<std::string> pieces{"kept"};
    SplitText(c.text, ",", pieces);
    pieces.erase(pieces.begin());
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }
}

TEST(Conversions, FormatText9KeepsEightCharactersAndAbsLong) {
  char target[9];
  FormatText9(target, "%s", "123456789012");
  EXPECT_STREQ(target, "12345678");
  EXPECT_EQ(AbsLong(-5), 5);
  // The positive counterpart of INT32_MIN does not fit in 32 bits, so the largest value stands in
  // for it.
  EXPECT_EQ(AbsLong(INT32_MIN), INT32_MAX);
}

TEST(TextEdit, RemovingAndReplacing) {
  // Taking out the inner "ab" joins the outer letters into a new "ab", which is removed and
  // counted as well, hence 2.
  int count = CountAndRemoveText("aabb", "ab");
  EXPECT_EQ(count, 2);
  EXPECT_STREQ(RemoveText("aabb", "ab"), "");
  EXPECT_STREQ(RemoveText("3A+SEQ+x", "+SEQ"), "3A+x");
  EXPECT_STREQ(RemoveText("abc", ""), "abc");
  EXPECT_STREQ(RemoveChar("3A*+2T*", '*'), "3A+2T");
  // If the search looked at the inserted text again, replacing "a" by "aa" would never end.
  EXPECT_STREQ(ReplaceText("aaa", "a", "aa"), "aaaaaa");  // goes on after each replacement
  EXPECT_STREQ(ReplaceText("a-b-c", "-", ""), "abc");
  // Unlike UpperText, this one also raises accented letters.
  EXPECT_STREQ(UpperCaseText("M\xFCller \xE9t\xE9"), "M\xDCLLER \xC9T\xC9");
}

TEST(TextEdit, InPlaceEdits) {
  // The edits write into their argument, so each text is an array and not a literal. Only the
  // umlauts lose their dots; the \xE9 stays.
  char name[] = "\xC4rger \xF6l \xFC\xE9";
  EXPECT_STREQ(FoldUmlauts(name), "Arger ol u\xE9");
  char blanks[] = "   ";
  EXPECT_STREQ(TrimTrailingBlanks(blanks), "");
  char text[] = "a b  ";
  EXPECT_STREQ(TrimTrailingBlanks(text), "a b");
  char code[] = "3A+2T";
  EXPECT_STREQ(ReplaceChar(code, '+', '/'), "3A/2T");
  EXPECT_EQ(FindChar("abc", 'c') - "abc", 2);
  EXPECT_EQ(FindText("abc", "x"), nullptr);
}

TEST(HtmlEscapeText, MarkupBlanksControlsAndAccents) {
  struct Case {
    const char* text;
    const char* html;
  };
  // Blanks become &nbsp;, control characters vanish and a tab stays. Bytes from 0x80 to 0x9F are
  // read as Windows-1252, so 0x80 is the euro sign 8364, while 0x81 has no character there and is
  // dropped. Some literals are split because a following b, c or e would otherwise be read as part
  // of the hex escape.
  const Case cases[] = {
      {"A B", "A&nbsp;B"},
      {"<b>Tom & \"Jo\"</b>", "&lt;b&gt;Tom&nbsp;&amp;&nbsp;&quot;Jo&quot;&lt;/b&gt;"},
      {"a\x01\x1F"
       "b\tc",
       "ab\tc"},
      {"x\x7Fy", "x&#166;y"},
      {"M\xFCller \xC9"
       "clair",
       "M&#252;ller&nbsp;&#201;clair"},
      {"\x80\x8A\x92", "&#8364;&#352;&#8217;"},
      {"a\x81"
       "b",
       "ab"},
      {"\xFF"
       "end",
       "&#255;end"},  // bytes above 0xEF are kept too
  };
  for (const Case& c : cases) EXPECT_STREQ(HtmlEscapeText(c.text), c.html) << c.text;
}

TEST(HtmlMarkupText, EveryMarkupCharacterBecomesAnEntityAndBlanksStay) {
  EXPECT_EQ(HtmlMarkupText("<b>X</b> & Y's \"Z\""),
            "&lt;b&gt;X&lt;/b&gt; &amp; Y&#39;s &quot;Z&quot;");
  // Unlike HtmlEscapeText, this function drops the tab too.
  EXPECT_EQ(HtmlMarkupText("M\xFCller\x01\t\x80"), "M&#252;ller&#8364;");
  EXPECT_EQ(HtmlMarkupText(""), "");
  EXPECT_EQ(PercentEncodedText("AUT-12_a.b~"), "AUT-12_a.b~");
  // Each byte is encoded by itself, so \xFC becomes %FC and not a UTF-8 pair.
  EXPECT_EQ(PercentEncodedText("a b/\"&\xFC"), "a%20b%2F%22%26%FC");
}

TEST(HtmlEscapeText, CutNeverSplitsAnEntity) {
  const std::string blanks(200, ' ');  // 200 x 6 characters do not fit
  const std::string html = HtmlEscapeText(blanks.c_str());
  // 166 entities of 6 characters make 996; the 3 characters left in a slot of 999 cannot hold
  // another, so it is left out whole.
  EXPECT_EQ(html.size(), 996u);
  EXPECT_EQ(html.substr(html.size() - 6), "&nbsp;");
}

TEST(ElementCodeText, CuttingAtMarkers) {
  char copy[ELEMENT_CODE_SIZE];
  char code[ELEMENT_CODE_SIZE] = "CiSt2+kpYNY";  // "kp" at position 6
  // The character before the marker goes too: the marker is at 6, so the code ends at 5, without
  // the plus sign. CutAtMarker below ends at 6 and keeps it. Both leave the uncut code in copy.
  CutBeforeMarker(copy, code, "kp");
  EXPECT_STREQ(code, "CiSt2");
  EXPECT_STREQ(copy, "CiSt2+kpYNY");

  char code2[ELEMENT_CODE_SIZE] = "CiSt2+kpYNY";
  CutAtMarker(copy, code2, "kp");
  EXPECT_STREQ(code2, "CiSt2+");

  char tail[ELEMENT_PART_CHARS + 1] = "old";
  TailFromMarker(copy, "CiSt2+kpYNY", tail, "kp");
  EXPECT_STREQ(tail, "+kpYNY");
  char unchanged[ELEMENT_PART_CHARS + 1] = "old";
  // The tail starts one character before the marker. A marker at position 0 has none before it,
  // and the target keeps its old text.
  TailFromMarker(copy, "kpYNY", unchanged, "kp");
  EXPECT_STREQ(unchanged, "old");

  // With the marker at the very start there is nothing to keep before it, and the code is only
  // shortened to 23 characters.
  char atStart[ELEMENT_CODE_SIZE] = "kpAAAAAAAAAAAAAAAAAAAAAAAAAAA";
  CutBeforeMarker(copy, atStart, "kp");
  EXPECT_EQ(std::string(atStart), std::string("kpAAAAAAAAAAAAAAAAAAAAAAAAAAA").substr(0, 23));

  char none[ELEMENT_CODE_SIZE] = "3Lz+3T+2Lo+REP+COMBO+SEQ+X";
  CutBeforeMarker(copy, none, "kp");
  EXPECT_STREQ(none, "3Lz+3T+2Lo+REP+COMBO+SEQ+X");  // no marker: not even cut

  char longCode[ELEMENT_CODE_SIZE] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123+kp";
  CutBeforeMarker(copy, longCode, "kp");
  EXPECT_STREQ(longCode, "ABCDEFGHIJKLMNOPQRSTUVW");  // at most 23
}

TEST(ElementCodeText, JoinAndStripEdgeMarks) {
  char pair[2][ELEMENT_CODE_SIZE];
  // Room for 7 characters and the terminator, exactly the length of "3Lz+3Tq"; the second join is
  // longer and loses its "+2Lo".
  char joined[8];
  JoinCodes(pair, "3Lz", "+3Tq", joined, sizeof joined);
  EXPECT_STREQ(pair[1], "+3Tq");
  EXPECT_STREQ(joined, "3Lz+3Tq");
  JoinCodes(pair, "3Lz+", "3Tq+2Lo", joined, sizeof joined);
  EXPECT_STREQ(joined, "3Lz+3Tq");  // cut to the target

  // Only an e or E at the very end is dropped; the E in "1Eu" and "Eu1" is followed by other
  // characters and stays.
  EXPECT_STREQ(StripEdgeMarks("3Fe"), "3F");
  EXPECT_STREQ(StripEdgeMarks("3LZE"), "3LZ");
  EXPECT_STREQ(StripEdgeMarks("1Eu"), "1Eu");
  EXPECT_STREQ(StripEdgeMarks("Eu1"), "Eu1");
}

}  // namespace
}  // namespace skx
