#include <gtest/gtest.h>

#include "core/block/competition_block.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_global_docs.h"
#include "olympic/inf_shared.h"
#include "olympic/result_frame.h"
#include "olympic_fixture.h"

namespace skx::olympic {
namespace {

TEST(InfShared, PointsInTheirNumberForms) {
  struct Case {
    int32_t value;
    char letter;
    const char* text;
  };
  const Case cases[] = {
      {4535, '3', "45.3"},  // 45.35 is below its decimal in single precision
      {4535, '2', "45.35"}, {-100, '2', "-1.00"}, {0, '2', "0.00"},       {-3, 'I', "-3"},
      {125, '1', "12.5"},   {7777, '-', "-"},     {12345, '2', "123.45"}, {5, '2', "0.05"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PointsValue(c.value, c.letter), c.text) << c.value << c.letter;
}

TEST(InfShared, CodeTables) {
  EXPECT_STREQ(CompetitorTypeCode('S'), "SNG");
  EXPECT_STREQ(CompetitorTypeCode('D'), "PRS");
  EXPECT_STREQ(CompetitorTypeCode('T'), "TEA");
  EXPECT_STREQ(CompetitorTypeCode('M'), "???");
  EXPECT_STREQ(PointTypeCode('P', 'F', 4), "INT_PNT");
  EXPECT_STREQ(PointTypeCode('D', 'C', 1), "TIM_PNT");
  EXPECT_STREQ(PointTypeCode('D', 'C', 4), "???");
  EXPECT_STREQ(PointTypeCode('D', 'F', 1), "LFM_PNT");
  EXPECT_STREQ(PointTypeCode('S', 'S', 5), "???");
  EXPECT_STREQ(DeductionTypeCode('D', 4), "XTRA");
  EXPECT_STREQ(DeductionTypeCode('S', 4), "FALL");
  EXPECT_STREQ(DeductionTypeCode('S', 6), "???");
  EXPECT_STREQ(DeductionTypeCode('D', 7), "FALL");
  EXPECT_STREQ(DeductionTypeCode('D', 16), "???");
  EXPECT_STREQ(OfficialSeatRoleCode(14), "JDG");
  EXPECT_STREQ(OfficialSeatRoleCode(15), "RFR");
  EXPECT_STREQ(OfficialSeatRoleCode(19), "???");
  EXPECT_STREQ(OfficialSeatRoleCode(21), "ROP");
  const std::pair<char, const char*> statuses[] = {{'A', "RNK"}, {'D', "DSQ"}, {'N', "NRE"},
                                                   {'R', "WD"},  {'U', "DQB"}, {'W', "???"}};
  for (const auto& [letter, name] : statuses) EXPECT_STREQ(GetCrsResultStatusName(letter), name);
}

class InfSharedTree : public ResultFileTest {
 protected:
  // The tree of what the builder put under a scratch root.
  template <typename Build>
  std::string Built(Build build) {
    xml::XmlNode* root = BeginResultDocument("R");
    build(root);
    return XmlTree(xml::XMLDom2->XmlText());
  }
};

TEST_F(InfSharedTree, RanksTimesAndNotes) {
  EXPECT_EQ(Built([](xml::XmlNode* r) {
              AddFsRank(r, 0, "RNK", 'E');
              AddFsRank(r, 0, "RNK", 'Z');
              AddFsPoints(r, 550, "BASE", '2', "Credit", "x");
            }),
            "R\n"
            "  FS_Rank Type=\"RNK\" Value=\"\"\n"
            "  FS_Rank Type=\"RNK\" Value=\"0\"\n"
            "  FS_Points Type=\"BASE\" Value=\"5.50\" Credit=\"x\"\n");
  struct Case {
    int32_t seconds;
    bool withSeconds;
    const char* value;
    const char* format;
  };
  const Case times[] = {
      {14 * 3600 + 30 * 60 + 5, false, "143000000", "14:30"},
      {14 * 3600 + 30 * 60 + 5, true, "143005000", "14:30:05"},
      {25 * 3600 + 61, true, "250101000", "25:01:01"},
  };
  for (const Case& c : times) {
    EXPECT_EQ(Built([&](xml::XmlNode* r) { AddGTime(r, c.seconds, "STR_T", c.withSeconds); }),
              std::string("R\n  G_Time Type=\"STR_T\"\n    Time Value=\"") + c.value +
                  "\" Format=\"" + c.format + "\"\n");
  }
  const Case notes[] = {{125, false, "000205000", "2:05"},
                        {3599, false, "005959000", "59:59"},
                        {3600, false, "010000000", "1:00:00"}};
  for (const Case& c : notes) {
    EXPECT_EQ(Built([&](xml::XmlNode* r) { AddFsNote(r, c.seconds, "WRM"); }),
              std::string("R\n  FS_Note Type=\"WRM\"\n    Time Value=\"") + c.value +
                  "\" Format=\"" + c.format + "\"\n");
  }
  EXPECT_EQ(Built([](xml::XmlNode* r) {
              AddFsComment(r, "Rhumba", "");
              AddFsComment(r, "", "COA");
            }),
            "R\n  FS_Comment\n    #text Rhumba\n  FS_Comment Type=\"COA\"\n");
}

TEST_F(InfSharedTree, EventHeaderWithAndWithoutScheduleRow) {
  EXPECT_EQ(Built([](xml::XmlNode* r) { AddEventHeader(r, "FSM010201", true, true, true); }),
            "R\n"
            "  G_Event_Header\n"
            "    G_Venue Code=\"OSL\"\n"
            "    G_Event Discipline_ID=\"FS\" Code=\"010\" Phase_ID=\"2\"\n"
            "    G_Event_Date_Time\n"
            "      Date Value=\"20261215\"\n"
            "      G_Time Type=\"STR_T\"\n"
            "        Time Value=\"143000000\" Format=\"14:30\"\n");
  block::CurrentTimeRow->SCP_ID = 999;
  EXPECT_EQ(Built([](xml::XmlNode* r) { AddEventHeader(r, "FSM010201", false, true, false); }),
            "R\n  G_Event_Header\n    G_Venue Code=\"OSL\"\n");
}

TEST_F(InfSharedTree, PrintNamesCompareOnFiftyUpperCasedCharacters) {
  const std::string stem(50, 'A');
  CopyText(block::EntryPersons[0].PCT_PLNAME, (stem + "B").c_str());
  CopyText(block::EntryPersons[1].PCT_PLNAME, (stem + "C").c_str());
  EXPECT_EQ(ComparePersonsByPrintName(0, 1), 0);
  CopyText(block::EntryPersons[0].PCT_PLNAME, "adams");
  CopyText(block::EntryPersons[1].PCT_PLNAME, "BLANC");
  EXPECT_LT(ComparePersonsByPrintName(0, 1), 0);
  EXPECT_GT(ComparePersonsByPrintName(1, 0), 0);
}

}  // namespace
}  // namespace skx::olympic
