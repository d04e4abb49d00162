// The competitor and results messages, and the unit messages that need no
// schedule, built from a competition block filled by hand.
#include <gtest/gtest.h>

#include <string>

#include "cis_fixture.h"
#include "core/block/competition_block.h"
#include "core/util/text_copy.h"
#include "olympic/cis_writer.h"

namespace skx::olympic {
namespace {

// Adds couples to the three loaded entries. Tests on singles use the class too and leave the
// partner records alone.
class CisCompetitor : public CisFileTest {
 protected:
  // Entry rows 0-2 as couples with partners 1000 + 2 * row and the next.
  void Couples(char categoryType) {
    // The type is part of the unit code: 'P' turns FSM010201 into FSM020201, while the gender
    // letter stays M because CAT_GENDER is not touched.
    block::LoadedCategory->CAT_TYPE = categoryType;
    for (int row = 0; row < 3; ++row) {
      // Rows 0, 1 and 2 get the pairs 1000/1001, 1002/1003 and 1004/1005, so an ID in the expected
      // text tells both the row and the partner.
      Partner(block::EntryPartners1[row], 1000 + 2 * row, 'M');
      Partner(block::EntryPartners2[row], 1001 + 2 * row, 'F');
      CopyText(block::EntryPersons[row].PCT_TLNAME, "Couple");
      CopyText(block::EntryPersons[row].PCT_NAT, "NOR");
    }
  }
  static void Partner(store::PctRecord& person, int id, char gender) {
    person.PCT_ID = id;
    CopyText(person.PCT_REGNUM, std::to_string(id).c_str());
    CopyText(person.PCT_TLNAME, ("Skater " + std::to_string(id)).c_str());
    CopyText(person.PCT_TSNAME, "S.");
    CopyText(person.PCT_NAT, "NOR");
    CopyText(person.PCT_BDAY, "20000101");
    // Stored as M or F; the athlete message writes F as W.
    person.PCT_GENDER = gender;
  }
};

using CisResults = CisCompetitor;

TEST_F(CisCompetitor, AthletesOfCouplesFirstPartnerFirst) {
  Couples('P');
  block::EntryPartners2[1].PCT_ID = 0;  // no person record for this partner
  // With no registration number of its own the couple in row 2 drops out of both lists, partners
  // included, though the partner records are complete.
  CopyText(block::EntryPersons[2].PCT_REGNUM, "");
  EXPECT_EQ(Distributed("GBATH"),
            "FS_Unit ID=\"FSM020201\"\n"
            "  Athlete_List\n"
            "    Athlete ID=\"1000\" TV_Name=\"Skater 1000\" Initial_Name=\"S.\" NOC=\"NOR\" "
            "Gender=\"M\" DOB=\"20000101\"\n"
            "    Athlete ID=\"1001\" TV_Name=\"Skater 1001\" Initial_Name=\"S.\" NOC=\"NOR\" "
            "Gender=\"W\" DOB=\"20000101\"\n"
            "    Athlete ID=\"1002\" TV_Name=\"Skater 1002\" Initial_Name=\"S.\" NOC=\"NOR\" "
            "Gender=\"M\" DOB=\"20000101\"\n");
  // The team list goes by the couple's own record, so couple 102 stays although its second partner
  // was cleared above.
  EXPECT_EQ(Distributed("GBTEA"),
            "FS_Unit ID=\"FSM020201\"\n"
            "  Team_List\n"
            "    Team ID=\"101\" NOC=\"NOR\" Name=\"Couple\"\n"
            "    Team ID=\"102\" NOC=\"NOR\" Name=\"Couple\"\n");
}

TEST_F(CisCompetitor, TeamMembersAlwaysTwoAthletes) {
  Couples('P');
  // An emptied second partner still gets its line, with an empty ID and Index 2. The athlete list
  // differs: there a partner with ID 0 is left out.
  block::EntryPartners2[0] = store::PctRecord{};
  block::Live->EntryCount = 1;
  EXPECT_EQ(Distributed("FSTME"),
            "FS_Unit ID=\"FSM020201\"\n"
            "  FS_Team_Members\n"
            "    FS_Team ID=\"101\" Name=\"Couple\"\n"
            "      FS_Members\n"
            "        FS_Athlete ID=\"1000\" Index=\"1\"\n"
            "        FS_Athlete ID=\"\" Index=\"2\"\n");
}

TEST_F(CisCompetitor, OfficialsTechnicalPanelRefereeThenJudges) {
  // Seats 14 and 20 hold officials too, so their absence below shows that the message skips these
  // seats and not just empty records.
  const int seats[] = {0, 13, 14, 15, 16, 19, 20};
  for (const int seat : seats) {
    block::Officials[seat].PCT_ID = 500 + seat;
    CopyText(block::Officials[seat].PCT_REGNUM, ("R" + std::to_string(seat)).c_str());
  }
  const std::string tree = Distributed("FSOFC");
  // Seat order 16, 19, 15, 0, 13; seats 14 and 20 are not listed.
  EXPECT_NE(tree.find("FS_Official ID=\"R16\" Index=\"1\" Function=\"Technical Controller\""),
            std::string::npos)
      << tree;
  const size_t at16 = tree.find("R16"), at19 = tree.find("R19"), at15 = tree.find("R15");
  const size_t at0 = tree.find("R0\""), at13 = tree.find("R13");
  // A number that is not found gives npos, the largest size_t, which breaks the chain except in
  // last place; R13 has its own check below.
  EXPECT_TRUE(at16 < at19 && at19 < at15 && at15 < at0 && at0 < at13) << tree;
  // Index follows from the seat, not from the place in the list: seats 19 and 15 both give 4, and
  // seat 13 gives 18 although it is listed fifth.
  EXPECT_NE(tree.find("ID=\"R19\" Index=\"4\""), std::string::npos);
  EXPECT_NE(tree.find("ID=\"R15\" Index=\"4\""), std::string::npos);
  EXPECT_NE(tree.find("ID=\"R0\" Index=\"5\" Function=\"\""), std::string::npos);
  EXPECT_NE(tree.find("ID=\"R13\" Index=\"18\""), std::string::npos);
  EXPECT_EQ(tree.find("R14"), std::string::npos);
  EXPECT_EQ(tree.find("R20"), std::string::npos);
}

TEST_F(CisCompetitor, ElementsPlannedExecutedAndBoth) {
  // Start order 2, 0, 1; entry 1 withdrew; entry 2 is still to skate.
  block::StartOrder[0].row = 2;
  block::StartOrder[1].row = 0;
  block::StartOrder[2].row = 1;
  // The withdrawal is held in the entry record. The performance still says 'O' from SetUp, so its
  // status alone would not keep this entry out.
  block::Entries[1].PAR_STAT = 'R';
  block::Performances[2].PRF_STAT = 'L';
  store::PrfRecord& scored = block::Performances[0];
  // Eleven elements are filled, in slots 1 to 4 and 6 to 12. Values are in hundredths: base value
  // 420 and panel result -105 give 315.
  for (int i = 0; i < 12; ++i) {
    if (i == 4) continue;  // a gap at slot 5
    CopyText(scored.PRF_XNAEnn[i], "3T");
    CopyText(scored.PRF_PNAEnn[i], "3T");
    scored.PRF_XBVEnn[i] = 420;
    scored.PRF_EnnPNL[i] = -105;
    scored.PRF_EnnRES[i] = 315;
  }
  // The sum matches the elements: 11 x 315 = 3465, printed as 34.65. The base values add up in the
  // message to 11 x 4.20 = 46.20.
  scored.PRF_M1RES = 3465;
  // Gives the withdrawn entry a planned element, so its absence below cannot be due to an empty
  // plan.
  CopyText(block::Performances[1].PRF_PNAEnn[0], "2A");

  const std::string planned = Distributed("FSTEP");
  // The comparison stops before athlete 101. It shows 103 first, as the start order 2, 0, 1 asks,
  // and without element lines because no plan was filled in for it.
  EXPECT_EQ(planned.substr(0, planned.find("      FS_Athlete ID=\"101\"\n")),
            "FS_Unit ID=\"FSM010201\"\n"
            "  FS_Technical_Elements_Planned ID=\"SP\"\n"
            "    FS_Competitors\n"
            "      FS_Athlete ID=\"103\"\n")
      << planned;
  EXPECT_EQ(planned.find("ID=\"102\""), std::string::npos) << "a withdrawn entry";

  const std::string executed = Distributed("FSTEE");
  EXPECT_NE(executed.find("FS_Athlete ID=\"101\" Base_Value=\"46.20\" Score=\"34.65\""),
            std::string::npos)
      << executed;
  // The gap is skipped without renumbering: Number runs from 1 to 4 and goes on at 6.
  EXPECT_NE(executed.find("Number=\"4\""), std::string::npos);
  EXPECT_EQ(executed.find("Number=\"5\""), std::string::npos);
  EXPECT_NE(executed.find("Number=\"12\""), std::string::npos);
  EXPECT_NE(executed.find("Base_Value=\"4.20\" GOE=\"-1.05\" Score=\"3.15\""), std::string::npos);

  // Both: the entry to skate its plan, the scored one its execution.
  const std::string both = Distributed("FSTEL");
  const size_t toSkate = both.find("FS_Athlete ID=\"103\"\n");
  const size_t done = both.find("FS_Athlete ID=\"101\" Base_Value=\"46.20\"");
  EXPECT_TRUE(toSkate != std::string::npos && done != std::string::npos && toSkate < done) << both;
  EXPECT_EQ(both.find("ID=\"102\""), std::string::npos);
}

TEST_F(CisCompetitor, DeductionsOfScoredEntriesWithDanceMerge) {
  // The arrays count from 0, so index 4 is deduction 5 and index 5 is deduction 6, the two that
  // ice dance merges.
  CopyText(block::CurrentSegment->SCP_DEDUnn[0], "Time violation");
  CopyText(block::CurrentSegment->SCP_DEDUnn[4], "Illegal element");
  CopyText(block::CurrentSegment->SCP_DEDUnn[5], "Costume failure");
  block::Performances[0].DeductionTotal = 200;
  block::Performances[0].PRF_DEDnn[0] = 100;
  block::Performances[0].PRF_DEDnn[5] = 100;
  block::Performances[2].DeductionTotal = 0;  // scored without deductions
  block::Performances[2].PRF_STAT = 'L';
  block::Performances[2].DeductionTotal = 100;  // not scored
  const char* const expected[] = {
      // singles: deduction 6 stands on its own
      "FS_Unit ID=\"FSM010201\"\n"
      "  FS_Deductions ID=\"SP\"\n"
      "    FS_Competitors\n"
      "      FS_Athlete ID=\"101\" Deductions=\"2.00\"\n"
      "        FS_Deduction ID=\"Time violation\" Deduction=\"1.00\"\n"
      "        FS_Deduction ID=\"Costume failure\" Deduction=\"1.00\"\n",
      // ice dance: 5 and 6 as one under the name of 5
      "FS_Unit ID=\"FSX030201\"\n"
      "  FS_Deductions ID=\"SP\"\n"
      "    FS_Competitors\n"
      "      FS_Team ID=\"101\" Deductions=\"2.00\"\n"
      "        FS_Deduction ID=\"Time violation\" Deduction=\"1.00\"\n"
      "        FS_Deduction ID=\"Illegal element\" Deduction=\"1.00\"\n"};
  EXPECT_EQ(Distributed("FSDED"), expected[0]);
  // The same 100 in deduction 6 now goes out under the name of deduction 5, and the competitor
  // becomes an FS_Team. Type and gender together change the unit code to FSX030201.
  block::LoadedCategory->CAT_TYPE = 'D';
  block::LoadedCategory->CAT_GENDER = 'X';
  EXPECT_EQ(Distributed("FSDED"), expected[1]);
}

TEST_F(CisResults, FirstSegmentHasNoPreviousOrTotal) {
  // 'X' is written as Qualified="Q"; an entry without it gets no such attribute.
  block::Performances[0].PRF_QUALIF = 'X';
  block::Performances[0].PRF_STGNUM = 2;
  // An entry still to skate is listed after the scored ones with its start data, but without Rank,
  // Score or Status.
  block::Performances[2].PRF_STAT = 'L';
  EXPECT_EQ(
      Distributed("FSRES"),
      "FS_Unit ID=\"FSM010201\"\n"
      "  FS_Results\n"
      "    FS_Competitors\n"
      "      FS_Athlete ID=\"101\" Warm_Up=\"2\" Start_Time=\"\" Start_No=\"1\" Index=\"1\" "
      "Rank=\"1\" Score=\"80.00\" Status=\"\" Qualified=\"Q\"\n"
      "      FS_Athlete ID=\"102\" Warm_Up=\"0\" Start_Time=\"\" Start_No=\"2\" Index=\"2\" "
      "Rank=\"2\" Score=\"70.00\" Status=\"\"\n"
      "      FS_Athlete ID=\"103\" Warm_Up=\"0\" Start_Time=\"\" Start_No=\"3\" Index=\"3\"\n");
}

TEST_F(CisResults, SecondSegmentStandingsAndEntriesOutOfTheCompetition) {
  // In the second segment the earlier standing is read from slot 0 of the entry's per-segment
  // arrays, and the Prev_ and Total_ attributes appear.
  block::CurrentSegment->SCP_NWCAT = 2;
  const struct {
    char status;
    int16_t previousPlace;
    int16_t previousPoints;
    int16_t total;
  } rows[] = {{'A', 1, 5000, 1}, {'D', 2, 4000, 2}, {'R', 3, 3000, 0}};
  for (int row = 0; row < 3; ++row) {
    store::ParRecord& entry = block::Entries[row];
    entry.PAR_STAT = rows[row].status;
    entry.PAR_IPLACn[0] = rows[row].previousPlace;
    entry.PAR_IINDXn[0] = static_cast<int16_t>(row + 1);
    entry.PAR_POINTn[0] = rows[row].previousPoints;
    entry.PAR_TPLACE = rows[row].total;
    // Gives 5000 + 8000 = 13000 (130.00), 4000 + 7000 = 11000 and 3000 + 6000 = 9000. The last two
    // totals stay blank in the message because these entries are out of the competition.
    entry.PAR_TPOINT = rows[row].previousPoints + 8000 - 1000 * row;
    entry.PAR_INDEX = static_cast<int16_t>(row + 1);
  }
  // Entry 103 gets Prev_Status="WD" next to its old rank and score; the disqualified 102 has those
  // two blank and no Prev_Status.
  block::Entries[2].PAR_STATn[0] = 'I';
  // Fill the other slots' previous places so that only real ties count.
  for (int slot = 3; slot < block::MAX_ENTRIES; ++slot) block::Entries[slot].PAR_IPLACn[0] = 99;
  // Entry 103 thus comes out twice: as Index 3 with its withdrawal, and as Index 4 from the start
  // order, there without Rank or Total_ attributes.
  block::Performances[2].PRF_STAT = 'L';  // withdrawn but still in the start order
  EXPECT_EQ(Distributed("FSRES"),
            "FS_Unit ID=\"FSM010201\"\n"
            "  FS_Results\n"
            "    FS_Competitors\n"
            "      FS_Athlete ID=\"101\" Warm_Up=\"0\" Start_Time=\"\" Start_No=\"1\" Index=\"1\" "
            "Rank=\"1\" Score=\"80.00\" Status=\"\" Prev_Index=\"1\" Prev_Rank=\"1\" "
            "Prev_Score=\"50.00\" Total_Index=\"1\" Total_Rank=\"1\" Total_Score=\"130.00\"\n"
            "      FS_Athlete ID=\"102\" Warm_Up=\"0\" Start_Time=\"\" Start_No=\"2\" Index=\"2\" "
            "Rank=\"2\" Score=\"70.00\" Status=\"\" Prev_Index=\"2\" Prev_Rank=\"\" "
            "Prev_Score=\"\" Total_Index=\"2\" Total_Rank=\"\" Total_Score=\"\" "
            "Total_Status=\"DSQ\"\n"
            "      FS_Athlete ID=\"103\" Warm_Up=\"0\" Start_Time=\"\" Start_No=\"3\" Index=\"3\" "
            "Rank=\"\" Score=\"\" Status=\"WD\" Prev_Index=\"3\" Prev_Rank=\"3\" "
            "Prev_Score=\"30.00\" Prev_Status=\"WD\" Total_Index=\"3\" Total_Rank=\"\" "
            "Total_Score=\"\" Total_Status=\"WD\"\n"
            "      FS_Athlete ID=\"103\" Warm_Up=\"0\" Start_Time=\"\" Start_No=\"3\" Index=\"4\" "
            "Prev_Index=\"3\" Prev_Rank=\"3\" Prev_Score=\"30.00\" Prev_Status=\"WD\"\n");
}

TEST_F(CisResults, SegmentDetailsOfScoredInvalidAndWaitingEntries) {
  // The component's short name selects the attribute: SS gives SKI and PE gives PER. CO is named
  // but gets no mark, so no attribute is written for it.
  CopyText(block::CurrentSegment->SCP_CRSHnn[0], "SS");
  CopyText(block::CurrentSegment->SCP_CRSHnn[1], "CO");
  CopyText(block::CurrentSegment->SCP_CRSHnn[2], "PE");
  for (int row = 0; row < 3; ++row) {
    block::Performances[row].PRF_CnnPNL[0] = 812;
    block::Performances[row].PRF_CnnPNL[2] = 790;  // component 2 has no mark
    block::Performances[row].PRF_M1RES = 4000;
    block::Performances[row].PRF_M2RES = 4100;
  }
  block::Performances[1].PRF_PLACE = 1;  // tied with the first
  // An invalid performance loses its marks, place and qualification in the message and moves to
  // the end: 102 is printed with an empty Rank although place 1 is stored.
  block::Performances[1].PRF_STAT = 'I';
  block::Entries[1].PAR_STAT = 'D';
  block::Performances[1].PRF_QUALIF = 'X';
  block::Performances[2].PRF_PLACE = 1;
  block::Performances[2].PRF_QUALIF = 'X';
  block::Performances[0].DeductionTotal = 100;
  EXPECT_EQ(Distributed("FSSDS"),
            "FS_Unit ID=\"FSM010201\"\n"
            "  FS_Segment_Details ID=\"SP\"\n"
            "    FS_Competitors\n"
            "      FS_Athlete ID=\"101\" Start_No=\"1\" Technical=\"40.00\" Factored=\"41.00\" "
            "Deductions=\"1.00\" SKI=\"8.12\" PER=\"7.90\" Index=\"1\" Rank=\"=1\" "
            "Score=\"80.00\"\n"
            "      FS_Athlete ID=\"103\" Start_No=\"3\" Technical=\"40.00\" Factored=\"41.00\" "
            "Deductions=\"0.00\" SKI=\"8.12\" PER=\"7.90\" Index=\"2\" Rank=\"=1\" "
            "Score=\"60.00\" Qualified=\"Q\"\n"
            "      FS_Athlete ID=\"102\" Start_No=\"2\" Technical=\"\" Factored=\"\" "
            "Deductions=\"\" SKI=\"\" PER=\"\" Index=\"3\" Rank=\"\" Score=\"\" "
            "Status=\"DSQ\"\n");
  // An entry still to skate closes the list, but not in an earlier segment's pass.
  block::Performances[2].PRF_STAT = 'L';
  EXPECT_NE(Distributed("FSSDS").find("FS_Athlete ID=\"103\" Start_No=\"3\" Index=\"3\"\n"),
            std::string::npos);
  // Set by hand here, and cleared again when TearDown replaces the whole writer state.
  CisWriter.previousSegmentPass = true;
  EXPECT_EQ(Distributed("FSSDS").find("ID=\"103\""), std::string::npos);
}

}  // namespace
}  // namespace skx::olympic
