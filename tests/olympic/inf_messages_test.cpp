#include <gtest/gtest.h>

#include "core/block/competition_block.h"
#include "core/util/text_copy.h"
#include "olympic/result_frame.h"
#include "olympic_fixture.h"
#include "platform/os/clock.h"

namespace skx::olympic {
namespace {

class InfMessages : public ResultFileTest {
 protected:
  // Distributes the message and returns its file's tree (the message only).
  std::string Distributed(const char* orisId, const std::string& file) {
    WriteResultXmlMessage(Row(orisId), 2);
    const std::string text = Read("results/INF/" + file);
    EXPECT_EQ(InfSchemaProblem(text), "") << text;
    const size_t note = text.find("<G_Note");
    return XmlTree(text.substr(0, note));
  }
  void Seat(int seat, const char* regnum) {
    block::Officials[seat].PCT_ID = 900 + seat;
    CopyText(block::Officials[seat].PCT_REGNUM, regnum);
  }
};

TEST_F(InfMessages, JudgesAssignmentWithoutReferee) {
  Seat(16, "TC");
  Seat(18, "ATS");
  Seat(0, "J1");
  Seat(13, "J14");
  Seat(14, "J15");
  Seat(19, "NOT");
  Seat(21, "RO");
  EXPECT_EQ(Distributed("C57", "FSM010201_C57.INF"),
            "Figure_Skating\n"
            "  FS_Judges_Assignment\n"
            "    G_Event_Header\n"
            "      G_Venue Code=\"OSL\"\n"
            "      G_Event_Date_Time\n"
            "        Date Value=\"20261215\"\n"
            "    G_Official_List Type=\"TCP\"\n"
            "      G_Official Official_Id=\"TC\" Function=\"TCH_CTR\"\n"
            "      G_Official Official_Id=\"ATS\" Function=\"AST_TSP\"\n"
            "    G_Official_List Type=\"POJ\"\n"
            "      G_Official Official_Id=\"\" Function=\"RFR\"\n"
            "      G_Official Official_Id=\"J1\" Function=\"JDG\" Code=\"1\"\n"
            "      G_Official Official_Id=\"J14\" Function=\"JDG\" Code=\"14\"\n"
            "      G_Official Official_Id=\"J15\" Function=\"JDG\"\n"
            "    G_Official_List Type=\"DRO\"\n"
            "      G_Official Official_Id=\"RO\" Function=\"ROP\"\n");
}

TEST_F(InfMessages, SegmentResultsGroupedByStatus) {
  // Order: ranked, withdrawn, ranked, a "W" entry and one without start number.
  block::Entries[1].PAR_STAT = 'R';
  block::Entries[3] = block::Entries[0];
  block::Entries[3].PAR_STAT = 'W';
  block::Entries[4] = block::Entries[0];
  block::Performances[4] = block::Performances[0];
  block::Performances[4].PRF_STNUM = 0;
  CopyText(block::EntryPersons[4].PCT_REGNUM, "105");
  block::Performances[0].PRF_QUALIF = 'X';
  block::Performances[2].PRF_POINTS = 4535;
  EXPECT_EQ(Distributed("C73A", "FSM010201_C73A.INF"),
            "Figure_Skating\n"
            "  FS_Results\n"
            "    G_Event_Header\n"
            "      G_Venue Code=\"OSL\"\n"
            "      G_Event_Date_Time\n"
            "        Date Value=\"20261215\"\n"
            "    FS_Competitor_Lists\n"
            "      FS_Competitor_List Type=\"RNK\"\n"
            "        FS_Competitor Type=\"SNG\" Comp_Id=\"101\" Status=\"Q\"\n"
            "          FS_Rank Type=\"FNL_RNK\" Value=\"1\"\n"
            "          FS_Points Type=\"SEG_PNT\" Value=\"80.00\"\n"
            "      FS_Competitor_List Type=\"WD\"\n"
            "        FS_Competitor Type=\"SNG\" Comp_Id=\"102\" Status=\"\"\n"
            "      FS_Competitor_List Type=\"RNK\"\n"
            "        FS_Competitor Type=\"SNG\" Comp_Id=\"103\" Status=\"\"\n"
            "          FS_Rank Type=\"FNL_RNK\" Value=\"3\"\n"
            "          FS_Points Type=\"SEG_PNT\" Value=\"45.35\"\n");
}

TEST_F(InfMessages, CategoryResultsListEntriesWithoutStartNumber) {
  block::Live->SelectionLevel = 'C';
  block::Performances[2].PRF_STNUM = 0;
  block::Entries[1].PAR_STAT = 'D';
  block::Entries[1].PAR_PLACEn[0] = 2;
  block::Entries[1].PAR_TPOINT = 5000;
  for (int row : {0, 2}) {
    block::Entries[row].PAR_PLACEn[0] = static_cast<int16_t>(row + 1);
    block::Entries[row].PAR_TPLACE = static_cast<int16_t>(row + 1);
    block::Entries[row].PAR_TPOINT = 9000 - 1000 * row;
  }
  EXPECT_EQ(Distributed("C73B", "FSM010000_C73B.INF"),
            "Figure_Skating\n"
            "  FS_Results\n"
            "    G_Event_Header\n"
            "      G_Venue Code=\"OSL\"\n"
            "      G_Event Discipline_ID=\"FS\" Code=\"010\" Phase_ID=\"2\"\n"
            "      G_Event_Date_Time\n"
            "        Date Value=\"20261215\"\n"
            "        G_Time Type=\"STR_T\"\n"
            "          Time Value=\"143000000\" Format=\"14:30\"\n"
            "    FS_Competitor_Lists\n"
            "      FS_Competitor_List Type=\"RNK\"\n"
            "        FS_Competitor Type=\"SNG\" Comp_Id=\"101\"\n"
            "          FS_Rank Type=\"SP\" Value=\"1\"\n"
            "          FS_Rank Type=\"FNL_RNK\" Value=\"1\"\n"
            "          FS_Points Type=\"TOT_PNT\" Value=\"90.00\"\n"
            "      FS_Competitor_List Type=\"DSQ\"\n"
            "        FS_Competitor Type=\"SNG\" Comp_Id=\"102\"\n"
            "      FS_Competitor_List Type=\"RNK\"\n"
            "        FS_Competitor Type=\"SNG\" Comp_Id=\"103\"\n"
            "          FS_Rank Type=\"SP\" Value=\"3\"\n"
            "          FS_Rank Type=\"FNL_RNK\" Value=\"3\"\n"
            "          FS_Points Type=\"TOT_PNT\" Value=\"70.00\"\n");
}

TEST_F(InfMessages, ComponentResultsListActiveEntriesOnly) {
  block::Entries[1].PAR_STAT = 'R';
  block::Entries[2].PAR_STAT = 'R';
  CopyText(block::CurrentSegment->SCP_CRITnn[0], "Skating Skills");
  CopyText(block::CurrentSegment->SCP_CRITnn[2], "Performance");
  store::PrfRecord& p = block::Performances[0];
  p.PRF_M1RES = 4200;
  p.PRF_M2RES = 3900;
  p.PRF_CnnPNL[0] = 800;
  p.PRF_CnnPNL[2] = 775;
  p.DeductionTotal = 100;
  EXPECT_EQ(Distributed("C77A", "FSM010201_C77A.INF"),
            "Figure_Skating\n"
            "  FS_Results\n"
            "    G_Event_Header\n"
            "      G_Venue Code=\"OSL\"\n"
            "      G_Event_Date_Time\n"
            "        Date Value=\"20261215\"\n"
            "    FS_Competitor_Lists\n"
            "      FS_Competitor_List Type=\"RNK\"\n"
            "        FS_Competitor Type=\"SNG\" Comp_Id=\"101\"\n"
            "          FS_Rank Type=\"FNL_RNK\" Value=\"1\"\n"
            "          FS_Points Type=\"SEG_PNT\" Value=\"80.00\"\n"
            "          FS_Points Type=\"COM_PNT\" Value=\"39.00\"\n"
            "          FS_Points Type=\"SKL_PNT\" Value=\"8.00\"\n"
            "          FS_Points Type=\"PXC_PNT\" Value=\"7.75\"\n"
            "          FS_Points Type=\"ELE_PNT\" Value=\"42.00\"\n"
            "          FS_Points Type=\"DED_PNT\" Value=\"-1.00\"\n");
}

TEST_F(InfMessages, JudgesDetailsWithElementsAndLegend) {
  block::Entries[1].PAR_STAT = 'R';
  block::Entries[2].PAR_STAT = 'R';
  store::PrfRecord& p = block::Performances[0];
  CopyText(p.PRF_XNAEnn[0], "3Lz<<");
  CopyText(p.PRF_EnnINF[0], "<<");
  p.PRF_XBVEnn[0] = 210;
  p.PRF_EnnPNL[0] = -105;
  p.PRF_EnnRES[0] = 105;
  p.PRF_EnnWBP[0] = 1;
  for (int judge = 0; judge < 17; ++judge) p.PRF_EnnJnn[0][judge] = block::GOE_EMPTY;
  p.PRF_M1RES = 105;
  p.PRF_DEDnn[4] = 100;
  WriteResultXmlMessage(Row("C77B"), 2);
  const std::string file = Read("results/INF/FSM010201_C77B.INF");
  EXPECT_EQ(InfSchemaProblem(file), "") << file;
  const std::string tree = XmlTree(file.substr(0, file.find("<G_Note")));
  EXPECT_NE(tree.find("FS_Competitor Type=\"SNG\" Comp_Id=\"101\" Start=\"1\"\n"),
            std::string::npos)
      << tree;
  EXPECT_NE(tree.find("FS_Element Number=\"1\" Name=\"3Lz<<\" Info=\"<<\"\n"
                      "            FS_Points_List Type=\"ELE_PNT\"\n"
                      "              FS_Points Type=\"BASE\" Value=\"2.10\" Credit=\"x\"\n"
                      "              FS_Points Type=\"GOE\" Value=\"-1.05\"\n"
                      "              FS_Points Type=\"JDG\" Value=\"-\"\n"),
            std::string::npos)
      << tree;
  EXPECT_NE(tree.find("FS_Points_List Type=\"DED_PNT\"\n"
                      "            FS_Points Type=\"FALL\" Value=\"-1.00\"\n"),
            std::string::npos)
      << tree;
  // "<<" in the code sets the downgraded and the under-rotated line; the
  // legend keeps its character references as text.
  EXPECT_NE(file.find("<G_Note>x :  Credit for highlight distribution, base value multiplied by "
                      "1.1&lt;br /&gt;&amp;lt;&amp;lt; :  Downgraded jump&lt;br /&gt;&amp;lt; :  "
                      "Under-rotated jump</G_Note>"),
            std::string::npos)
      << file;
}

TEST_F(InfMessages, JudgesDetailsExclamationByDiscipline) {
  for (const auto& [type, line] : {std::pair{'D', "! : Interruption of more than 25% of the PDE"},
                                   {'P', "! :  Not clear edge"}}) {
    block::LoadedCategory->CAT_TYPE = type;
    CopyText(block::Performances[0].PRF_XNAEnn[0], "StSq3");
    CopyText(block::Performances[0].PRF_EnnINF[0], "!");
    block::Performances[0].PRF_XBVEnn[0] = 330;
    const std::string code = type == 'D' ? "FSX030201" : "FSX020201";
    block::LoadedCategory->CAT_GENDER = 'X';
    WriteResultXmlMessage(Row("C77B"), 2);
    const std::string file = Read("results/INF/" + code + "_C77B.INF");
    EXPECT_NE(file.find(std::string("<G_Note>") + line + "</G_Note>"), std::string::npos) << file;
  }
}

class InfBestLists : public InfMessages {
 protected:
  void SetUp() override {
    InfMessages::SetUp();
    os::LocalTime now;
    now.year = 2026;
    now.month = 12;
    now.day = 16;
    clock_.Set(now);
    os::SetClockSource(&clock_);
  }
  void TearDown() override {
    os::SetClockSource(nullptr);
    InfMessages::TearDown();
  }
  void Bests(int row, int32_t first, int32_t second, int32_t total) {
    block::EntryBests[row].BST_CATTYP = 'S';
    block::EntryBests[row].BST_nPBSCR[4] = first;
    block::EntryBests[row].BST_nPBSCR[5] = second;
    block::EntryBests[row].BST_nPBSCR[7] = total;
  }
  os::FixedClock clock_{os::LocalTime{}};
};

TEST_F(InfBestLists, EntryListBySeasonBest) {
  block::Live->SelectionLevel = 'C';
  for (int row = 0; row < block::MAX_ENTRIES; ++row) block::BestScoreOrder[1][3][row].row = row;
  Bests(0, 5000, 9000, 14000);
  Bests(1, 0, 0, 0);            // no bests: left out
  Bests(2, 4000, 0, 0);         // no total: empty rank, dashes
  Bests(3, 6000, 9900, 15900);  // a later withdrawn entry
  block::Entries[3] = block::Entries[0];
  block::Entries[3].PAR_STAT = 'W';
  EXPECT_EQ(Distributed("C24", "FSM010000_C24A.INF"),
            "Figure_Skating\n"
            "  FS_Competitor_List\n"
            "    G_As_Of\n"
            "      Date Value=\"20261216\"\n"
            "    FS_Competitor Type=\"SNG\" Comp_Id=\"101\"\n"
            "      FS_Rank Type=\"RNK\" Value=\"1\"\n"
            "      FS_Points Type=\"SP\" Value=\"50.00\"\n"
            "      FS_Points Type=\"FS\" Value=\"90.00\"\n"
            "      FS_Points Type=\"TOT_PNT\" Value=\"140.00\"\n"
            "    FS_Competitor Type=\"SNG\" Comp_Id=\"103\"\n"
            "      FS_Rank Type=\"RNK\" Value=\"\"\n"
            "      FS_Points Type=\"SP\" Value=\"40.00\"\n"
            "      FS_Points Type=\"FS\" Value=\"-\"\n"
            "      FS_Points Type=\"TOT_PNT\" Value=\"-\"\n");
}

TEST_F(InfBestLists, EntryListWithoutBestsHoldsTheDateOnly) {
  EXPECT_EQ(Distributed("C24", "FSM010000_C24A.INF"),
            "Figure_Skating\n  FS_Competitor_List\n    G_As_Of\n      Date Value=\"20261216\"\n");
}

TEST_F(InfBestLists, NewSeasonBestsByPrintName) {
  block::LoadedCategory->CAT_STAT = 'F';  // not finished: totals do not count
  CopyText(block::LoadedSegments[1].SCP_SNAM, "FS");
  CopyText(block::EntryPersons[2].PCT_PLNAME, "aaron Al");
  Bests(0, 5000, 9000, 14000);
  block::Entries[0].PAR_POINTn[0] = 6000;
  block::Entries[0].PAR_TPOINT = 20000;
  Bests(1, 0, 0, 0);
  block::Entries[1].PAR_STAT = 'D';
  block::Entries[1].PAR_POINTn[0] = 100;
  Bests(2, 0, 0, 0);
  block::Entries[2].PAR_POINTn[1] = 100;
  EXPECT_EQ(Distributed("C81", "FSM010000_C81.INF"),
            "Figure_Skating\n"
            "  FS_Competitor_List\n"
            "    G_As_Of\n"
            "      Date Value=\"20261216\"\n"
            "    FS_Competitor Type=\"SNG\" Comp_Id=\"103\"\n"
            "      FS_Points_List Type=\"NEW\"\n"
            "        FS_Points Type=\"SP\" Value=\"-\"\n"
            "        FS_Points Type=\"FS\" Value=\"1.00\"\n"
            "        FS_Points Type=\"TOT_PNT\" Value=\"-\"\n"
            "      FS_Points_List Type=\"PRV\"\n"
            "        FS_Points Type=\"SP\" Value=\"-\"\n"
            "        FS_Points Type=\"FS\" Value=\"-\"\n"
            "        FS_Points Type=\"TOT_PNT\" Value=\"-\"\n"
            "    FS_Competitor Type=\"SNG\" Comp_Id=\"101\"\n"
            "      FS_Points_List Type=\"NEW\"\n"
            "        FS_Points Type=\"SP\" Value=\"60.00\"\n"
            "        FS_Points Type=\"FS\" Value=\"-\"\n"
            "        FS_Points Type=\"TOT_PNT\" Value=\"-\"\n"
            "      FS_Points_List Type=\"PRV\"\n"
            "        FS_Points Type=\"SP\" Value=\"50.00\"\n"
            "        FS_Points Type=\"FS\" Value=\"-\"\n"
            "        FS_Points Type=\"TOT_PNT\" Value=\"-\"\n");
  // Once the category is finished the better total counts too.
  block::LoadedCategory->CAT_STAT = 'D';
  const std::string tree = Distributed("C81", "FSM010000_C81.INF");
  EXPECT_NE(tree.find("        FS_Points Type=\"TOT_PNT\" Value=\"200.00\"\n"
                      "      FS_Points_List Type=\"PRV\"\n"
                      "        FS_Points Type=\"SP\" Value=\"50.00\"\n"
                      "        FS_Points Type=\"FS\" Value=\"-\"\n"
                      "        FS_Points Type=\"TOT_PNT\" Value=\"140.00\"\n"),
            std::string::npos)
      << tree;
}

TEST_F(InfMessages, CategoryMedallistsOfSinglesAndPairs) {
  block::Live->SelectionLevel = 'C';
  // Gold, two bronzes sharing third place, and an active entry still without place.
  const int16_t places[] = {1, 3, 3, 0, 4};
  for (int row = 0; row < 5; ++row) {
    if (row >= 3) block::Entries[row] = block::Entries[0];
    block::Entries[row].PAR_TPLACE = places[row];
    CopyText(block::EntryPersons[row].PCT_NAT, row == 0 ? "NOR" : "CAN");
    CopyText(block::EntryPersons[row].PCT_REGNUM, std::to_string(101 + row).c_str());
    CopyText(block::EntryPartners1[row].PCT_REGNUM, std::to_string(201 + row).c_str());
    CopyText(block::EntryPartners2[row].PCT_REGNUM, std::to_string(301 + row).c_str());
  }
  store::OouRecord row = Row("C92A");
  CopyText(row.OOU_NOTEn[0], "Unofficial");
  WriteResultXmlMessage(row, 2);
  const std::string singles = Read("results/INF/FSM010000_C92A.INF");
  EXPECT_EQ(InfSchemaProblem(singles), "") << singles;
  EXPECT_EQ(XmlTree("<F>" + singles + "</F>"),
            "F\n"
            "  Event_Header\n"
            "    Event_Date_Time\n"
            "      Date Value=\"20261215\"\n"
            "  Medallists_Lists\n"
            "    Medallists_List\n"
            "      Medal_Winner Type=\"GLD\" NOC=\"NOR\"\n"
            "        Athlete ID=\"101\"\n"
            "      Medal_Winner Type=\"BRN\" NOC=\"CAN\"\n"
            "        Athlete ID=\"102\"\n"
            "      Medal_Winner Type=\"BRN\" NOC=\"CAN\"\n"
            "        Athlete ID=\"103\"\n"
            "      Medal_Winner Type=\"???\" NOC=\"CAN\"\n"
            "        Athlete ID=\"104\"\n"
            "  Note\n"
            "    #text Unofficial\n");

  block::LoadedCategory->CAT_TYPE = 'P';
  block::LoadedCategory->CAT_GENDER = 'X';
  WriteResultXmlMessage(Row("C92A"), 2);
  const std::string pairs = Read("results/INF/FSX020000_C92A.INF");
  EXPECT_EQ(InfSchemaProblem(pairs), "") << pairs;
  EXPECT_NE(XmlTree("<F>" + pairs + "</F>")
                .find("      Medal_Winner Type=\"GLD\" NOC=\"NOR\"\n"
                      "        Athlete ID=\"201\"\n"
                      "        Athlete ID=\"301\"\n"),
            std::string::npos);
}

TEST_F(InfMessages, PlannedStartListInStartOrder) {
  block::CurrentSegment->SCP_NWCAT = 2;
  // Start order: row 2, row 0; row 1 has no start number.
  block::StartOrder[0].row = 2;
  block::StartOrder[1].row = 1;
  block::StartOrder[2].row = 0;
  for (int position = 3; position < block::MAX_ENTRIES; ++position)
    block::StartOrder[position].row = static_cast<int16_t>(position);
  block::Performances[1].PRF_STNUM = 0;
  block::Entries[2].PAR_IPLACn[0] = 4;
  block::Entries[2].PAR_TPOINT = 6012;
  CopyText(block::EntryPersons[2].PCT_COANAM, "Coach C");
  CopyText(block::EntryPersons[2].PCT_SPMNAM, "Bolero");
  const std::string tree = Distributed("C51H", "FSM010201_C51H.INF");
  const std::string first =
      "        FS_Competitor Type=\"SNG\" Start=\"3\" Comp_Id=\"103\"\n"
      "          FS_Rank Type=\"CUR_RNK\" Value=\"4\"\n"
      "          FS_Points Type=\"CUR_PNT\" Value=\"60.12\"\n"
      "          FS_Comment Type=\"COA\"\n"
      "            #text Coach C\n"
      "          FS_Comment Type=\"MUS\"\n"
      "            #text Bolero\n"
      "          FS_Element Number=\"1\" Name=\"\"\n"
      "            FS_Comment\n";
  EXPECT_NE(tree.find("    FS_Competitor_Lists\n      FS_Competitor_List\n" + first),
            std::string::npos)
      << tree;
  EXPECT_NE(tree.find("FS_Competitor Type=\"SNG\" Start=\"1\" Comp_Id=\"101\""), std::string::npos);
  EXPECT_EQ(tree.find("Comp_Id=\"102\""), std::string::npos);
  // A short program plans eight elements, empty slots included, per competitor.
  size_t elements = 0;
  for (size_t at = tree.find("FS_Element"); at != std::string::npos;
       at = tree.find("FS_Element", at + 1))
    ++elements;
  EXPECT_EQ(elements, 16u);
}

}  // namespace
}  // namespace skx::olympic
