// The list of teams on the team scenario: the team entries of the team
// competition with their compositions, couples outside it with one team for
// all their entries, bests by discipline, substitutes, numbers from codes
// and the forced status.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "feeds/odf/odf_teams.h"
#include "odf_list_fixture.h"

namespace skx::feeds {
namespace {

// Checks the list-of-teams message by editing rows of an opened scenario, building the XML through
// Teams and comparing its elements as text. Rows are changed before Teams is called, because the
// message reflects the store at that moment. Two kinds of team come out: the entries of the team
// competition and, once pairs and dance are unlinked from it, the couples themselves. The two
// flags passed to Teams decide whether unchanged teams are listed too.
class OdfTeams : public OdfListTest {
 protected:
  void SetUp() override {
    Open("scored-team");
    // Persons 1 to 27 get the codes R1 to R27, so an expected Code="R12" points straight at person
    // 12. The codes have to differ, because a team whose code was already written is dropped from
    // the list.
    for (int32_t id = 1; id <= 27; ++id)
      EditRow<store::PctRecord>(id, store::PctAccess, [&](store::PctRecord& row) {
        std::snprintf(row.PCT_REGNUM, sizeof row.PCT_REGNUM, "R%d", id);
      });
  }
  // Flags 1, 0 mark the listed teams N and 0, 1 marks them U, while 0, 0 leaves the choice to each
  // person's status. The builder takes the header's address, so the header must stay alive until
  // Run returns.
  std::string Teams(int forceNew, int forceChanged) {
    const OdfMessageHeader header = Header("DT_PARTIC_TEAMS_UPDATE");
    ODF2ListOfTeams builder(&header, forceNew, forceChanged);
    return Run(builder);
  }
  // Pairs and ice dance taken out of the team competition.
  void CouplesOutsideTheTeamCompetition() {
    // TEC_ID is the link to the team competition, and 0 unlinks the category. While the link
    // stands, the couples get no Team element of their own.
    for (int32_t category : {3, 4})
      EditCategory(category, [](store::CatRecord& row) { row.TEC_ID = 0; });
  }
};

TEST_F(OdfTeams, TeamEntriesOfTheTeamCompetitionWithTheirCompositions) {
  EditRow<store::PctRecord>(1, store::PctAccess, [](store::PctRecord& row) {
    // The last two characters of this eleven-character code become Number="02", and the flag below
    // becomes Current="true". Teams R2 and R3 keep short codes and a clear flag, so they show "1"
    // and "false".
    CopyText(row.PCT_REGNUM, "FSKXCAN0102");
    CopyText(row.PCT_ORGID, "CAN");
    row.PCT_CURFLG = 1;
  });
  // Canada's men's skater and pairs couple; a member in neither round is left out.
  for (int32_t member : {1, 3})
    EditRow<store::TemRecord>(member, store::TemAccess,
                              [](store::TemRecord& row) { row.TEM_QUALI = 1; });
  Level(1, 1, 'E');
  const std::string xml = Teams(1, 0);
  // The couples are all in the team competition: only the three teams.
  EXPECT_EQ(
      Lines(xml, "Team"),
      (std::vector<std::string>{
          R"(Team Code="FSKXCAN0102" Organisation="CAN" Number="02" Name="Team Canada" Gender="X" ModificationIndicator="N" Current="true")",
          R"(Team Code="R2" Organisation="" Number="1" Name="Team Italy" Gender="X" ModificationIndicator="N" Current="false")",
          R"(Team Code="R3" Organisation="" Number="1" Name="Team Japan" Gender="X" ModificationIndicator="N" Current="false")"}))
      << Tree(xml);
  // The order jumps from 1 to 3: the numbers are not closed up over the member left out. The
  // couple counts as two athletes, 3 and 4.
  EXPECT_EQ(Lines(xml, "Athlete"), (std::vector<std::string>{R"(Athlete Code="R4" Order="1")",
                                                             R"(Athlete Code="R10" Order="3")",
                                                             R"(Athlete Code="R11" Order="4")"}));
  EXPECT_TRUE(Lines(xml, "ExtAthMedals").empty());
  EXPECT_TRUE(Lines(xml, "Description").empty());
  EXPECT_EQ(Lines(xml, "RegisteredEvent")[0],
            R"(RegisteredEvent Event="FSK-------------------------------")");
  // Not forced, every team is active.
  EXPECT_TRUE(Lines(Teams(0, 0), "Team").empty());
  // The rows are the same as for the empty list above, so the second flag alone brings the teams
  // in.
  EXPECT_EQ(Attribute(Teams(0, 1), "Team", "ModificationIndicator"), "U");
}

TEST_F(OdfTeams, CouplesOutsideTheTeamCompetitionOneTeamForAllTheirEntries) {
  CouplesOutsideTheTeamCompetition();
  // The Canadian pairs couple also dances.
  store::ParRecord dance{};
  // The world rank belongs to this entry, so 7 must appear under the dance event only, while the
  // pairs entry of the same person 12 keeps its own 0.
  dance.PAR_ID = 13;
  dance.PCT_ID = 12;
  dance.CAT_ID = 4;
  dance.PAR_STAT = 'A';
  dance.PAR_WRANK = 7;
  dance.PAR_WSPTS = 1200;
  AppendEntry(dance);
  store::BstRecord bests{};
  bests.BST_ID = 12;
  bests.PCT_ID = 12;
  // Scores are stored in hundredths: 7012 is written as "70.12" and 13000 as "130.00". Slots left
  // at zero come out as "-".
  bests.BST_nPBSCR[0] = 7012;   // personal best short
  bests.BST_nPBSCR[3] = 20050;  // personal best total
  bests.BST_nPBSCR[5] = 13000;  // season's best free
  AppendRow(store::BstTable, store::BstAccess, bests);
  // The substitute flag sits on the team member row, yet it has to show up in the entries of the
  // couple's own event.
  EditRow<store::TemRecord>(3, store::TemAccess, [](store::TemRecord& row) { row.TEM_SUB = 1; });
  // With neither flag forced, only couples with a marked status are listed. Persons 12 and 15 are
  // marked, so two of the six couples remain.
  EditPerson(12, [](store::PctRecord& row) { row.PCT_STAT = 'C'; });
  EditPerson(15, [](store::PctRecord& row) {
    row.PCT_STAT = 'N';
    CopyText(row.PCT_FEDID, "ITA-15");
  });
  Level(3, 6, 'E');
  const std::string xml = Teams(0, 0);
  const std::vector<std::string> teams = Lines(xml, "Team");
  ASSERT_EQ(teams.size(), 2u) << Tree(xml);
  EXPECT_EQ(
      teams[0],
      R"(Team Code="R12" Organisation="" Number="1" Name="Emma GAGNON / Noah COTE" Gender="X" ModificationIndicator="U" Current="false")");
  EXPECT_EQ(Attribute(xml, "Team", "Code", 1), "R15");
  // IFId is written for R15, whose federation number was filled in, and is absent for R12.
  EXPECT_EQ(Lines(xml, "Discipline"),
            (std::vector<std::string>{
                R"(Discipline Code="FSK-------------------------------")",
                R"(Discipline Code="FSK-------------------------------" IFId="ITA-15")"}));
  // The couple's pairs and dance entries, with its bests by discipline.
  const std::vector<std::string> events = Lines(xml, "RegisteredEvent");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0], R"(RegisteredEvent Event="FSK-PAIRS-------------------------")");
  EXPECT_EQ(events[1], R"(RegisteredEvent Event="FSK-ICEDANCE----------------------")");
  const std::vector<std::string> entries = Lines(xml, "EventEntry");
  // Each of the first couple's two events has eight lines, two ranks plus three season's and three
  // personal bests, and a ninth for the substitute. Dance therefore starts at index 9.
  ASSERT_EQ(entries.size(), 2u * (8u + 1u)) << Tree(xml);
  const std::vector<std::string> pairs(entries.begin(), entries.begin() + 9);
  EXPECT_EQ(pairs,
            (std::vector<std::string>{R"(EventEntry Type="ENTRY" Code="RANK_WLD" Value="0")",
                                      R"(EventEntry Type="ENTRY" Code="RANK_PTS" Value="0")",
                                      R"(EventEntry Type="ENTRY" Code="SB" Pos="2" Value="-")",
                                      R"(EventEntry Type="ENTRY" Code="SB" Pos="1" Value="130.00")",
                                      R"(EventEntry Type="ENTRY" Code="SB" Pos="0" Value="-")",
                                      R"(EventEntry Type="ENTRY" Code="PB" Pos="2" Value="70.12")",
                                      R"(EventEntry Type="ENTRY" Code="PB" Pos="1" Value="-")",
                                      R"(EventEntry Type="ENTRY" Code="PB" Pos="0" Value="200.50")",
                                      R"(EventEntry Type="ENTRY" Code="SUBSTITUTE" Value="Y")"}));
  EXPECT_EQ(entries[9], R"(EventEntry Type="ENTRY" Code="RANK_WLD" Value="7")");
  // The same season's best that stands at Pos 1 for pairs stands at Pos 2 for dance, so the
  // position of a segment depends on the discipline.
  EXPECT_EQ(entries[11], R"(EventEntry Type="ENTRY" Code="SB" Pos="2" Value="130.00")");
  // Composition of the two partners without descriptions.
  EXPECT_EQ(Attribute(xml, "Athlete", "Code", 0), "R10");
  EXPECT_EQ(Attribute(xml, "Athlete", "Order", 1), "2");
}

TEST_F(OdfTeams, ATeamWithTheCodeOfAWrittenCoupleIsLeftOut) {
  CouplesOutsideTheTeamCompetition();
  // Team Canada now shares its code with the couple of person 12.
  EditPerson(1, [](store::PctRecord& row) { CopyText(row.PCT_REGNUM, "R12"); });
  Level(1, 1, 'E');
  const std::string xml = Teams(1, 0);
  std::vector<std::string> codes;
  for (size_t i = 0; i < Lines(xml, "Team").size(); ++i)
    codes.push_back(Attribute(xml, "Team", "Code", i));
  // Couples are written before the teams, so the couple keeps R12 and the team is the one skipped.
  EXPECT_EQ(codes,
            (std::vector<std::string>{"R12", "R15", "R18", "R21", "R24", "R27", "R2", "R3"}));
}

// Only a code of exactly eleven characters yields its last two as the number. Ten or twelve
// characters, or none, fall back to "1".
TEST(OdfTeamsNumber, NumberFromTheCode) {
  struct Case {
    const char* code;
    const char* number;
  } cases[] = {{"FSKXCAN0102", "02"},
               {"FSKXCAN0111", "11"},
               {"FSKXCAN010", "1"},
               {"FSKXCAN01023", "1"},
               {"", "1"}};
  for (const Case& c : cases) EXPECT_EQ(TeamNumberFromCode(c.code), c.number) << c.code;
}

}  // namespace
}  // namespace skx::feeds
