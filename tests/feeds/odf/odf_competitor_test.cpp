// The shared competitor, description and registration writers: the forms of
// a competitor, a team's composition from its members, and the registered
// events with world standing, bests and the team marks.
#include <gtest/gtest.h>

#include <string>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "feeds/odf/odf_competitor.h"
#include "feeds/odf/odf_discipline.h"
#include "odf_list_fixture.h"
#include "platform/os/ini.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "shared/codes/result_codes.h"
#include "support/xml/xml_tree.h"

namespace skx::feeds {
namespace {

// Compares the element trees built by the competitor, description and discipline writers with
// literal text, one element to a line and indented by depth. The first two tests use records made
// in memory by Person, which differ only in id, type, number and gender. The later tests open a
// scenario folder, change its rows and then run a writer, so edits have to come before the Read
// that passes a person on. State also carries over between calls: the code last made ends up in
// the medal values, and the participant table's position and tag must survive a writer.
store::PctRecord Person(int32_t id, const char* type, const char* number, char gender = 'F') {
  store::PctRecord person{};
  person.PCT_ID = id;
  CopyText(person.PCT_TYPE, type);
  CopyText(person.PCT_REGNUM, number);
  CopyText(person.PCT_FNAME, "ROY");
  CopyText(person.PCT_GNAME, "Olivia");
  CopyText(person.PCT_ORGID, "CAN");
  CopyText(person.PCT_CNAME, "Roy / Cote");
  CopyText(person.PCT_BDAY, "20040315");
  person.PCT_GENDER = gender;
  return person;
}

// Type and Code follow the person whose code is used: PER gives A, COU gives T, and a type that is
// none of the known ones gives an empty Type and an empty Composition. A code person counts only
// together with the use flag: the skater 1001 given for team 5005 becomes Competitor 5005 of type
// T, but the Athlete inside keeps 1001. Without the flag the same call gives 1001 and type A.
TEST(OdfCompetitor, CompetitorForms) {
  const store::PctRecord single = Person(1, "PER", "1001");
  const store::PctRecord couple = Person(2, "COU", "2002");
  const store::PctRecord partner1 = Person(3, "PER", "3003");
  const store::PctRecord partner2 = Person(4, "PER", "4004", 'M');
  const store::PctRecord team = Person(5, "TEA", "5005");
  const store::PctRecord club = Person(6, "CLB", "6006");
  const store::PctRecord none{};
  struct Case {
    const char* name;
    const store::PctRecord& competitor;
    const store::PctRecord* codePerson;
    bool useCode;
    bool wrap;
    const char* tree;
  } cases[] = {
      {"single skater", single, nullptr, false, true,
       "Competitor Code=\"1001\" Organisation=\"CAN\" Type=\"A\"\n"
       "  Composition\n"
       "    Athlete Code=\"1001\" Order=\"1\"\n"
       "      Description FamilyName=\"ROY\" GivenName=\"Olivia\" Organisation=\"CAN\" "
       "Gender=\"W\" BirthDate=\"2004-03-15\"\n"},
      {"couple", couple, nullptr, false, true,
       "Competitor Code=\"2002\" Organisation=\"CAN\" Type=\"T\"\n"
       "  Description TeamName=\"Roy / Cote\"\n"
       "  Composition\n"
       "    Athlete Code=\"3003\" Order=\"1\"\n"
       "      Description FamilyName=\"ROY\" GivenName=\"Olivia\" Organisation=\"CAN\" "
       "Gender=\"W\" BirthDate=\"2004-03-15\"\n"
       "    Athlete Code=\"4004\" Order=\"2\"\n"
       "      Description FamilyName=\"ROY\" GivenName=\"Olivia\" Organisation=\"CAN\" "
       "Gender=\"M\" BirthDate=\"2004-03-15\"\n"},
      {"skater for a team", single, &team, true, true,
       "Competitor Code=\"5005\" Organisation=\"CAN\" Type=\"T\"\n"
       "  Composition\n"
       "    Athlete Code=\"1001\" Order=\"1\"\n"
       "      Description FamilyName=\"ROY\" GivenName=\"Olivia\" Organisation=\"CAN\" "
       "Gender=\"W\" BirthDate=\"2004-03-15\"\n"},
      {"code person without the use flag", single, &team, false, true,
       "Competitor Code=\"1001\" Organisation=\"CAN\" Type=\"A\"\n"
       "  Composition\n"
       "    Athlete Code=\"1001\" Order=\"1\"\n"
       "      Description FamilyName=\"ROY\" GivenName=\"Olivia\" Organisation=\"CAN\" "
       "Gender=\"W\" BirthDate=\"2004-03-15\"\n"},
      {"other person type", club, nullptr, false, true,
       "Competitor Code=\"6006\" Organisation=\"CAN\" Type=\"\"\n"
       "  Composition\n"},
      {"composition alone", single, nullptr, false, false,
       "Composition\n"
       "  Athlete Code=\"1001\" Order=\"1\"\n"
       "    Description FamilyName=\"ROY\" GivenName=\"Olivia\" Organisation=\"CAN\" "
       "Gender=\"W\" BirthDate=\"2004-03-15\"\n"},
  };
  for (const Case& c : cases) {
    xml::XmlDocument document;
    // The second argument decides the root of the tree: with true the Composition sits inside a
    // Competitor, with false AddCompetitor hands back the Composition itself.
    OdfCompetitorWriter writer(document, c.wrap);
    // Both partners are passed in for the single skater and the club too, so the expected trees
    // also show that only a couple lists them.
    EXPECT_EQ(ElementTree(document, writer.AddCompetitor(c.competitor, partner1, partner2,
                                                         c.codePerson, c.useCode)),
              c.tree)
        << c.name;
  }
  // A missing person still gives its elements, with empty attributes.
  xml::XmlDocument document;
  OdfCompetitorWriter writer(document, true);
  // Turning descriptions off drops those of the athletes only; the couple's own Description with
  // its TeamName stays.
  writer.SetDescriptionOption(false);
  // The two zeroed records still take Order 1 and 2, so a couple has two Athlete elements even
  // when its partners are not found.
  EXPECT_EQ(ElementTree(document, writer.AddCompetitor(couple, none, none, nullptr, false)),
            "Competitor Code=\"2002\" Organisation=\"CAN\" Type=\"T\"\n"
            "  Description TeamName=\"Roy / Cote\"\n"
            "  Composition\n"
            "    Athlete Code=\"\" Order=\"1\"\n"
            "    Athlete Code=\"\" Order=\"2\"\n");
}

// Only a capital 'M' gives M; 'F', an unknown letter, a zero byte and a small 'm' all give W. The
// emptied birthday must leave the BirthDate attribute out altogether rather than write it empty,
// which is why the expected line ends after Gender.
TEST(OdfCompetitor, DescriptionGenderAndBirthDate) {
  for (const auto& [gender, expected] :
       {std::pair{'M', "M"}, {'F', "W"}, {'X', "W"}, {'\0', "W"}, {'m', "W"}}) {
    xml::XmlDocument document;
    store::PctRecord person = Person(1, "PER", "1", gender);
    person.PCT_BDAY[0] = '\0';
    EXPECT_EQ(
        ElementTree(document, OdfDescriptionWriter(document).AddPersonDescription(person, false)),
        std::string("Description FamilyName=\"ROY\" GivenName=\"Olivia\" "
                    "Organisation=\"CAN\" Gender=\"") +
            expected + "\"\n")
        << int(gender);
  }
}

// The team event, its members marked as skating, with registration numbers
// and bests for the registration tests.
class OdfCompetitorTables : public OdfListTest {
 protected:
  void SetUp() override { Open("scored-team"); }

  // Sets what a team member skates. A type of 0 leaves the stored TEM_CATTYP as it is, but the
  // substitute mark is written on each call, so leaving out the last argument clears it.
  void Member(int32_t id, int16_t quali, int16_t final, char type = 0, int16_t sub = 0) {
    EditRow<store::TemRecord>(id, store::TemAccess, [&](store::TemRecord& member) {
      member.TEM_QUALI = quali;
      member.TEM_FINAL = final;
      member.TEM_SUB = sub;
      if (type != 0) member.TEM_CATTYP = type;
    });
  }
  // Gives a person the number that comes out as Code, and the status. The status is written on
  // each call too, so a call without it sets a withdrawn person back to 'A'.
  void Register(int32_t id, const std::string& number, char status = 'A') {
    EditPerson(id, [&](store::PctRecord& person) {
      CopyText(person.PCT_REGNUM, number.c_str());
      person.PCT_STAT = status;
    });
  }
  // Appends a row of bests whose own id equals the person's id, so that a test can read it back
  // with BstAccess under that id. Scores are in hundredths: 15000 in place 4 comes out as SB Pos 2
  // "150.00", and 8040 in place 3 as PB Pos 0 "80.40". The other scores stay zero. The blank row
  // has to exist before the write fills it.
  void Bests(int32_t id, int32_t seasonShort, int32_t personalTotal) {
    store::BstRecord bests{};
    bests.BST_ID = id;
    bests.PCT_ID = id;
    bests.PCT_WSRANK = 7;
    bests.PCT_WSPTS = 1234;
    bests.BST_nPBSCR[4] = seasonShort;
    bests.BST_nPBSCR[3] = personalTotal;
    ASSERT_EQ(store::BstTable->AppendBlank(), xbase::kOk);
    ASSERT_EQ(store::BstAccess(-1, store::ACCESS_WRITE, &bests), 0);
  }
  // Returns a copy of the row, so a person has to be read again after Register for the change to
  // reach a writer. It uses EXPECT because gtest's ASSERT macros cannot stand in a function that
  // returns a value; a failed read is reported and the test goes on.
  store::PctRecord Read(int32_t id) {
    store::PctRecord person{};
    EXPECT_EQ(store::PctAccess(id, store::ACCESS_READ, &person), 0);
    return person;
  }
};

// The athletes' numbers run 1, 3, 4: the woman who is left out leaves a gap at 2 instead of
// letting the couple move up. Persons 4, 10 and 11 show up as 104, 110 and 111, and the team
// itself as 101.
TEST_F(OdfCompetitorTables, TeamCompositionListsSkatingMembers) {
  // Team Canada: a man in the final only, a woman who skates nothing, the
  // pairs couple; its dance couple entered as singles adds nothing.
  Member(1, 0, 1);
  // One of the two flags is enough to be listed, as the man above shows; with both at zero the
  // member drops out.
  Member(2, 0, 0);
  Member(3, 1, 1);
  // This member is marked for qualification, so it is the type 'S' that keeps the dance couple
  // out, not missing flags.
  Member(4, 1, 0, 'S');
  for (int32_t id : {1, 4, 10, 11}) Register(id, std::to_string(100 + id));
  store::CteRecord entry{};
  ASSERT_EQ(store::CteAccess(1, store::ACCESS_READ, &entry), 0);
  store::CatRecord pairs{};
  ASSERT_EQ(store::CatAccess(3, store::ACCESS_READ, &pairs), 0);
  // The code last made, "FSKXTEAM--------------" "--------PR--", ends in the discipline.
  (void)MakeRscCode(nullptr, &pairs, nullptr, CODE_CATEGORY);

  xml::XmlDocument document;
  OdfCompetitorWriter writer(document, true);
  writer.SetDescriptionOption(false);
  // The medal values come from the pairs code made just above: its first 31 characters stay and
  // the last three are replaced, so "PR--" at the end becomes "PMEN" for the man and "PPAR" for
  // the partners.
  EXPECT_EQ(ElementTree(document, writer.AddTeamComposition(Read(1), entry)),
            "Competitor Code=\"101\" Organisation=\"\" Type=\"T\"\n"
            "  Composition\n"
            "    Athlete Code=\"104\" Order=\"1\"\n"
            "      ExtAthMedals\n"
            "        ExtAthMedal Value=\"FSKXTEAM----------------------PMEN\" Type=\"EAM\" "
            "Code=\"DISCIP\"\n"
            "    Athlete Code=\"110\" Order=\"3\"\n"
            "      ExtAthMedals\n"
            "        ExtAthMedal Value=\"FSKXTEAM----------------------PPAR\" Type=\"EAM\" "
            "Code=\"DISCIP\"\n"
            "    Athlete Code=\"111\" Order=\"4\"\n"
            "      ExtAthMedals\n"
            "        ExtAthMedal Value=\"FSKXTEAM----------------------PPAR\" Type=\"EAM\" "
            "Code=\"DISCIP\"\n");

  // Without wrapping, medals or a full code before it.
  (void)MakeEventCode(nullptr, &pairs, nullptr, CODE_CATEGORY);
  xml::XmlDocument bare;
  OdfCompetitorWriter plain(bare, false);
  plain.SetDescriptionOption(false);
  // With an event code made last, the value is just "---" and the discipline passed in does not
  // appear.
  EXPECT_EQ(ElementTree(bare, plain.CreateExtAthMedals("LDY")),
            "ExtAthMedals\n  ExtAthMedal Value=\"---\" Type=\"EAM\" Code=\"DISCIP\"\n");
  plain.SetMedalsOption(false);
  xml::XmlDocument bare2;
  OdfCompetitorWriter plain2(bare2, false);
  plain2.SetDescriptionOption(false);
  plain2.SetMedalsOption(false);
  // With wrapping, descriptions and medals all off, bare Athlete lines remain; their numbers keep
  // the gap at 2.
  EXPECT_EQ(ElementTree(bare2, plain2.AddTeamComposition(Read(1), entry)),
            "Composition\n"
            "  Athlete Code=\"104\" Order=\"1\"\n"
            "  Athlete Code=\"110\" Order=\"3\"\n"
            "  Athlete Code=\"111\" Order=\"4\"\n");
}

TEST_F(OdfCompetitorTables, RegisteredEventsWithBestsAndTeamMarks) {
  // Liam (4) skates only the men of the team event, with bests; Olivia (7)
  // is a substitute without bests; the couple 12 has bests.
  Member(1, 1, 1, 0, 0);
  // The last argument makes the women's member a substitute; it is what the SUBSTITUTE entry
  // further down rests on.
  Member(2, 1, 1, 0, 1);
  Register(4, "1004");
  Register(12, "1012");
  Bests(4, 15000, 0);
  Bests(12, 0, 8040);
  xml::XmlDocument document;
  OdfDisciplineWriter writer(document);
  // An active person gets the men's event twice, first as a plain registration and then with E_IRM
  // "NP". Both carry the standing and six score lines, in which a score of zero is written as "-"
  // and not as "0.00".
  EXPECT_EQ(ElementTree(document, writer.CreateDisciplineWithEvents(Read(4))),
            "Discipline Code=\"FSK-------------------------------\"\n"
            "  RegisteredEvent Event=\"FSKXTEAM----------------------MN--\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"RANK_WLD\" Value=\"7\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"RANK_PTS\" Value=\"1234\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"SB\" Pos=\"2\" Value=\"150.00\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"SB\" Pos=\"1\" Value=\"-\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"SB\" Pos=\"0\" Value=\"-\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"PB\" Pos=\"2\" Value=\"-\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"PB\" Pos=\"1\" Value=\"-\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"PB\" Pos=\"0\" Value=\"-\"\n"
            "  RegisteredEvent Event=\"FSKXTEAM----------------------MN--\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"RANK_WLD\" Value=\"7\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"RANK_PTS\" Value=\"1234\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"SB\" Pos=\"2\" Value=\"150.00\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"SB\" Pos=\"1\" Value=\"-\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"SB\" Pos=\"0\" Value=\"-\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"PB\" Pos=\"2\" Value=\"-\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"PB\" Pos=\"1\" Value=\"-\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"PB\" Pos=\"0\" Value=\"-\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"E_IRM\" Value=\"NP\"\n");

  // A substitute without bests; a withdrawn person ('D') keeps only the
  // not-participating registration.
  Register(7, "1007", 'D');
  xml::XmlDocument substitute;
  OdfDisciplineWriter second(substitute);
  EXPECT_EQ(ElementTree(substitute, second.CreateDisciplineWithEvents(Read(7))),
            "Discipline Code=\"FSK-------------------------------\"\n"
            "  RegisteredEvent Event=\"FSKXTEAM----------------------LD--\"\n"
            "    EventEntry Type=\"ENTRY\" Code=\"E_IRM\" Value=\"NP\"\n");
  // Only the status changes between the two trees, so the substitute registration that now appears
  // was held back by 'D'.
  Register(7, "1007", 'A');
  xml::XmlDocument active;
  OdfDisciplineWriter third(active);
  const std::string tree = ElementTree(active, third.CreateDisciplineWithEvents(Read(7)));
  EXPECT_NE(tree.find("Code=\"SUBSTITUTE\" Value=\"Y\"\n"), std::string::npos) << tree;

  // A partner of a pairs couple in a team: the couple's entry, its bests
  // (only with "only team" for pairs), its couple id.
  store::CatRecord pairs{};
  ASSERT_EQ(store::CatAccess(3, store::ACCESS_READ, &pairs), 0);
  store::BstRecord bests{};
  // Found under 12 because Bests uses the person's id for the row as well.
  ASSERT_EQ(store::BstAccess(12, store::ACCESS_READ, &bests), 0);
  xml::XmlDocument couple;
  OdfDisciplineWriter fourth(couple);
  // With the last flag false, the pairs entry has the world standing but no SB or PB lines,
  // although the bests hold 8040.
  EXPECT_EQ(
      ElementTree(couple, fourth.CreateRegisteredEvent(pairs, bests, Read(12), true, false, false)),
      "RegisteredEvent Event=\"FSKXTEAM----------------------PR--\"\n"
      "  EventEntry Type=\"ENTRY\" Code=\"RANK_WLD\" Value=\"7\"\n"
      "  EventEntry Type=\"ENTRY\" Code=\"RANK_PTS\" Value=\"1234\"\n"
      "  EventEntry Type=\"ENTRY\" Code=\"E_COUPLE_ID\" Value=\"1012\"\n");
  xml::XmlDocument couple2;
  OdfDisciplineWriter fifth(couple2);
  const std::string onlyTeam =
      ElementTree(couple2, fifth.CreateRegisteredEvent(pairs, bests, Read(12), true, false, true));
  EXPECT_NE(onlyTeam.find("Code=\"PB\" Pos=\"0\" Value=\"80.40\""), std::string::npos) << onlyTeam;
}

TEST_F(OdfCompetitorTables, DisciplineKeepsParticipantRowAndUniversityEntries) {
  store::ParTable->SelectTag("CAT_ID");
  // Tag and row are picked by hand so that the checks at the end can tell whether the writer put
  // both back after its own searches.
  ASSERT_EQ(store::ParTable->Go(5), xbase::kOk);
  const int tag = store::ParTable->SelectedTag();
  // The fields below are changed in this copy only and not stored, so the IFId and the university
  // entries must come from the record passed in.
  store::PctRecord person = Read(4);
  CopyText(person.PCT_FEDID, "CAN-77");
  CopyText(person.PCT_NAMUNI, "University of Ottawa");
  CopyText(person.PCT_LOCUNI, "Ottawa");
  CopyText(person.PCT_SHNUNI, "UO");
  for (const auto& [setting, entries] : {std::pair{"0", false}, {"1", true}}) {
    ASSERT_TRUE(os::IniWriteString(IniFilePath, "ODFMessages", "UniName", setting));
    xml::XmlDocument document;
    OdfDisciplineWriter writer(document);
    const std::string tree = ElementTree(document, writer.CreateDisciplineWithEvents(person));
    // A search backwards from position 0 can match only at the very start, so this checks the
    // first line, IFId included, under both settings.
    EXPECT_EQ(
        tree.rfind("Discipline Code=\"FSK-------------------------------\" IFId=\"CAN-77\"\n", 0),
        0u)
        << tree;
    // The three entries are sought as one text: with the setting at 1 they must follow one another
    // in this order.
    EXPECT_EQ(tree.find("  DisciplineEntry Type=\"ENTRY\" Code=\"E_UNIVERSITY_NAME\" "
                        "Value=\"University of Ottawa\"\n"
                        "  DisciplineEntry Type=\"ENTRY\" Code=\"E_UNIVERSITY_CITY\" "
                        "Value=\"Ottawa\"\n"
                        "  DisciplineEntry Type=\"ENTRY\" Code=\"E_UNIVERSITY_SHORTNAME\" "
                        "Value=\"UO\"\n") != std::string::npos,
              entries)
        << tree;
  }
  EXPECT_EQ(store::ParTable->SelectedTag(), tag);
  EXPECT_EQ(store::ParTable->RecNo(), 5);
  // Nobody's bests are all zero.
  const store::BstRecord none = FindPersonBests(4);
  EXPECT_EQ(none.BST_ID, 0);
  EXPECT_EQ(none.BST_nPBSCR[4], 0);
}

}  // namespace
}  // namespace skx::feeds
