/*
 * Checks the print, TV, scoreboard and RTDS names derived for single persons, couples and teams.
 * The first tests call FormatOlympicNames on records in memory. The others change a row of a
 * scenario event, pass it to CalcOlympicNames and mostly read the stored result back. That call
 * leaves the row alone unless the person is registered and the function code suits, which is why
 * the tests set PCT_REGNUM first. A mark of 1 beside a name says that it was cut.
 */
#include "setup/names/olympic_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// Builds a competitor in memory only and sets no register number, which FormatOlympicNames does
// not need.
std::unique_ptr<store::PctRecord> Single(const char* nation, const char* given,
                                         const char* family) {
  auto person = std::make_unique<store::PctRecord>();
  CopyText(person->PCT_TYPE, "PER");
  CopyText(person->PCT_AFUNCT, "CMP");
  CopyText(person->PCT_NAT, nation);
  CopyText(person->PCT_GNAME, given);
  CopyText(person->PCT_FNAME, family);
  return person;
}

TEST(OlympicNamesTest, FamilyFirstNationsWriteTheFamilyNameFirstOnTv) {
  for (const char* nation : {"CHN", "TPE", "KOR", "HKG", "PRK"}) {
    auto p = Single(nation, "Min", "Kim");
    // The result tells the order, 1 for family name first and 0 for given name first. The short TV
    // name has a point after the initial only in the first case: KIM M. against M KIM.
    EXPECT_EQ(FormatOlympicNames(p.get()), 1) << nation;
    EXPECT_STREQ(p->PCT_TLNAME, "KIM Min") << nation;
    EXPECT_STREQ(p->PCT_TSNAME, "KIM M.") << nation;
  }
  for (const char* nation : {"JPN", "AUT", ""}) {
    auto p = Single(nation, "Min", "Kim");
    EXPECT_EQ(FormatOlympicNames(p.get()), 0) << nation;
    EXPECT_STREQ(p->PCT_TLNAME, "Min KIM") << nation;
    EXPECT_STREQ(p->PCT_TSNAME, "M KIM") << nation;
  }
}

TEST(OlympicNamesTest, CommonFormsOfASinglePerson) {
  auto p = Single("AUT", std::string(26, 'g').c_str(), "Gruber");
  p->PCT_SnNAMA[0] = 1;
  CopyText(p->PCT_EXTDT, "EXT-7");
  FormatOlympicNames(p.get());
  EXPECT_EQ(p->PCT_SnNAMA[0], 0);  // every mark starts cleared
  EXPECT_STREQ(p->PCT_GNAMEI, "g");
  EXPECT_STREQ(p->PCT_FNAMEC, "GRUBER");
  EXPECT_EQ(std::string(p->PCT_RNAME), "GRUBER " + std::string(26, 'g'));
  // The full name has 7 + 26 = 33 characters. RNAME holds all of it, while the shorter forms here
  // carry just the initial or the family name.
  EXPECT_STREQ(p->PCT_INAME, "GRUBER g");
  EXPECT_STREQ(p->PCT_PSNAME, "GRUBER g");
  EXPECT_STREQ(p->PCT_SnNAME[1], "GRUBER g");
  EXPECT_STREQ(p->PCT_SnNAME[2], "GRUBER");
  EXPECT_STREQ(p->PCT_SnNAME[3], "");
  // The RTDS form writes the initial as a capital, while the scoreboard form above keeps the small
  // g.
  EXPECT_STREQ(p->PCT_RnNAME[1], "GRUBER G");
  // One letter more than the 25 that fit cuts the name to 24, not to 25; the next record shows
  // that exactly 25 letters stay whole.
  EXPECT_EQ(std::string(p->PCT_WGNAME), std::string(24, 'g'));
  EXPECT_STREQ(p->PCT_WFNAME, "Gruber");
  EXPECT_STREQ(p->PCT_REGNO, "EXT-7");

  auto fits = Single("AUT", std::string(25, 'g').c_str(), "Gruber");
  FormatOlympicNames(fits.get());
  EXPECT_EQ(std::string(fits->PCT_WGNAME), std::string(25, 'g'));

  // A long family name gives an initial name of its first 18 capitals.
  auto longName = Single("AUT", "Anna", "Schmidt-Mueller-Huber");
  FormatOlympicNames(longName.get());
  EXPECT_STREQ(longName->PCT_INAME, "SCHMIDT-MUELLER-HU");
}

// Persons of the small event: 9 a skater of Austria, 26 a judge; 1 a club row
// that the team cases use.
class OlympicNames : public testing::SmallEventTest {
 protected:
  static std::unique_ptr<store::PctRecord> Read(int32_t id) {
    auto person = std::make_unique<store::PctRecord>();
    EXPECT_EQ(store::PctAccess(id, store::ACCESS_READ, person.get()), 0);
    return person;
  }
  static std::unique_ptr<store::PctRecord> Registered(int32_t id) {
    auto person = Read(id);
    // Changes only the copy in memory; the row in the table follows when the record is written.
    CopyText(person->PCT_REGNUM, "1");
    return person;
  }
};

TEST_F(OlympicNames, SingleSkaterRtdsNameMarksItsCutWithAPoint) {
  auto p = Registered(9);
  CopyText(p->PCT_GNAME, "Anna");
  CopyText(p->PCT_FNAME, "Schmidt-Mueller");
  // With FNAMEC empty the capitals are made from PCT_FNAME. A filled FNAMEC is used instead, as in
  // the second half of this test.
  CopyText(p->PCT_FNAMEC, "");
  EXPECT_EQ(CalcOlympicNames("CMP", p.get()), 0);
  auto stored = Read(9);
  // This form is 15 characters wide: 14 of the name and a point for the rest. Slot 1 cuts at 10
  // without a point, and both are marked.
  EXPECT_STREQ(stored->PCT_RnNAME[0], "SCHMIDT-MUELLE.");
  EXPECT_EQ(stored->PCT_RnNAMA[0], 1);
  EXPECT_STREQ(stored->PCT_RnNAME[1], "SCHMIDT-MU");
  EXPECT_EQ(stored->PCT_RnNAMA[1], 1);
  // Scoreboard names: the first form that fits each width.
  EXPECT_STREQ(stored->PCT_SnNAME[0], "SCHMIDT-MUELLER Anna");
  // The family name alone is exactly 15 characters and fits uncut; slot 2 has room for 10 and has
  // to cut it.
  EXPECT_STREQ(stored->PCT_SnNAME[1], "SCHMIDT-MUELLER");
  EXPECT_STREQ(stored->PCT_SnNAME[2], "SCHMIDT-MU");
  EXPECT_EQ(stored->PCT_SnNAMA[2], 1);
  EXPECT_STREQ(stored->PCT_PPNAME, "SCHMIDT-MUELLER Anna");
  EXPECT_STREQ(stored->PCT_TLNAME, "Anna SCHMIDT-MUELLER");
  EXPECT_STREQ(stored->PCT_TSNAME, "A SCHMIDT-MUELLER");

  // A word ending at the cut leaves a blank there.
  p = Registered(9);
  CopyText(p->PCT_FNAMEC, "ABCDEFGHIJKLM");
  CopyText(p->PCT_GNAME, "Oscar");
  CalcOlympicNames("CMP", p.get());
  // 13 letters and the blank before the given name fill the 14 places kept, so the last place gets
  // a blank instead of a point. The check reads p, since the call also fills the record passed in.
  EXPECT_STREQ(p->PCT_RnNAME[0], "ABCDEFGHIJKLM  ");  // the table keeps no trailing blanks
}

TEST_F(OlympicNames, OfficialScoreboardNameWithTitleAndCapitalizedParts) {
  auto p = Registered(26);
  CopyText(p->PCT_TITLE, "Dr.");
  CopyText(p->PCT_GNAME, "mary-ann");
  CopyText(p->PCT_FNAMEC, "SMITH");
  CopyText(p->PCT_FNAME, "van der berg");
  CalcOlympicNames("JDG", p.get());
  auto stored = Read(26);
  // The official's form joins the title without its point, the given name as entered and the
  // capitals from FNAMEC.
  EXPECT_STREQ(stored->PCT_SnNAME[3], "Dr mary-ann SMITH");
  EXPECT_EQ(stored->PCT_SnNAMA[3], 0);
  // Letters after a hyphen or a blank become capitals, but the first letter of the field stays as
  // entered: van der berg gives van Der Berg.
  EXPECT_STREQ(stored->PCT_GNAME, "mary-Ann");
  EXPECT_STREQ(stored->PCT_FNAME, "van Der Berg");
  // A skater's code leaves an official alone.
  CopyText(p->PCT_GNAME, "changed");
  CalcOlympicNames("CMP", p.get());
  EXPECT_STREQ(Read(26)->PCT_GNAME, "mary-Ann");
}

TEST_F(OlympicNames, UnregisteredPersonsAreLeftAlone) {
  // Read, not Registered, so the register number stays as the event has it and the changed name
  // must not reach the table.
  auto p = Read(9);
  CopyText(p->PCT_GNAME, "Changed");
  CalcOlympicNames("CMP", p.get());
  EXPECT_STREQ(Read(9)->PCT_GNAME, "Lukas");
}

TEST_F(OlympicNames, TeamsTakeTheirNationsNamesOrTheirOwnInCapitals) {
  auto team = Registered(1);
  CopyText(team->PCT_TYPE, "TEA");
  CopyText(team->PCT_NAT, "USA");
  CalcOlympicNames("CMP", team.get());
  auto stored = Read(1);
  EXPECT_STREQ(stored->PCT_PLNAME, "United States of America");
  EXPECT_STREQ(stored->PCT_PSNAME, "United States o");
  EXPECT_STREQ(stored->PCT_SnNAME[0], "UNITED STATES OF AMERICA");
  EXPECT_STREQ(stored->PCT_SnNAME[1], "UNITED STATES O");
  EXPECT_STREQ(stored->PCT_SnNAME[2], "UNITED STA");
  // Names taken from the nation carry no mark even where they are shortened, as UNITED STA is.
  EXPECT_EQ(stored->PCT_SnNAMA[1] + stored->PCT_SnNAMA[2] + stored->PCT_PLNAMA, 0);

  // XYZ gives no nation's name, so the team's own PCT_CNAME is used. It is cut to 35 characters
  // for PLNAME, 18 for PSNAME and 25, 15 and 10 for the scoreboard, and here cuts are marked.
  CopyText(team->PCT_NAT, "XYZ");
  CopyText(team->PCT_CNAME, "Team of the Northern Lights Skating Union");
  CalcOlympicNames("TEA", team.get());
  stored = Read(1);
  EXPECT_STREQ(stored->PCT_CNAME, "Team of the Northern Lights Skating Union");
  EXPECT_STREQ(stored->PCT_PLNAME, "Team of the Northern Lights Skating");
  EXPECT_STREQ(stored->PCT_PSNAME, "Team of the Northe");
  EXPECT_STREQ(stored->PCT_SnNAME[0], "TEAM OF THE NORTHERN LIGH");
  EXPECT_STREQ(stored->PCT_SnNAME[1], "TEAM OF THE NOR");
  EXPECT_STREQ(stored->PCT_SnNAME[2], "TEAM OF TH");
  EXPECT_EQ(stored->PCT_PLNAMA, 1);
  EXPECT_EQ(stored->PCT_SnNAMA[2], 1);
}

TEST_F(OlympicNames, CalcNamesForSinglesAlsoDerivesTeamsButNotOfficials) {
  auto team = Registered(1);
  CopyText(team->PCT_TYPE, "TEA");
  CopyText(team->PCT_NAT, "XYZ");
  ASSERT_EQ(store::PctAccess(1, store::ACCESS_WRITE, team.get()), 0);
  // The judge is registered as well, so a missing register number cannot be the reason that the
  // row stays unchanged.
  auto judge = Registered(26);
  ASSERT_EQ(store::PctAccess(26, store::ACCESS_WRITE, judge.get()), 0);
  const std::string judgeTv = Read(26)->PCT_TLNAME;
  EXPECT_EQ(CalcNamesForFunction("CMP"), 0);
  EXPECT_STREQ(Read(1)->PCT_SnNAME[0], "AUSTRIA SKATING CLUB");
  EXPECT_EQ(std::string(Read(26)->PCT_TLNAME), judgeTv);
}

// Couple 9 of the ice-dance event: Lena Huber (7) and Felix Wagner (8).
class OlympicCoupleNames : public testing::ScenarioTest {
 protected:
  OlympicCoupleNames() : ScenarioTest("ice-dance-event") {}
};

TEST_F(OlympicCoupleNames, CoupleNamesFromBothPartners) {
  auto couple = std::make_unique<store::PctRecord>();
  ASSERT_EQ(store::PctAccess(9, store::ACCESS_READ, couple.get()), 0);
  CopyText(couple->PCT_REGNUM, "9");
  // Slot 3 gets no name for a couple, but a mark left there from before must still be cleared.
  couple->PCT_SnNAMA[3] = 1;
  CalcOlympicNames("COU", couple.get());
  ASSERT_EQ(store::PctAccess(9, store::ACCESS_READ, couple.get()), 0);
  EXPECT_STREQ(couple->PCT_PLNAME, "HUBER Lena / WAGNER Felix");
  EXPECT_STREQ(couple->PCT_PSNAME, "HUBER L / WAGNER F");
  EXPECT_STREQ(couple->PCT_TLNAME, "Lena HUBER / Felix WAGNER");
  EXPECT_STREQ(couple->PCT_TSNAME, "L HUBER / F WAGNER");
  EXPECT_STREQ(couple->PCT_SnNAME[0], "HUBER Lena/WAGNER Felix");
  // Couples have wider slots than single persons: these 23 characters exceed the 15 of slot 1 for
  // a single name, and the 16 below exceed the 10 of slot 2.
  EXPECT_STREQ(couple->PCT_SnNAME[1], "HUBER Lena/WAGNER Felix");
  EXPECT_STREQ(couple->PCT_SnNAME[2], "HUBER L/WAGNER F");
  EXPECT_STREQ(couple->PCT_SnNAME[3], "");
  EXPECT_EQ(couple->PCT_SnNAMA[3], 0);
  EXPECT_STREQ(couple->PCT_RnNAME[0], "HUBER L/WAGNER F");
  EXPECT_STREQ(couple->PCT_RnNAME[1], "HUBER/WAGNER");
  // The partners' own rows were written with their derived forms.
  auto partner = std::make_unique<store::PctRecord>();
  ASSERT_EQ(store::PctAccess(7, store::ACCESS_READ, partner.get()), 0);
  EXPECT_STREQ(partner->PCT_RNAME, "HUBER Lena");

  // Print long names too long together: the print short names.
  CopyText(partner->PCT_FNAME, "Huber-Longname-Family");
  CopyText(partner->PCT_FNAMEC, "");
  CopyText(partner->PCT_NAT, "KOR");
  // The couple's names are built from the partners' stored rows, so the change must be written
  // before the next call.
  ASSERT_EQ(store::PctAccess(7, store::ACCESS_WRITE, partner.get()), 0);
  CalcOlympicNames("COU", couple.get());
  // The first partner's part is the first 18 capitals with no room for an initial, as with the
  // long single name above.
  EXPECT_STREQ(couple->PCT_PLNAME, "HUBER-LONGNAME-FAM / WAGNER F");
  // The second partner's nation decides the order.
  EXPECT_STREQ(couple->PCT_TLNAME, "Lena HUBER-LONGNAME-FAMILY / Felix ");
  // The TV name is cut after 35 characters, just behind the blank that follows Felix, and
  // therefore marked.
  EXPECT_EQ(couple->PCT_TLNAMA, 1);
}

}  // namespace
}  // namespace skx::setup
