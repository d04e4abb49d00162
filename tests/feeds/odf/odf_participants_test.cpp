// The list of participants on the scored scenarios: persons chosen by their
// status letters or forced by the message type, couples as their partners,
// a skater of two categories once, deleted competitors and university
// judges by the AddSkater setting, heights, and person texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "feeds/odf/odf_participants.h"
#include "odf_list_fixture.h"

namespace skx::feeds {
namespace {

class OdfParticipants : public OdfListTest {
 protected:
  std::string Participants(int forceChanged, int forceNew) {
    const OdfMessageHeader header = Header("DT_PARTIC_UPDATE");
    ODF2ListOfPartDiscipl builder(&header, forceChanged, forceNew);
    return Run(builder);
  }
  // "code indicator" of every participant in order.
  static std::vector<std::string> Written(const std::string& xml) {
    // A person whose indicator is empty still gets the separating space, hence the expected "26012
    // " for status 'X'.
    std::vector<std::string> written;
    for (size_t i = 0; i < Lines(xml, "Participant").size(); ++i)
      written.push_back(Attribute(xml, "Participant", "Code", i) + " " +
                        Attribute(xml, "Participant", "ModificationIndicator", i));
    return written;
  }
  // Used after Level without loading again, so the builder has to take the persons' status from
  // the stored rows.
  void Status(int32_t person, char status) {
    EditPerson(person, [&](store::PctRecord& row) { row.PCT_STAT = status; });
  }
};

TEST_F(OdfParticipants, StatusLettersChooseThePersonsUnlessTheMessageTypeForcesThem) {
  Open("scored-singles");
  Level(1, 3, 'E');
  // Everyone is active: nobody to send.
  const std::string plain = Participants(0, 0);
  EXPECT_TRUE(Lines(plain, "Participant").empty()) << Tree(plain);

  // The letters lead to different indicators: 'N' stays N, 'C' becomes U, 'D' stays D and 'X'
  // gives an empty one. Person 13 with 'I' is left out like the active ones. Person 17 is an
  // official, which shows that the letters work for officials too.
  Status(9, 'N');
  Status(10, 'C');
  Status(11, 'D');
  Status(12, 'X');
  Status(13, 'I');
  Status(17, 'C');
  EXPECT_EQ(Written(Participants(0, 0)),
            (std::vector<std::string>{"26009 N", "26010 U", "26011 D", "26012 ", "26017 U"}));

  // Forced: the eight competitors, then the thirteen officials, active ones included.
  struct Case {
    // When both flags are set, new wins over changed and the indicator is N.
    int forceChanged, forceNew;
    const char* indicator;
  } cases[] = {{0, 1, "N"}, {1, 0, "U"}, {1, 1, "N"}};
  for (const Case& c : cases) {
    const std::string xml = Participants(c.forceChanged, c.forceNew);
    const std::vector<std::string> written = Written(xml);
    // Eight competitors and thirteen officials make 21, so index 8 is the first official. The
    // letters set above are still stored, which means that forcing also brings in person 13 and
    // overrides the D and the empty indicator.
    ASSERT_EQ(written.size(), 21u) << Tree(xml);
    for (const std::string& line : written)
      EXPECT_EQ(line.substr(line.rfind(' ') + 1), c.indicator) << line;
    EXPECT_EQ(written[0].substr(0, 5), "26009");
    EXPECT_EQ(written[8].substr(0, 5), "26017");
  }
}

TEST_F(OdfParticipants, CompetitorsCarryHeightAndRegisteredEventsOfficialsNeither) {
  Open("scored-singles");
  // The control character in the given name comes out as a space, while the markup and the
  // ampersand in the family name are kept. The print and TV names still read Lukas Gruber, since
  // these edits do not reach them. A hex escape takes in all hex digits that follow, so \x01 is
  // ended here by the k.
  EditPerson(9, [](store::PctRecord& row) {
    CopyText(row.PCT_HEIGHM, "1.65");
    CopyText(row.PCT_GNAME, "Lu\x01kas");
    CopyText(row.PCT_FNAME, "Gr<u>ber & Co");
    row.PCT_ACCSTA = 'B';
    row.PCT_CURFLG = 1;
  });
  // The same skater entered in a second category.
  store::ParRecord second{};
  second.PAR_ID = 9;
  second.PCT_ID = 9;
  second.CAT_ID = 2;
  second.PAR_STAT = 'A';
  AppendEntry(second);
  Level(1, 3, 'E');
  const std::string xml = Participants(0, 1);
  const std::vector<std::string> participants = Lines(xml, "Participant");
  ASSERT_EQ(participants.size(), 21u) << Tree(xml);
  EXPECT_EQ(
      participants[0],
      R"(Participant Code="26009" Parent="26009" Status="ABTOAC" GivenName="Lu kas" FamilyName="Gr<u>ber & Co" PrintName="Lukas GRUBER" PrintInitialName="L. GRUBER" TVName="Lukas Gruber" TVInitialName="Lukas Gruber" Gender="M" Organisation="" BirthDate="2001-03-15" Height="165" PlaceofBirth="" CountryofBirth="" PlaceofResidence="" CountryofResidence="" Nationality="AUT" MainFunctionId="" Current="true" ModificationIndicator="N")");
  // A competitor without a height has an empty attribute; an official, at index 8, has no such
  // attribute at all.
  EXPECT_EQ(Attribute(xml, "Participant", "Height", 1), "");
  EXPECT_EQ(Attribute(xml, "Participant", "Status", 1), "ACTIVE");
  EXPECT_EQ(Attribute(xml, "Participant", "Current", 1), "false");
  // Officials have no height and no registered events.
  EXPECT_EQ(Attribute(xml, "Participant", "Height", 8), "<none>");
  EXPECT_EQ(Attribute(xml, "Participant", "Gender", 8), "W");
  // Written once, registered for both categories.
  const std::string tree = Tree(xml);
  // Cuts out the part of the tree from this skater to the next participant, so that only his own
  // registered events are counted.
  const size_t first = tree.find("Participant Code=\"26009\"");
  const size_t next = tree.find("Participant Code=", first + 1);
  const std::string person = tree.substr(first, next - first);
  EXPECT_EQ(person.find("Participant Code=\"26009\"", 1), std::string::npos);
  size_t events = 0;
  for (size_t at = person.find("RegisteredEvent"); at != std::string::npos;
       at = person.find("RegisteredEvent", at + 1))
    ++events;
  EXPECT_EQ(events, 2u) << person;
  // Seven competitors with one event each and one with two make nine; the officials add none.
  EXPECT_EQ(Lines(xml, "RegisteredEvent").size(), 9u);
}

// Two decimals after a point are needed, so "1.7" and "1,65" give nothing. Further digits are cut
// off, not rounded: "2.015" gives 201. Heights of "1.00" and below also give an empty text.
TEST_F(OdfParticipants, HeightInCentimetresFromMetres) {
  struct Case {
    const char* metres;
    const char* height;
  } cases[] = {{"1.65", "165"}, {"1.7", ""}, {"1.70", "170"}, {"165", ""},     {"1.00", ""},
               {"0.95", ""},    {"", ""},    {"1,65", ""},    {"2.015", "201"}};
  for (const Case& c : cases) EXPECT_EQ(HeightText(c.metres), c.height) << c.metres;
}

TEST_F(OdfParticipants, CouplesAreWrittenAsTheirPartners) {
  Open("scored-team");
  Level(3, 6, 'E');
  const std::string xml = Participants(0, 1);
  std::vector<std::string> names;
  for (size_t i = 0; i < Lines(xml, "Participant").size(); ++i)
    names.push_back(Attribute(xml, "Participant", "FamilyName", i));
  // Singles, then the pairs and dance partners; the couples never.
  const std::vector<std::string> competitors(names.begin(), names.begin() + 18);
  // Six singles skaters fill indexes 0 to 5, so 6 and 7 are the two partners of the first couple.
  EXPECT_EQ(competitors[6], "Gagnon");
  EXPECT_EQ(competitors[7], "Cote");
  // A slash in a family name would mean that a couple's own row had been written.
  for (const std::string& name : names) EXPECT_EQ(name.find('/'), std::string::npos) << name;
  // 18 competitors, with the partners counted one by one, and 12 officials.
  EXPECT_EQ(names.size(), 18u + 12u) << Tree(xml);
}

TEST_F(OdfParticipants, AddSkaterChoosesDeletedCompetitorsAndUniversityJudges) {
  Open("scored-singles");
  // Neither of the two new persons has an entry in a category. Everyone else in the scenario is
  // active, so without forcing only these two can appear.
  store::PctRecord deleted{};
  deleted.PCT_ID = 40;
  CopyText(deleted.PCT_TYPE, "PER");
  CopyText(deleted.PCT_AFUNCT, "CMP");
  CopyText(deleted.PCT_REGNUM, "26040");
  deleted.PCT_STAT = 'D';
  AppendPerson(deleted);
  store::PctRecord judge{};
  judge.PCT_ID = 41;
  CopyText(judge.PCT_TYPE, "PER");
  CopyText(judge.PCT_AFUNCT, "JDG");
  CopyText(judge.PCT_REGNUM, "26041");
  // The university name is what sets this judge apart. Setting 1 lists both persons, 2 only the
  // deleted competitor, and 0 neither.
  CopyText(judge.PCT_NAMUNI, "University of Graz");
  judge.PCT_STAT = 'N';
  AppendPerson(judge);
  Level(1, 3, 'E');
  struct Case {
    const char* addSkater;
    std::vector<std::string> written;
  } cases[] = {
      {"1", {"26040 D", "26041 N"}},
      {"2", {"26040 D"}},
      {"0", {}},
  };
  for (const Case& c : cases) {
    // Only the INI key changes between the builds. The level is not loaded again, so the setting
    // has to take effect with the next message.
    Ini("ODFMessages", "AddSkater", c.addSkater);
    EXPECT_EQ(Written(Participants(0, 0)), c.written) << c.addSkater;
  }
}

}  // namespace
}  // namespace skx::feeds
