/*
 * Checks date conversion under a substituted user locale, a text store kept in a file, names
 * fitted to a column width, and lookups in two setup tables. The date locale, the store file and
 * the tables are set through global calls or objects, so they outlive a single statement and can
 * reach the next test. For that reason the date fixture drops its locale after each test, and the
 * table test empties the entries it filled. Accented letters are written as single bytes, such as
 * \xE4, not as UTF-8.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/util/display_name.h"
#include "core/util/locale_dates.h"
#include "core/util/registry_text.h"
#include "core/util/setup_lists.h"
#include "platform/os/locale.h"
#include "support/temp_folder.h"

namespace skx {
namespace {

// The order is 0 for month first, 1 for day first and 2 for year first, as the cases below use it.
// One month name has an accented byte, so that matching names beyond ASCII is covered too.
os::DateLocale Locale(const char* pattern, const char* separator, int order) {
  os::DateLocale locale;
  locale.short_date_pattern = pattern;
  locale.date_separator = separator;
  locale.date_order = order;
  const char* months[12] = {"Jan", "Feb", "M\xE4r", "Apr", "Mai", "Jun",
                            "Jul", "Aug", "Sep",    "Okt", "Nov", "Dez"};
  for (int i = 0; i < 12; ++i) locale.month_abbrevs[i] = months[i];
  return locale;
}

class LocaleDatesTest : public ::testing::Test {
 protected:
  // Takes the substituted locale away again, so that a later test in this process does not run
  // with the pattern of the last case.
  void TearDown() override { os::SetUserDateLocale(std::nullopt); }
};

TEST_F(LocaleDatesTest, TypedDatesByOrderAndTwoDigitYears) {
  struct Case {
    const char* pattern;
    const char* sep;
    int order;
    const char* text;
    const char* ymd;
  };
  // With order 1, "5.1.2022" is day 5 of month 1 and gives 20220105; with order 0, "1/5/2022"
  // gives the same day. Leading zeros may be left out, and month names match in either case. A
  // refused date gives empty text, not null.
  const Case cases[] = {
      {"dd.MM.yyyy", ".", 1, "5.1.2022", "20220105"},
      {"dd.MM.yyyy", ".", 1, "05.01.19", "20190105"},  // below 20: 20xx
      {"dd.MM.yyyy", ".", 1, "05.01.20", "19200105"},  // 20..99: 19xx
      {"dd.MM.yyyy", ".", 1, "31.4.2022", ""},         // impossible
      {"dd.MM.yyyy", ".", 1, "29.2.2024", "20240229"},
      {"dd.MM.yyyy", ".", 1, "0.1.2022", ""},
      {"dd.MM.yyyy", ".", 1, "5/1/2022", ""},  // wrong separator
      {"dd.MM.yyyy", ".", 1, "", ""},
      {"MM/dd/yyyy", "/", 0, "1/5/2022", "20220105"},
      {"yyyy-MM-dd", "-", 2, "2022-01-05", "20220105"},
      {"dd-MMM-yyyy", "-", 1, "05-jan-2022", "20220105"},
      {"dd-MMM-yyyy", "-", 1, "05-m\xE4r-2022", "20220305"},
      {"dd-MMM-yyyy", "-", 1, "05-Foo-2022", ""},
      {"dd.MM.yyyy", ".", 7, "5.1.2022", ""},  // unknown order
  };
  for (const Case& c : cases) {
    os::SetUserDateLocale(Locale(c.pattern, c.sep, c.order));
    EXPECT_STREQ(LocaleDateToYmd(c.text), c.ymd) << c.pattern << " " << c.text;
  }
}

TEST_F(LocaleDatesTest, DatesInTheUsersFormatAndMonthNames) {
  os::SetUserDateLocale(Locale("dd.MM.yyyy", ".", 1));
  EXPECT_STREQ(DateToLocaleText("20220105"), "05.01.2022");
  EXPECT_STREQ(DateToLocaleText(""), "");
  // Month 13 does not exist, so the text is empty rather than a date rolled over into the next
  // year.
  EXPECT_STREQ(DateToLocaleText("20221305"), "");
  // The number is the place in the locale's own list plus one: "Dez" has index 11 and gives 12.
  // The English "Dec" is not in this list and gives 0, as does an empty name.
  EXPECT_EQ(MonthFromLocaleName("DEZ"), 12);
  EXPECT_EQ(MonthFromLocaleName("Dec"), 0);
  EXPECT_EQ(MonthFromLocaleName(""), 0);
}

TEST(RegistryText, ValuesSurviveInTheStoreFile) {
  support::TempFolder folder;
  UseSettingsStoreFile(folder.Native("settings.txt"));
  // A name that was never written reads as empty text, not null.
  EXPECT_STREQ(ReadRegistryText("NewOquJob"), "");
  EXPECT_EQ(WriteRegistryText("NewOquJob", "1"), 0);
  EXPECT_EQ(WriteRegistryText("LastFolder", "C:\\data \xE9t\xE9"), 0);
  UseSettingsStoreFile(folder.Native("settings.txt"));  // as a new run would
  EXPECT_STREQ(ReadRegistryText("NewOquJob"), "1");
  // Names are found whatever their case, and the backslash and the accented bytes come back from
  // the file unchanged.
  EXPECT_STREQ(ReadRegistryText("lastfolder"), "C:\\data \xE9t\xE9");
}

// The fullest form that fits the width is taken and padded with blanks. "Katarina Wittmann" has 17
// characters and fits 20, but not 12, where the 11 characters of "K. Wittmann" and one blank are
// used. At 10 even that is too long and is cut.
TEST(ParticipantDisplayName, FittedToTheWidth) {
  const DisplayNameFields person{"PER", "Katarina", "Wittmann", "", "", ""};
  EXPECT_STREQ(ParticipantDisplayName(person, 20), "Katarina Wittmann   ");
  EXPECT_STREQ(ParticipantDisplayName(person, 12), "K. Wittmann ");
  EXPECT_STREQ(ParticipantDisplayName(person, 10), "K. Wittman");
  EXPECT_EQ(std::strlen(ParticipantDisplayName(person, 10)), 10u);

  // A couple has more steps on the way down: full names (21), initials (17), initials without
  // blanks (13) and last names only (9). Below 9 the last form is cut, so width 5 leaves "Berg/".
  const DisplayNameFields couple{"COU", "Anna", "Berg", "Carl", "Dahl", ""};
  EXPECT_STREQ(ParticipantDisplayName(couple, 21), "Anna Berg / Carl Dahl");
  EXPECT_STREQ(ParticipantDisplayName(couple, 20), "A. Berg / C. Dahl   ");
  EXPECT_STREQ(ParticipantDisplayName(couple, 14), "A.Berg/C.Dahl ");
  EXPECT_STREQ(ParticipantDisplayName(couple, 12), "Berg/Dahl   ");
  EXPECT_STREQ(ParticipantDisplayName(couple, 5), "Berg/");

  // A team name is put in capitals, accents included, while a type that is not known shows the
  // same field as it was written.
  const DisplayNameFields team{"TEA", "", "", "", "", "Team \xE9toile"};
  EXPECT_STREQ(ParticipantDisplayName(team, 11), "TEAM \xC9TOILE");
  const DisplayNameFields other{"XYZ", "", "", "", "", "Club"};
  EXPECT_STREQ(ParticipantDisplayName(other, 6), "Club  ");
  // The result never exceeds 127 characters: width 500 gives "Club" and 123 blanks.
  EXPECT_EQ(std::strlen(ParticipantDisplayName(other, 500)), 127u);
}

TEST(SetupLists, LevelAndDanceLookups) {
  // The second argument of the lookup picks the long name (0) or the short one (1), and an unknown
  // level has a placeholder for each.
  CategoryLevelTable[0] = {'S', "Senior", "SEN"};
  EXPECT_STREQ(CategoryLevelName('S', 0), "Senior");
  EXPECT_STREQ(CategoryLevelName('S', 1), "SEN");
  EXPECT_STREQ(CategoryLevelName('#', 0), "Unknown");
  EXPECT_STREQ(CategoryLevelName('#', 1), "???");

  // Both entries carry the same name, so only their last two fields tell them apart: 'C' finds the
  // one with 1, 0 and 'D' the one with 0, 1.
  CompulsoryDanceTable[0] = {'a', "Tango", 3, {}, 1, 0};
  CompulsoryDanceTable[1] = {'b', "Tango", 4, {}, 0, 1};
  EXPECT_EQ(FindCompulsoryDance('\0'), nullptr);
  EXPECT_EQ(FindCompulsoryDance('#'), nullptr);
  EXPECT_STREQ(CompulsoryDanceName('b'), "Tango");
  EXPECT_STREQ(CompulsoryDanceName('#'), "");
  EXPECT_EQ(CompulsoryDanceIdByName("Tango", 'D'), 'b');
  EXPECT_EQ(CompulsoryDanceNumberByName("Tango", 'C'), 3);
  // Names must match in case here. Nothing found is a blank for the id and 0 for the number.
  EXPECT_EQ(CompulsoryDanceIdByName("tango", 'C'), ' ');
  EXPECT_EQ(CompulsoryDanceIdByName("", 'C'), ' ');
  EXPECT_EQ(CompulsoryDanceNumberByName("Tango", 'F'), 0);
  // The tables are global, so entries left filled would be found by whatever runs later in this
  // process.
  CategoryLevelTable[0] = {};
  CompulsoryDanceTable[0] = CompulsoryDanceTable[1] = {};
}

}  // namespace
}  // namespace skx
