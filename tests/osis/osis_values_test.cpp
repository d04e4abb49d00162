// The feed's shared values: category codes, joined names, the second-half
// bonus, the bounded append, the number picture and the INI readers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "osis/osis_result_lists.h"
#include "osis/osis_text.h"
#include "osis/osis_values.h"
#include "platform/os/ini.h"
#include "support/temp_folder.h"

namespace skx::osis {
namespace {

TEST(OsisValues, CategoryTypeCodes) {
  const std::pair<char, std::string> cases[] = {{'D', "IDC"}, {'P', "PRS"}, {'S', "SGL"},
                                                {'T', "SYN"}, {'M', "???"}, {' ', "???"}};
  for (const auto& [type, code] : cases) EXPECT_EQ(CategoryTypeCode(type), code) << type;
}

// Joining stops at the first empty part, so "a", "", "c" gives "a" and the third name is dropped,
// while an empty first part gives an empty result whatever follows.
TEST(OsisValues, JoinWithBars) {
  const struct {
    const char *a, *b, *c, *joined;
  } cases[] = {
      {"", "x", "y", ""}, {"a", "", "c", "a"}, {"a", "b", "", "a|b"}, {"a", "b", "c", "a|b|c"}};
  for (const auto& c : cases) EXPECT_EQ(JoinWithBars(c.a, c.b, c.c), c.joined);
  // Two names of 200 characters and the bar between them already make 401, so the result must be
  // cut at 255.
  const std::string long200(200, 'n');
  EXPECT_EQ(JoinWithBars(long200.c_str(), long200.c_str(), "c").size(), 255u);
}

TEST(OsisValues, JumpBonusOnlyForJumpsWithTheBonus) {
  store::PrfRecord performance{};
  // The value 1100 already holds the bonus. With factor 11, that is 1.1, the part without it is
  // 1100 / 1.1 = 1000, and the remaining 100 hundredths give "1.00". Where no bonus applies, the
  // text is a bare "0", not "0.00".
  performance.PRF_XBVEnn[0] = 1100;
  const struct {
    char kind;
    int16_t flag;
    std::string bonus;
  } cases[] = {{'J', 1, "1.00"}, {'C', 1, "1.00"}, {'L', 1, "1.00"},
               {'J', 0, "0"},    {'S', 1, "0"},    {'V', 1, "0"}};
  for (const auto& c : cases) {
    performance.ElementKinds[0] = c.kind;
    performance.PRF_EnnWBP[0] = c.flag;
    EXPECT_EQ(JumpBonusText(performance, 0, 11), c.bonus) << c.kind << c.flag;
  }
}

TEST(OsisValues, AppendText256StopsAt255Characters) {
  char text[256] = "";
  const std::string piece(100, 'x');
  // The third piece has room for only 55 of its 100 characters and the fourth for none, which
  // leaves 255 and the terminator in the 256 bytes.
  for (int i = 0; i < 4; ++i) AppendText256(text, piece.c_str());
  EXPECT_EQ(std::strlen(text), 255u);
}

TEST(OsisValues, PointsHaveTwoDecimals) {
  EXPECT_EQ(PointsText(1234), "12.34");
  EXPECT_EQ(PointsText(-150), "-1.50");
  EXPECT_EQ(PointsText(0), "0.00");
}

TEST(OsisValues, StatusCodes) {
  EXPECT_EQ(std::string(ParStatusCode('R')), "WDR");
  EXPECT_EQ(std::string(ParStatusCode('W')), "EWD");
  EXPECT_EQ(std::string(ParStatusCode('x')), "???");
  EXPECT_EQ(std::string(PrfStatusCode('L')), "REM");
  EXPECT_EQ(std::string(PrfStatusCode('M')), "NIS");
  EXPECT_EQ(std::string(PrfStatusCode('\0')), "???");
}

// Each control byte becomes one blank, while tab, CR and LF stay. A raw 0x02 or 0x03 inside a
// value would otherwise look like the start or end of a frame.
TEST(OsisValues, ValuesLoseControlBytesAndEscapeXml) {
  EXPECT_EQ(CleanOsisValue("a\x02\tb\x1F\r\n"), "a \tb \r\n");
  EXPECT_EQ(EscapeOsisValue("<A & \"B\">\x03"), "&lt;A &amp; &quot;B&quot;&gt; ");
}

// Each setting is read once before its key exists and again after the write, within one process,
// so a value cached by the first call would fail here.
TEST(OsisValues, SettingsAreReadAtEveryCall) {
  support::TempFolder folder;
  CopyText(IniFilePath, folder.File("QEVSkorix.INI").c_str());
  EXPECT_FALSE(UsOsisEnabled());
  ASSERT_TRUE(os::IniWriteString(IniFilePath, "General", "US_OSIS", "1"));
  EXPECT_TRUE(UsOsisEnabled());
  EXPECT_EQ(ReadKeepAlive("OsisPublic1"), 0);
  ASSERT_TRUE(os::IniWriteString(IniFilePath, "OsisPublic1", "KeepAlive", "1"));
  EXPECT_EQ(ReadKeepAlive("OsisPublic1"), 1);
}

}  // namespace
}  // namespace skx::osis
