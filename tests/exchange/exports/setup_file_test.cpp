// Segment setup files: what the export writes, and the import that fills a
// prepared segment record from the setups that match.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/store/records.h"
#include "core/xml/xml_document.h"
#include "exchange/format/exchange_document.h"
#include "exchange/setup_file/setup_file.h"
#include "support/temp_folder.h"

namespace skx::exchange {
namespace {

// The record ApplySegmentSetup prepares.
std::unique_ptr<store::ScpRecord> Prepared() {
  auto setup = std::make_unique<store::ScpRecord>();
  // A majority slot holds the zero-based number of a deduction, so 0 would name the first
  // deduction and -1 has to stand for none.
  for (int16_t& slot : setup->SCP_DEMJnn) slot = -1;
  // The import stores 'A' and '0' when Ded_Edit and Ded_ValCat are absent. 0xFF is neither, so an
  // untouched slot can be told from one filled with defaults.
  for (int n = 0; n < DEDUCTION_SLOTS; ++n) {
    setup->SCP_DEEDnn[n] = '\xFF';
    setup->SCP_DEVCnn[n] = '\xFF';
  }
  return setup;
}

// Shares one category, one document and one folder between the export and import steps of a test.
// The tests vary the segment, the category level and the XML text.
class SetupFile : public ::testing::Test {
 protected:
  SetupFile() : category_(std::make_unique<store::CatRecord>()) {
    category_->CAT_TYPE = 'S';
    category_->CAT_LEVEL = 'S';
    category_->CAT_GENDER = 'M';
  }
  // Opens the text as a file and applies its matching setups to the record.
  int32_t Apply(const std::string& text, const store::ScpRecord& segment, store::ScpRecord& setup) {
    folder_.Write("scp.xml", text);
    OpenedDocument opened;
    std::string reason;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns int32_t.
    EXPECT_TRUE(OpenDocument(document_, folder_.File("scp.xml"), opened, reason)) << reason;
    return ApplyMatchingSetups(document_, *category_, segment, setup, folder_.File("scp.xml"));
  }

  support::TempFolder folder_;
  // Reused without a reset: the round trip exports through it and then opens the file into it, so
  // OpenDocument has to replace the old tree.
  xml::XmlDocument document_;
  std::unique_ptr<store::CatRecord> category_;
};

TEST_F(SetupFile, RoundTripRestoresParametersComponentsAndDeductions) {
  auto segment = std::make_unique<store::ScpRecord>();
  segment->SCP_TYPE = 'F';
  std::strcpy(segment->SCP_NAME, "K\xFCr der Herren");
  std::strcpy(segment->SCP_SNAM, "FS");
  std::strcpy(segment->SCP_NAME2L, "Free Skating");
  // Factors are whole numbers with implied decimals: 200 is written as 2.00 here, while 15 in
  // SCP_CRFRGN has one decimal and is written as 1.5.
  segment->SCP_FACTOR = 200;
  segment->SCP_CRFRGN = 15;
  segment->SCP_OFPTIM = 240;
  segment->SCP_OFPTLI = 'E';
  segment->SCP_OFPT2H = 120;
  segment->SCP_ELFRH2 = 11;
  segment->SCP_ELBVF2 = 50;
  segment->SCP_MPRIO = '1';
  segment->SCP_WBG_ID = 0;
  segment->SCP_QCRITI = '\xC9';
  segment->SCP_QNUM = -3;
  std::strcpy(segment->SCP_CRITnn[0], "Skating Skills");
  std::strcpy(segment->SCP_CRSHnn[0], "SS");
  segment->SCP_CRFRnn[0] = 320;
  std::strcpy(segment->SCP_CRITnn[4], "Pr\xE9sentation");
  std::strcpy(segment->SCP_CRSHnn[4], "PR");
  segment->SCP_CRFRnn[4] = -160;
  std::strcpy(segment->SCP_DEDUnn[0], "Falls");
  segment->SCP_DEFRnn[0] = 100;
  segment->SCP_DEEDnn[0] = 'E';
  segment->SCP_DEVCnn[0] = '1';
  std::strcpy(segment->SCP_DEDUnn[5], "Costume");
  segment->SCP_DEFRnn[5] = 50;
  segment->SCP_DEEDnn[5] = 'J';
  segment->SCP_DEVCnn[5] = '2';
  // Majority slot 1 names deduction slot 5, Costume. The two others need -1, since a 0 left there
  // would name slot 0, Falls.
  segment->SCP_DEMJnn[0] = -1;
  segment->SCP_DEMJnn[1] = 5;
  segment->SCP_DEMJnn[2] = -1;

  std::string reason;
  ASSERT_TRUE(
      WriteSegmentSetupFile(document_, *category_, *segment, folder_.File("scp.xml"), reason))
      << reason;
  const std::string bytes = folder_.Read("scp.xml");
  // The record's single byte FC becomes the UTF-8 pair C3 BC. Segment_Parameter follows its
  // parent's tag directly, so the match also fails if white space is put between the elements.
  EXPECT_NE(bytes.find("<Segment_Setup Cat_Type=\"S\" Cat_Level=\"S\" Cat_Gender=\"M\" "
                       "Scp_Type=\"F\"><Segment_Parameter Scp_Name=\"K\xC3\xBCr der Herren\""),
            std::string::npos)
      << bytes;
  EXPECT_NE(bytes.find("Scp_Factor=\" 2.00\" General_Component_Factor=\" 1.5\" Prf_Time=\"240\""),
            std::string::npos);
  // File numbers start at 1 and array slots at 0: deduction slot 5 gives Ded_Index 6, and majority
  // slot 1 gives Ded_Majority 2. The factor 50 becomes 0.50 with a leading space.
  EXPECT_NE(bytes.find("<Deduction Ded_Index=\"6\" Ded_Name=\"Costume\" Ded_Factor=\" 0.50\" "
                       "Ded_Majority=\"2\" Ded_Edit=\"J\" Ded_ValCat=\"2\"/>"),
            std::string::npos);
  // No majority slot names Falls, so Ded_Edit comes right after Ded_Factor with no Ded_Majority
  // between them.
  EXPECT_NE(bytes.find("<Deduction Ded_Index=\"1\" Ded_Name=\"Falls\" Ded_Factor=\" 1.00\" "
                       "Ded_Edit=\"E\""),
            std::string::npos);

  auto setup = Prepared();
  ASSERT_EQ(Apply(bytes, *segment, *setup), 1);
  EXPECT_STREQ(setup->SCP_NAME, "K\xFCr der Herren");
  EXPECT_STREQ(setup->SCP_SNAM, "FS");
  EXPECT_STREQ(setup->SCP_TVNAME, "Free Skating");  // the print name goes there
  EXPECT_STREQ(setup->SCP_NAME2L, "");
  EXPECT_EQ(setup->SCP_FACTOR, 200);
  EXPECT_EQ(setup->SCP_CRFRGN, 15);
  EXPECT_EQ(setup->SCP_OFPTIM, 240);
  EXPECT_EQ(setup->SCP_OFPTLI, 'E');
  EXPECT_EQ(setup->SCP_OFPT2H, 120);
  EXPECT_EQ(setup->SCP_ELFRH2, 11);
  EXPECT_EQ(setup->SCP_ELBVF2, 50);
  EXPECT_EQ(setup->SCP_MPRIO, '1');
  EXPECT_EQ(setup->SCP_WBG_ID, 0);
  EXPECT_EQ(setup->SCP_QCRITI, '\xC9');
  EXPECT_EQ(setup->SCP_QNUM, -3);
  EXPECT_STREQ(setup->SCP_CRITnn[0], "Skating Skills");
  EXPECT_STREQ(setup->SCP_CRSHnn[0], "SS");
  EXPECT_EQ(setup->SCP_CRFRnn[0], 320);
  EXPECT_STREQ(setup->SCP_CRITnn[4], "Pr\xE9sentation");
  EXPECT_EQ(setup->SCP_CRFRnn[4], -160);
  EXPECT_STREQ(setup->SCP_CRITnn[1], "");  // skipped slots stay as prepared
  EXPECT_STREQ(setup->SCP_DEDUnn[0], "Falls");
  EXPECT_EQ(setup->SCP_DEFRnn[0], 100);
  EXPECT_EQ(setup->SCP_DEEDnn[0], 'E');
  EXPECT_EQ(setup->SCP_DEVCnn[0], '1');
  EXPECT_STREQ(setup->SCP_DEDUnn[5], "Costume");
  EXPECT_EQ(setup->SCP_DEFRnn[5], 50);
  EXPECT_EQ(setup->SCP_DEEDnn[5], 'J');
  EXPECT_EQ(setup->SCP_DEVCnn[5], '2');
  // Slot 1 had no deduction in the export, so the marker from Prepared is still there and no
  // default was written over it.
  EXPECT_EQ(setup->SCP_DEEDnn[1], '\xFF');
  EXPECT_EQ(setup->SCP_DEMJnn[0], -1);
  EXPECT_EQ(setup->SCP_DEMJnn[1], 5);
  EXPECT_EQ(setup->SCP_DEMJnn[2], -1);
}

// Offers three setups, of which the first and third fit a category without a level and a segment
// of type S. The third also tries indexes at and past the limits.
TEST_F(SetupFile, ImportChoosesByCategoryAndSegmentAndTheLastMatchWins) {
  auto segment = std::make_unique<store::ScpRecord>();
  segment->SCP_TYPE = 'S';
  // Character 0 fits both an empty Cat_Level, as in First, and a missing one, as in Second.
  category_->CAT_LEVEL = '\0';
  // Com_Index 9 is the eleventh Component child. The ten before it include one numbered 0 and one
  // with no number, so even children that fill no slot count towards the ten that are read.
  const std::string text =
      "<QEVSkorix><Segment_Setup_List>"
      // No level: matches the category whose level is character 0.
      "<Segment_Setup Cat_Type=\"S\" Cat_Level=\"\" Cat_Gender=\"M\" Scp_Type=\"S\">"
      "<Segment_Parameter Scp_Name=\"First\" Scp_Factor=\" 1.00\"/></Segment_Setup>"
      "<Other/>"
      "<Segment_Setup Cat_Type=\"S\" Cat_Gender=\"M\" Scp_Type=\"F\">"
      "<Segment_Parameter Scp_Name=\"Free\"/></Segment_Setup>"
      "<Segment_Setup Cat_Type=\"S\" Cat_Gender=\"M\" Scp_Type=\"S\">"
      "<Segment_Parameter Scp_Name=\"Second\"/>"
      "<Component_List>"
      "<Component Com_Index=\"11\" Com_Name=\"eleven\"/><Component Com_Index=\"0\" Com_Name=\"z\"/>"
      "<Component Com_Name=\"none\"/><Component Com_Index=\"2\" Com_Name=\"Two\"/>"
      "<Component Com_Index=\"3\" Com_Name=\"" +
      std::string(60, 'x') +
      "\"/>"
      "<Component Com_Index=\"4\"/><Component Com_Index=\"5\"/><Component Com_Index=\"6\"/>"
      "<Component Com_Index=\"7\"/><Component Com_Index=\"8\"/>"
      "<Component Com_Index=\"9\" Com_Name=\"eleventh\"/></Component_List>"
      "<Deduction_List><Deduction Ded_Index=\"17\" Ded_Name=\"Last\" Ded_Majority=\"3\"/>"
      "<Deduction Ded_Index=\"18\" Ded_Name=\"beyond\"/></Deduction_List>"
      "</Segment_Setup></Segment_Setup_List></QEVSkorix>";
  auto setup = Prepared();
  // Two setups match and the result is still 1, so it is a flag and not a count.
  ASSERT_EQ(Apply(text, *segment, *setup), 1);
  EXPECT_STREQ(setup->SCP_NAME, "Second");
  // Second has no print name, so its ordinary name is used for SCP_TVNAME.
  EXPECT_STREQ(setup->SCP_TVNAME, "Second");
  EXPECT_EQ(setup->SCP_FACTOR, 100);  // absent: 1.00
  EXPECT_EQ(setup->SCP_ELFRH2, 10);
  EXPECT_EQ(setup->SCP_QCRITI, 'A');
  EXPECT_STREQ(setup->SCP_CRITnn[1], "Two");
  EXPECT_EQ(setup->SCP_CRFRnn[1], 100);
  EXPECT_EQ(std::strlen(setup->SCP_CRITnn[2]), 40u);
  EXPECT_STREQ(setup->SCP_CRITnn[8], "");  // the eleventh child is not read
  // Index 0 and a missing index must not end up in slot 0.
  EXPECT_STREQ(setup->SCP_CRITnn[0], "");
  EXPECT_STREQ(setup->SCP_DEDUnn[16], "Last");
  // An absent Ded_Edit gives 'A' and an absent Ded_ValCat gives '0', both replacing the 0xFF from
  // Prepared.
  EXPECT_EQ(setup->SCP_DEEDnn[16], 'A');
  EXPECT_EQ(setup->SCP_DEVCnn[16], '0');
  // Ded_Majority 3 selects majority slot 2, which receives 17 - 1 = 16 as the deduction's slot.
  EXPECT_EQ(setup->SCP_DEMJnn[2], 16);

  // A match without parameters still fills its slots, and decides the result.
  auto partial = Prepared();
  // The setup named P alone would give 1; the later one without Segment_Parameter turns the result
  // to 0.
  EXPECT_EQ(Apply("<QEVSkorix><Segment_Setup_List>"
                  "<Segment_Setup Cat_Type=\"S\" Cat_Gender=\"M\" Scp_Type=\"S\">"
                  "<Segment_Parameter Scp_Name=\"P\"/></Segment_Setup>"
                  "<Segment_Setup Cat_Type=\"S\" Cat_Gender=\"M\" Scp_Type=\"S\"><Component_List>"
                  "<Component Com_Index=\"1\" Com_Name=\"One\" Com_Factor=\"1.6\"/>"
                  "</Component_List></Segment_Setup></Segment_Setup_List></QEVSkorix>",
                  *segment, *partial),
            0);
  EXPECT_STREQ(partial->SCP_CRITnn[0], "One");
  EXPECT_EQ(partial->SCP_CRFRnn[0], 160);

  auto none = Prepared();
  EXPECT_EQ(Apply("<Other><Segment_Setup_List/></Other>", *segment, *none), 0);
  EXPECT_STREQ(none->SCP_NAME, "");
}

TEST_F(SetupFile, ImportOfMissingOrUnsoundFilesFindsNothing) {
  auto segment = std::make_unique<store::ScpRecord>();
  auto setup = Prepared();
  // ImportSegmentSetup opens the file itself. A missing file gives the same 0 as a file without a
  // match, so the number alone does not tell a caller which it was.
  EXPECT_EQ(ImportSegmentSetup(nullptr, *category_, *segment, *setup,
                               folder_.File("missing.xml").c_str()),
            0);
  folder_.Write("bad.xml", "<!DOCTYPE QEVSkorix [<!ENTITY e \"x\">]><QEVSkorix>&e;</QEVSkorix>");
  EXPECT_EQ(
      ImportSegmentSetup(nullptr, *category_, *segment, *setup, folder_.File("bad.xml").c_str()),
      0);
  EXPECT_STREQ(setup->SCP_NAME, "");
}

}  // namespace
}  // namespace skx::exchange
