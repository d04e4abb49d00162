/*
 * Checks the parts that exported HTML pages are put together from: the file name prefix of a
 * level, the UTC offset text, the export folder, and fragments such as footer, links, name cell
 * and page colour. The prefix and colour tests pass records straight in. The offset tests switch
 * the process's TZ, which their fixture puts back. The settings tests point the global IniFilePath
 * and DataFolder into a temporary folder and write keys of the HTML section before the call that
 * reads them; page fragments are written to a file alone and read back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/os/paths.h"
#include "core/settings/settings.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "outputs/page_pieces/html_page_pieces.h"
#include "outputs/page_pieces/level_file_prefix.h"
#include "outputs/page_pieces/time_zone_text.h"
#include "platform/os/ini.h"
#include "support/temp_folder.h"

namespace skx::outputs {
namespace {

// The three records start zeroed, so a field the constructor does not set is 0 or an empty text.
struct Level {
  store::EvtRecord event{};
  store::CatRecord category{};
  store::ScpRecord segment{};
  Level(const char* evt, const char* cat, const char* scp, char type, char gender, int32_t team) {
    CopyText(event.EVT_SNAME, evt);
    CopyText(category.CAT_NAME, cat);
    CopyText(segment.SCP_SNAM, scp);
    category.CAT_TYPE = type;
    category.CAT_GENDER = gender;
    category.TEC_ID = team;
  }
};

TEST(LevelPrefix, ByLevelTeamAndFileNameCharacters) {
  // Depth 'C' stops after the category and 'S' adds the segment. A team id adds one more letter,
  // but only behind a segment name: the gender for type 'S' (F, M), otherwise the type (P, D, T).
  // An empty category keeps its underscore, so "Z\xFCrich/2" loses the 8-bit byte and the slash
  // and becomes "Zrich2__"; an empty segment adds none ("TC_Ladies_"). Dot and hyphen stay, while
  // blank, backslash, colon and asterisk go.
  struct Case {
    Level level;
    char depth;
    const char* prefix;
  } cases[] = {
      {{"", "Men", "SP", 'S', 'M', 0}, 'E', ""},
      {{"WC 2021", "Men", "SP", 'S', 'M', 0}, 'C', "WC2021_Men_"},
      {{"TC", "Ladies", "SP", 'S', 'F', 3}, 'S', "TC_Ladies_SP_F_"},
      {{"TC", "Ladies", "SP", 'S', 'F', 0}, 'S', "TC_Ladies_SP_"},
      {{"TC", "Ladies", "", 'S', 'F', 3}, 'S', "TC_Ladies_"},
      {{"TC", "Men", "FS", 'S', 'M', 3}, 'S', "TC_Men_FS_M_"},
      {{"TC", "Pairs", "FS", 'P', 'X', 3}, 'S', "TC_Pairs_FS_P_"},
      {{"TC", "Dance", "RD", 'D', 'X', 3}, 'S', "TC_Dance_RD_D_"},
      {{"TC", "Sync", "FS", 'T', 'F', 3}, 'S', "TC_Sync_FS_T_"},
      {{"Z\xFCrich/2", "", "", 'S', 'M', 0}, 'C', "Zrich2__"},
      {{"a\\b:c", "x.y-z", "Q*", 'S', 'M', 0}, 'S', "abc_x.y-z_Q_"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(BuildLevelFilePrefix(c.level.event, c.level.category, c.level.segment, c.depth),
                 c.prefix)
        << c.prefix;
}

// TZ belongs to the whole process, so a zone left set here would change the local times of tests
// that run later.
class TimeZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Copied, because the pointer from getenv need not survive the setenv calls of the test.
    saved_ = tz != nullptr ? tz : "";
    // Tells an unset TZ from an empty one; saved_ is empty for both, but they are restored
    // differently.
    hadTz_ = tz != nullptr;
  }
  void TearDown() override {
    if (hadTz_)
      setenv("TZ", saved_.c_str(), 1);
    else
      unsetenv("TZ");
    // Changing the variable does not by itself reload the zone the C library has already taken up.
    tzset();
  }
  std::string saved_;
  bool hadTz_ = false;
};

TEST_F(TimeZoneTest, OffsetInForceAtTheMomentSummerIncluded) {
  const int64_t winter = 1705320000;  // 2024-01-15 12:00 UTC
  const int64_t summer = 1721044800;  // 2024-07-15 12:00 UTC
  // In a POSIX rule the sign counts westwards, so "CET-1" is +01:00 and "EST5" is -05:00. The
  // half-hour zones check the minutes on both sides of zero. The two place names need the system's
  // time zone database; the rule strings carry their own switching dates.
  struct Case {
    const char* tz;
    const char* winter;
    const char* summer;
  } cases[] = {
      {"UTC0", "+00:00", "+00:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "+01:00", "+02:00"},
      {"EST5EDT,M3.2.0,M11.1.0", "-05:00", "-04:00"},
      {"IST-5:30", "+05:30", "+05:30"},
      {"Europe/Vienna", "+01:00", "+02:00"},
      {"America/St_Johns", "-03:30", "-02:30"},
  };
  for (const Case& c : cases) {
    // No tzset follows, so the cases hold only if the formatter takes up the changed TZ itself.
    setenv("TZ", c.tz, 1);
    EXPECT_STREQ(FormatTimeZoneOffsetAt(winter), c.winter) << c.tz;
    EXPECT_STREQ(FormatTimeZoneOffsetAt(summer), c.summer) << c.tz;
  }
  // This form is given no moment; UTC0 has no summer time, so the expected text does not depend on
  // the day of the run.
  setenv("TZ", "UTC0", 1);
  EXPECT_STREQ(FormatTimeZoneOffset(), "+00:00");
}

class HtmlPiecesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CopyText(IniFilePath, folder_.File("QEVSkorix.INI").c_str());
    CopyText(DataFolder, folder_.File("data").c_str());
    std::filesystem::create_directory(folder_.Native("data"));
  }
  void Set(const char* key, const char* value) {
    ASSERT_TRUE(os::IniWriteString(IniFilePath, "HTML", key, value));
  }
  // Runs one fragment writer on a page of its own and returns exactly what it wrote. The page is
  // closed before reading, so the text is that of the finished file.
  std::string Piece(void (*write)(HtmlPageWriter&, char)) {
    HtmlPageWriter page;
    EXPECT_TRUE(page.Open(folder_.File("page.htm")));
    write(page, 'E');
    EXPECT_TRUE(page.Close());
    return folder_.Read("page.htm");
  }
  support::TempFolder folder_;
};

TEST_F(HtmlPiecesTest, ExportFolderFromDirectory) {
  EXPECT_EQ(std::string(HtmlExportFolder()), folder_.File("data"));
  // A relative name is taken below DataFolder. SetUp made only "data", so "web" exists afterwards
  // because asking for the export folder created it.
  Set("DIRECTORY", "web");
  EXPECT_EQ(std::string(HtmlExportFolder()), folder_.File("data") + "/web");
  EXPECT_TRUE(std::filesystem::is_directory(folder_.Native("data/web")));
  const std::string absolute = folder_.File("site");
  Set("DIRECTORY", absolute.c_str());
  EXPECT_EQ(std::string(HtmlExportFolder()), absolute);
}

TEST_F(HtmlPiecesTest, FooterNotesCountersAndContact) {
  // The one-letter note is left out, and that does not stop Note2 from being written.
  Set("Note1", "x");
  Set("Note2", "Results are unofficial");
  std::string footer = Piece(WriteHtmlPageFooter);
  EXPECT_EQ(footer.find("Note: x"), std::string::npos);
  EXPECT_NE(footer.find("<p><a>Note: Results are unofficial</a></p>\r\n<p>\r\n</p>\r\n"),
            std::string::npos)
      << footer;
  EXPECT_EQ(footer.find("mailto"), std::string::npos);
  EXPECT_NE(footer.find("<p> Last Update: "), std::string::npos);
  Set("Contact-Email", "res@example.org");
  footer = Piece(WriteHtmlPageFooter);
  EXPECT_NE(footer.find("<p><a href='mailto:res@example.org'>Contact result service</a></p>\r\n"),
            std::string::npos);
}

TEST_F(HtmlPiecesTest, BackLinksAndDoctype) {
  EXPECT_EQ(Piece(WriteEventHomeLink), "<p><a href=\"index.htm\">Back to Event Page</a></p>\r\n");
  // Without SITE-HOME the whole paragraph is missing, the history link included, while the event
  // link needs no setting.
  EXPECT_EQ(Piece(WriteSiteHomeLinks), "");
  Set("SITE-HOME", "https://example.org");
  EXPECT_EQ(Piece(WriteSiteHomeLinks),
            "<p><a href=\"javascript:history.go (-1)\">Back</a> <a "
            "href=\"https://example.org\">Back to Home Page</a></p>\r\n");
  // WriteHtmlDoctype takes no level, so a lambda without captures fits it to the function pointer
  // Piece expects.
  EXPECT_EQ(Piece([](HtmlPageWriter& page, char) { WriteHtmlDoctype(page); }), "<!DOCTYPE html>");
}

TEST_F(HtmlPiecesTest, NameCellLinksOnlyWithRegistrationNumber) {
  store::PctRecord person{};
  store::ParRecord entry{};
  CopyText(person.PCT_PLNAME, "Anna BERGER");
  Set("PARINFODIR", "bios");
  Set("REGNOPREFIX", "p");
  EXPECT_STREQ(HtmlEntryNameCell(person, entry, nullptr, true), "<a>Anna BERGER</a>");
  // With a number the address is PARINFODIR, a slash, REGNOPREFIX, the number and ".htm": "bios",
  // "p" and "123" give bios/p123.htm. Before it, the same settings gave an anchor without an
  // address.
  CopyText(person.PCT_REGNO, "123");
  EXPECT_STREQ(HtmlEntryNameCell(person, entry, nullptr, true),
               "<a href=\"bios/p123.htm\" target=\"_blank\">Anna BERGER</a>");
}

// Only singles ask for the gender: pairs with 'M' get 88FF88, not the 88FFFF of the men.
TEST(HtmlPieces, PageColourTypeWinsOverGender) {
  store::CatRecord category{};
  const struct {
    char type, gender;
    const char* colour;
  } cases[] = {{'S', 'M', "88FFFF"},
               {'S', 'F', "FF8888"},
               {'P', 'M', "88FF88"},
               {'D', 'F', "FFFF88"},
               {'T', 'X', "EEEEEE"}};
  for (const auto& c : cases) {
    category.CAT_TYPE = c.type;
    category.CAT_GENDER = c.gender;
    EXPECT_STREQ(CategoryPageColour(category), c.colour) << c.type << c.gender;
  }
}

}  // namespace
}  // namespace skx::outputs
