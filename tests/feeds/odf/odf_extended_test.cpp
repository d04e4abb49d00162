// The extended results of a performance and the officials of the loaded
// segment: code tables, the score groups with deductions written negative,
// the team entry's points and mark, and the panel's order with its gaps.
#include <gtest/gtest.h>

#include <string>

#include "core/block/competition_block.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "feeds/odf/odf_extended.h"
#include "odf_list_fixture.h"
#include "support/xml/xml_tree.h"

namespace skx::feeds {
namespace {

// Three lookups, each with its own answer for input it does not list: a component name comes back
// unchanged, case included, a deduction index gives "NA", and an official's letter gives an empty
// string.
TEST(OdfExtended, CodeTables) {
  for (const auto& [name, code] : {std::pair{"SS", "SKATING"},
                                   {"TI", "TIMING"},
                                   {"TR", "TRANSITION"},
                                   {"MO", "TRANSITION"},
                                   {"PE", "EXECUTION"},
                                   {"PF", "EXECUTION"},
                                   {"CH", "CHOREOG"},
                                   {"CC", "CHOREOG"},
                                   {"CO", "CHOREOG"},
                                   {"IN", "INTERPRET"},
                                   {"IT", "INTERPRET"},
                                   {"PR", "PR"},
                                   {"ss", "ss"},
                                   {"", ""}})
    EXPECT_EQ(ComponentCode(name), code) << name;
  // The index has its own meaning under each type: 4 is EXTRA under 'D' but FALL under 'S', while
  // 'T' has FALL at 7. The indexes -1 and 16 must give "NA" too, just like the unused 2 and 11
  // under 'S'.
  struct Deduction {
    char type;
    int index;
    const char* code;
  } deductions[] = {{'D', 0, "COSTUME"},      {'D', 4, "EXTRA"},        {'D', 6, "LIFT"},
                    {'D', 10, "TEMPO"},       {'S', 2, "NA"},           {'S', 4, "FALL"},
                    {'P', 10, "LATE"},        {'S', 9, "COSTUME_FAIL"}, {'T', 2, "MUSIC"},
                    {'T', 6, "COSTUME_FAIL"}, {'T', 7, "FALL"},         {'S', 11, "NA"},
                    {'D', 16, "NA"},          {'S', -1, "NA"},          {'X', 3, "ILLEGAL"}};
  for (const Deduction& d : deductions)
    EXPECT_STREQ(DeductionCode(d.type, d.index), d.code) << d.type << d.index;
  // EXPECT_STREQ tells a null pointer from an empty string, so a letter without a code has to
  // return "" and not null. Both '1' and '3' give RFR, so a code cannot be turned back into one
  // letter.
  for (const auto& [letter, function] : {std::pair{'1', "RFR"},
                                         {'3', "RFR"},
                                         {'4', "TCH_CTR"},
                                         {'5', "TCH_SPC"},
                                         {'6', "AST_TSP"},
                                         {'8', "JDG"},
                                         {'9', "DOP"},
                                         {'a', "ROP"},
                                         {'0', ""},
                                         {'7', ""},
                                         {'b', ""},
                                         {'z', ""}})
    EXPECT_STREQ(OdfFunctionCode(letter), function) << letter;
}

// The short program of the senior men, loaded and scored.
class OdfExtendedSegment : public OdfListTest {
 protected:
  // The segment has to be loaded before a test body runs: the tests change block::CurrentSegment
  // and block::LoadedTeamLink in place, and the writers get neither as an argument.
  void SetUp() override {
    Open("scored-singles");
    Level(1, 2);
  }
};

// Scores are held in hundredths and written with two decimals, 4512 as 45.12. Only deductions
// change sign, a stored 100 becoming -1.00; a GOE keeps its own, so -133 gives -1.33 and 70 gives
// 0.70.
TEST_F(OdfExtendedSegment, ScoreGroupsWithDeductionsNegative) {
  store::PrfRecord performance{};
  performance.PRF_STAT = 'O';
  performance.PRF_M1RES = 4512;
  performance.PRF_M2RES = 3800;
  // Slots 0 and 2 have a code and slot 1 has none, so the expected lines jump from Pos 1 to Pos 3:
  // Pos is the slot index plus one, not a running count. BASE_TOT still adds all three base
  // values, 800 + 50 + 350 = 1200, written 12.00.
  CopyText(performance.PRF_XNAEnn[0], "3A");
  performance.PRF_XBVEnn[0] = 800;
  performance.PRF_EnnPNL[0] = -133;
  performance.PRF_EnnRES[0] = 667;
  performance.PRF_XBVEnn[1] = 50;  // an empty code still counts in the base total
  CopyText(performance.PRF_XNAEnn[2], "CCoSp4");
  performance.PRF_XBVEnn[2] = 350;
  performance.PRF_EnnPNL[2] = 70;
  performance.PRF_EnnRES[2] = 420;
  // The three values come out in slot order as 13.25, 12.50 and 12.75. The group's own value is
  // PRF_M2RES, 38.00, and not their sum, which would be 38.50.
  performance.PRF_CnnPNL[0] = 1325;
  performance.PRF_CnnPNL[1] = 1250;
  performance.PRF_CnnPNL[2] = 1275;
  performance.PRF_DEDnn[0] = 100;  // falls, switched on
  performance.PRF_DEDnn[3] = 0;
  // The DEDUCTION value is this total negated, -3.00. It is not rebuilt from the lines below it:
  // the 200 in slot 1 is missing from the list, yet the total stays at 300.
  performance.DeductionTotal = 300;
  // A reference and not a copy, because the switches must be changed in the loaded segment itself
  // before AddExtendedResults runs.
  store::ScpRecord& segment = *block::CurrentSegment;
  segment.SCP_DEEDnn[0] = 'E';
  segment.SCP_DEEDnn[1] = 'A';  // 'A' is off: its deduction is left out
  performance.PRF_DEDnn[1] = 200;

  xml::XmlDocument document;
  OdfExtendedResultsWriter writer(document);
  // With a null team entry no TEAM result is written, so the tree begins with the ER groups.
  const std::string tree = ElementTree(document, writer.AddExtendedResults(performance, nullptr));
  // The whole tree is compared, so the order of the groups and of the extensions within them is
  // fixed here as well as the values.
  EXPECT_EQ(tree,
            "ExtendedResults\n"
            "  ExtendedResult Type=\"ER\" Code=\"ELEMENT\" Value=\"45.12\"\n"
            "    Extension Code=\"BASE_TOT\" Value=\"12.00\"\n"
            "    Extension Code=\"ELEMENT_CODE\" Value=\"3A\" Pos=\"1\"\n"
            "    Extension Code=\"ELEMENT_DESC\" Value=\"Triple Axel\" Pos=\"1\"\n"
            "    Extension Code=\"BASE\" Value=\"8.00\" Pos=\"1\"\n"
            "    Extension Code=\"GOE\" Value=\"-1.33\" Pos=\"1\"\n"
            "    Extension Code=\"SCORE\" Value=\"6.67\" Pos=\"1\"\n"
            "    Extension Code=\"ELEMENT_CODE\" Value=\"CCoSp4\" Pos=\"3\"\n"
            "    Extension Code=\"ELEMENT_DESC\" Value=\"Change Foot Combination Spin L4\" "
            "Pos=\"3\"\n"
            "    Extension Code=\"BASE\" Value=\"3.50\" Pos=\"3\"\n"
            "    Extension Code=\"GOE\" Value=\"0.70\" Pos=\"3\"\n"
            "    Extension Code=\"SCORE\" Value=\"4.20\" Pos=\"3\"\n"
            "  ExtendedResult Type=\"ER\" Code=\"COMPONENT\" Value=\"38.00\"\n"
            "    Extension Code=\"SKATING\" Value=\"13.25\"\n"
            "    Extension Code=\"CHOREOG\" Value=\"12.50\"\n"
            "    Extension Code=\"PR\" Value=\"12.75\"\n"
            "  ExtendedResult Type=\"ER\" Code=\"DEDUCTION\" Value=\"-3.00\"\n"
            "    Extension Code=\"COSTUME\" Value=\"-1.00\"\n");

  // Only scored and invalid performances get the element.
  for (const auto& [status, written] :
       {std::pair{'O', true}, {'I', true}, {'M', false}, {'L', false}, {'\0', false}}) {
    performance.PRF_STAT = status;
    // A new document for each status keeps one call's elements out of the next. A null return is
    // how the writer says that a status has no results.
    xml::XmlDocument other;
    EXPECT_EQ(OdfExtendedResultsWriter(other).AddExtendedResults(performance, nullptr) != nullptr,
              written)
        << status;
  }
}

// The team arrays hold a team number's short segment at number minus one and its free segment four
// places on: number 2 gives index 1 for 'S' and 5 for 'F'. Points are whole numbers, 8 written as
// "8", unlike the scores in hundredths.
TEST_F(OdfExtendedSegment, TeamPointsAndMarkOfTheSegmentSlot) {
  store::PrfRecord performance{};
  store::CteRecord team{};
  team.CTE_POINTn[1] = 8;  // team number 2, short segment: slot 2
  team.CTE_POINTn[5] = 9;  // the same team's free segment
  block::LoadedTeamLink->TCC_NWTEC = 2;
  // The slot status selects the mark: 'R' gives WD, 'D' DSQ, 'U' DQB and 'N' FNR, while 'A' adds
  // no IRM line. The points are written in every case here, also for the invalid performance.
  struct Case {
    char performanceStatus;
    char segmentType;
    char slotStatus;
    const char* lines;
  } cases[] = {
      {'O', 'S', 'A', "  ExtendedResult Type=\"TEAM\" Code=\"PTS\" Value=\"8\"\n"},
      {'I', 'S', 'R',
       "  ExtendedResult Type=\"TEAM\" Code=\"PTS\" Value=\"8\"\n"
       "  ExtendedResult Type=\"TEAM\" Code=\"IRM\" Value=\"WD\"\n"},
      {'O', 'F', 'D',
       "  ExtendedResult Type=\"TEAM\" Code=\"PTS\" Value=\"9\"\n"
       "  ExtendedResult Type=\"TEAM\" Code=\"IRM\" Value=\"DSQ\"\n"},
      {'O', 'F', 'U',
       "  ExtendedResult Type=\"TEAM\" Code=\"PTS\" Value=\"9\"\n"
       "  ExtendedResult Type=\"TEAM\" Code=\"IRM\" Value=\"DQB\"\n"},
      {'O', 'F', 'N',
       "  ExtendedResult Type=\"TEAM\" Code=\"PTS\" Value=\"9\"\n"
       "  ExtendedResult Type=\"TEAM\" Code=\"IRM\" Value=\"FNR\"\n"},
  };
  for (const Case& c : cases) {
    performance.PRF_STAT = c.performanceStatus;
    block::CurrentSegment->SCP_TYPE = c.segmentType;
    // Both slots get the same status, so the differing points, 8 and 9, are what shows which slot
    // was read.
    team.CTE_STATn[1] = team.CTE_STATn[5] = c.slotStatus;
    xml::XmlDocument document;
    const std::string tree = ElementTree(
        document, OdfExtendedResultsWriter(document).AddExtendedResults(performance, &team));
    // Compares only what stands before the first ER result, which also requires the TEAM lines to
    // come first. Without an ER result find returns npos and substr keeps the whole tree.
    EXPECT_EQ(tree.substr(0, tree.find("  ExtendedResult Type=\"ER\"")),
              std::string("ExtendedResults\n") + c.lines)
        << c.performanceStatus << c.segmentType << c.slotStatus;
  }
}

// The order goes by function and not by seat index: index 16 comes first, then 14, 15, the judges,
// 20, 21 and 19. An empty seat takes no position, so judge 3 follows judge 1 directly as Order 5,
// but an id without a person uses one up, which leaves the gap at 6.
TEST_F(OdfExtendedSegment, OfficialsInFunctionOrderWithGaps) {
  store::ScpRecord& segment = *block::CurrentSegment;
  // Ids left from the loaded segment would add officials to the list; 0 marks a seat as empty.
  for (int32_t& id : segment.SCP_JIDnn) id = 0;
  segment.SCP_JIDnn[0] = 17;   // judge 1
  segment.SCP_JIDnn[2] = 18;   // judge 3 (seat 2 empty)
  segment.SCP_JIDnn[3] = 999;  // judge 4 without a person: its position stays used
  segment.SCP_JIDnn[14] = 19;  // judges' coordinator
  segment.SCP_JIDnn[15] = 20;  // referee
  segment.SCP_JIDnn[16] = 21;  // technical controller
  segment.SCP_JIDnn[20] = 22;  // data operator
  segment.SCP_JIDnn[21] = 23;  // replay operator
  segment.SCP_JIDnn[19] = 24;  // referee's assistant
  xml::XmlDocument document;
  // AddOfficials is given no parent element, so the root has to be in the document before the
  // call.
  document.AppendChild(document.CreateElement("OdfBody"));
  OdfOfficialsWriter(document).AddOfficials();
  const std::string tree = support::ParsedXmlTree(document.XmlText());
  // The codes are 26000 plus the person's id, so 26017 is person 17. FS_JUDGE_NO is the seat index
  // plus one: index 2 gives 3, although that judge is the second one listed.
  const char* expected[] = {
      "    Official Code=\"26021\" Function=\"TCH_CTR\" Order=\"1\"\n",
      "      ExtOfficial Type=\"EO_FS\" Code=\"FS_TECHNICAL\" Value=\"Y\"\n",
      "    Official Code=\"26019\" Function=\"\" Order=\"2\"\n",
      "    Official Code=\"26020\" Function=\"RFR\" Order=\"3\"\n",
      "    Official Code=\"26017\" Function=\"JDG\" Order=\"4\"\n",
      "      ExtOfficial Type=\"EO_FS\" Code=\"FS_JUDGE_NO\" Value=\"1\"\n",
      "    Official Code=\"26018\" Function=\"JDG\" Order=\"5\"\n",
      "      ExtOfficial Type=\"EO_FS\" Code=\"FS_JUDGE_NO\" Value=\"3\"\n",
      "    Official Code=\"26022\" Function=\"DOP\" Order=\"7\"\n",
      "    Official Code=\"26023\" Function=\"ROP\" Order=\"8\"\n",
      "    Official Code=\"26024\" Function=\"\" Order=\"9\"\n",
  };
  size_t at = 0;
  for (const char* line : expected) {
    const size_t found = tree.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << tree;
    // Starting the next search past this hit makes the loop check the order as well as the
    // presence of the lines. Lines in between, such as the descriptions, are passed over.
    at = found + 1;
  }
  EXPECT_EQ(tree.find("Order=\"6\""), std::string::npos) << tree;
  // The line break inside the expected text ties the Description to this official, as the very
  // next line.
  EXPECT_NE(tree.find("Official Code=\"26021\" Function=\"TCH_CTR\" Order=\"1\"\n"
                      "        Description FamilyName=\"Tanaka\" GivenName=\"Keiko\" "
                      "Organisation=\"\" Gender=\"W\"\n"),
            std::string::npos)
      << tree;
}

}  // namespace
}  // namespace skx::feeds
