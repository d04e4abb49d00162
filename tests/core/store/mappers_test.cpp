// The mappings that are written out by hand: each lands in the fields and
// attributes its table names.
#include "core/store/mappers.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/store/records.h"
#include "core/store/table_descriptions.h"
#include "core/store/table_schema.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "platform/os/cp1252_text.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/temp_folder.h"

namespace skx::store {
namespace {

// Gives each test a real table with the field layout of its description, or an XML element, to run
// one mapper against. One table and one document exist at a time, each replaced by the next call
// of its helper.
class MapperTest : public ::testing::Test {
 protected:
  // A fresh table of that code with one blank current row.
  xbase::Table* Table(const char* code) {
    const TableDescription* description = FindTableDescription(code);
    int result = 0;
    // Assigning the new table destroys the one before it, so a pointer from an earlier call must
    // not be used any more.
    table = xbase::Table::Create(folder.path() + "/" + code + ".dbf", FieldDefsOf(*description), {},
                                 &result);
    EXPECT_EQ(result, xbase::kOk);
    EXPECT_EQ(table->AppendBlank(), xbase::kOk);
    return table.get();
  }
  std::string Stored(const char* name) {
    // Cuts the padding on the right but keeps leading blanks, so right-aligned numbers are
    // expected as " 4" or "   12".
    return std::string(os::TrimRight(table->FieldByName(name)->Str()));
  }
  void Store(const char* name, const char* text) {
    ASSERT_EQ(table->FieldByName(name)->Assign(text), xbase::kOk);
  }

  xml::XmlNode* Element() {
    // A new document replaces the previous one, and an element from an earlier call goes with it.
    document = std::make_unique<xml::XmlDocument>();
    xml::XmlNode* element = document->CreateElement("ROW");
    document->AppendChild(element);
    return element;
  }
  static bool Has(xml::XmlNode* element, const char* name) {
    return xmlHasProp(element->Dom(), reinterpret_cast<const xmlChar*>(name)) != nullptr;
  }

  support::TempFolder folder;
  std::unique_ptr<xbase::Table> table;
  std::unique_ptr<xml::XmlDocument> document;
};

TEST_F(MapperTest, JudgesOutListIsOneTextInTheTableAndNumberedAttributesInXml) {
  auto scp = std::make_unique<ScpRecord>();
  // Index 2 is the third piece of the text and, in XML, the attribute numbered 03.
  scp->SCP_JOUTnn[2] = 5;
  TransferScpFields(ACCESS_WRITE, scp.get(), Table("SCP"));
  EXPECT_EQ(Stored("SCP_JOUT"), "0,0,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  auto back = std::make_unique<ScpRecord>();
  // Presetting 9 shows that the zeros in the text are really read into the array.
  for (int16_t& n : back->SCP_JOUTnn) n = 9;
  TransferScpFields(ACCESS_READ, back.get(), table.get());
  EXPECT_EQ(std::memcmp(back->SCP_JOUTnn, scp->SCP_JOUTnn, sizeof(scp->SCP_JOUTnn)), 0);

  // Pieces set their elements; an element without a piece, or whose piece
  // is the unchanged mark, keeps its value; an empty piece counts as 0.
  Store("SCP_JOUT", "3,4");
  TransferScpFields(ACCESS_READ, back.get(), table.get());
  EXPECT_EQ(back->SCP_JOUTnn[0], 3);
  EXPECT_EQ(back->SCP_JOUTnn[1], 4);
  EXPECT_EQ(back->SCP_JOUTnn[2], 5);
  EXPECT_EQ(back->SCP_JOUTnn[21], 0);
  Store("SCP_JOUT", "\x06,,7");
  TransferScpFields(ACCESS_READ, back.get(), table.get());
  EXPECT_EQ(back->SCP_JOUTnn[0], 3);
  EXPECT_EQ(back->SCP_JOUTnn[1], 0);
  EXPECT_EQ(back->SCP_JOUTnn[2], 7);
  // An entirely empty text has no pieces and changes nothing, whereas the empty piece between two
  // commas above set its element to 0.
  Store("SCP_JOUT", "");
  TransferScpFields(ACCESS_READ, back.get(), table.get());
  EXPECT_EQ(back->SCP_JOUTnn[2], 7);

  // Numbers too wide for the field: only whole numbers are stored.
  for (int16_t& n : scp->SCP_JOUTnn) n = -32000;
  TransferScpFields(ACCESS_WRITE, scp.get(), table.get());
  std::string stored = Stored("SCP_JOUT");
  EXPECT_LE(stored.size(), 125u);
  EXPECT_EQ(stored.back(), '0');
  EXPECT_EQ(stored.size() % 7, 6u);  // "-32000" pieces joined by commas

  xml::XmlNode* element = Element();
  // In XML a zero element and an empty group are left out, and the joined text of the table does
  // not appear as an attribute.
  scp->SCP_JOUTnn[2] = 5;
  scp->SCP_JOUTnn[3] = 0;
  scp->SCP_GROUP[0] = '\0';
  TransferScpFields(XFER_TO_XML, scp.get(), element);
  EXPECT_STREQ(element->AttributeText("SCP_JOUT03", 0), "5");
  EXPECT_FALSE(Has(element, "SCP_JOUT04"));
  EXPECT_FALSE(Has(element, "SCP_JOUT"));
  EXPECT_FALSE(Has(element, "SCP_GROUP"));
  EXPECT_FALSE(Has(element, "SCP_DATA"));
}

TEST_F(MapperTest, ElementValuesFollowTheGradeOrder) {
  Table("ELM");
  // The number in the field name is not the index: ELM_VAL4 lands at 5, ELM_VAL10 at 9 and
  // ELM_VAL8 at 0. Values are held in hundredths, so 4.20 is 420 and -1.5 is -150.
  Store("ELM_VAL4", "4.20");
  Store("ELM_VAL10", "1.68");
  Store("ELM_VAL8", "-1.5");
  Store("ELM_GRPSYN", "AB");
  ElmRecord elm{};
  TransferElmFields(ACCESS_READ, &elm, table.get());
  EXPECT_EQ(elm.ELM_VAL[5], 420);
  EXPECT_EQ(elm.ELM_VAL[9], 168);
  EXPECT_EQ(elm.ELM_VAL[0], -150);
  EXPECT_EQ(elm.ELM_GRPSYN, 'A');
  // ELM_GRPSYN is a single letter in the record, so reading "AB" and writing it back leaves "A" in
  // the table.
  TransferElmFields(ACCESS_WRITE, &elm, table.get());
  EXPECT_EQ(Stored("ELM_GRPSYN"), "A");
  EXPECT_EQ(Stored("ELM_VAL4"), " 4.20");

  xml::XmlNode* element = Element();
  TransferElmFields(XFER_TO_XML, &elm, element);
  EXPECT_STREQ(element->AttributeText("ELM_VAL1", 0), "0.00");  // every value, also 0
  EXPECT_STREQ(element->AttributeText("ELM_CALCBV", 0), "0.00");
  EXPECT_STREQ(element->AttributeText("ELM_VAL10", 0), "1.68");
}

TEST_F(MapperTest, MembersSmallerThanTheirFieldsTakeTheFirstCharacters) {
  Table("ELM");
  // The field takes 20 characters, but the member keeps 15 and the NUL. The other two cases follow
  // the same rule: TIM_NAME keeps 31 of 32 characters, PEL_2TCE05 keeps 4 of 8.
  Store("ELM_SNAME", "ABCDEFGHIJKLMNOPQRST");
  ElmRecord elm{};
  TransferElmFields(ACCESS_READ, &elm, table.get());
  EXPECT_STREQ(elm.ELM_SNAME, "ABCDEFGHIJKLMNO");

  Table("TIM");
  Store("TIM_NAME", "12345678901234567890123456789012");
  TimRecord tim{};
  TransferTimFields(ACCESS_READ, &tim, table.get());
  EXPECT_STREQ(tim.TIM_NAME, "1234567890123456789012345678901");

  Table("PEL");
  Store("PEL_2TCE05", "12345678");
  auto pel = std::make_unique<PelRecord>();
  TransferPelFields(ACCESS_READ, pel.get(), table.get());
  // Both numbers in a field name count from 1 and the indexes from 0, so PEL_2TCE05 is [1][4].
  EXPECT_STREQ(pel->PEL_nTCEnn[1][4], "1234");
}

TEST_F(MapperTest, BestsStoreOnlyTheLastColumnOfTheirPlaceArrays) {
  BstRecord bst{};
  // The first index chooses between the field without and the field with the S, as in BST_PLACE
  // and BST_SPLACE. Column 3 is the one that is stored; the 11 in column 0 is there to show that
  // it reaches no field.
  bst.BestPlaces[0][3] = 4;
  bst.BestPlaces[1][3] = 6;
  bst.BestIndexes[0][3] = 8;
  bst.BestIndexes[1][3] = 9;
  bst.BestPlaces[0][0] = 11;
  TransferBstFields(ACCESS_WRITE, &bst, Table("BST"));
  EXPECT_EQ(Stored("BST_PLACE"), " 4");
  EXPECT_EQ(Stored("BST_SPLACE"), " 6");
  EXPECT_EQ(Stored("BST_INDEX"), " 8");
  EXPECT_EQ(Stored("BST_SINDEX"), " 9");
  BstRecord back{};
  back.BestPlaces[0][0] = 33;
  TransferBstFields(ACCESS_READ, &back, table.get());
  EXPECT_EQ(back.BestPlaces[0][3], 4);
  EXPECT_EQ(back.BestPlaces[1][3], 6);
  EXPECT_EQ(back.BestIndexes[1][3], 9);
  EXPECT_EQ(back.BestPlaces[0][0], 33);  // not stored: as it was
}

TEST_F(MapperTest, Je4SlotTenIsTheDigitZeroAndSlotNineStaysInMemory) {
  auto je4 = std::make_unique<Je4Record>();
  // Slot 10 maps to 00 in the two-digit names and to 0 in the others, while slot 2 maps to 03 and
  // 3. The second index adds its own two digits counted from 1, so [10][0] is JE4_SCR001, [10][14]
  // is JE4_SCR015 and [2][0] is JE4_SCR301.
  std::strcpy(je4->JE4_SNAMnn[10], "dev total");
  std::strcpy(je4->JE4_SNAMnn[2], "third");
  std::strcpy(je4->JE4_SNAMnn[9], "tenth");
  je4->JE4_DIFFVn[10] = 12;
  je4->JE4_SCRnnn[10][0] = 101;
  je4->JE4_SCRnnn[10][14] = 115;
  je4->JE4_SCRnnn[2][0] = 31;
  je4->JE4_DIFnnn[10][4] = 5;
  je4->JE4_HILnnn[10][14] = 1;
  je4->JE4_SCRnnn[9][0] = 99;
  TransferJe4Fields(ACCESS_WRITE, je4.get(), Table("JE4"));
  EXPECT_EQ(Stored("JE4_SNAM00"), "dev total");
  EXPECT_EQ(Stored("JE4_SNAM03"), "third");
  EXPECT_EQ(Stored("JE4_DIFFV0"), "   12");
  EXPECT_EQ(Stored("JE4_SCR001"), "  101");
  EXPECT_EQ(Stored("JE4_SCR015"), "  115");
  EXPECT_EQ(Stored("JE4_SCR301"), "   31");
  EXPECT_EQ(Stored("JE4_DIF005"), "    5");
  EXPECT_EQ(Stored("JE4_HIL015"), " 1");
  auto back = std::make_unique<Je4Record>();
  // Slot 9 has no field, so reading a row must leave whatever the record held there.
  std::strcpy(back->JE4_SNAMnn[9], "kept");
  back->JE4_SCRnnn[9][0] = 77;
  TransferJe4Fields(ACCESS_READ, back.get(), table.get());
  EXPECT_STREQ(back->JE4_SNAMnn[10], "dev total");
  EXPECT_EQ(back->JE4_SCRnnn[10][14], 115);
  EXPECT_STREQ(back->JE4_SNAMnn[9], "kept");
  EXPECT_EQ(back->JE4_SCRnnn[9][0], 77);
}

TEST_F(MapperTest, PerformanceTimesDeductionsAndMarks) {
  auto prf = std::make_unique<PrfRecord>();
  // Seconds go out as hh:mm:ss: 4000 is 3600 + 6 * 60 + 40, stored as "01:06:40".
  prf->PRF_JDGTIM = 95;
  prf->PRF_PRETIM = 4000;
  // Columns 0 to 9 of a deduction row go to D01 to D10, column 10 goes to DED, and column 11 has
  // no field.
  prf->PRF_EnnDnn[4][10] = 77;   // PRF_E05DED
  prf->PRF_EnnDnn[4][11] = 500;  // the sum: not stored
  prf->PRF_EnnDnn[0][9] = 3;     // PRF_E01D10
  // Element grades are stored for 15 columns, so index 15 is dropped here. PRF_CnnJnn does have a
  // sixteenth field, and its index 15 becomes J16.
  prf->PRF_EnnJnn[19][14] = 13;
  prf->PRF_EnnJnn[19][15] = 2;   // column 16: not stored
  prf->PRF_CnnJnn[9][15] = 750;  // PRF_C10J16
  prf->Calculated = 1;
  TransferPrfFields(ACCESS_WRITE, prf.get(), Table("PRF"));
  EXPECT_EQ(Stored("PRF_JDGTIM"), "00:01:35");
  EXPECT_EQ(Stored("PRF_PRETIM"), "01:06:40");
  EXPECT_EQ(Stored("PRF_E05DED"), "   77");
  EXPECT_EQ(Stored("PRF_E01D10"), "    3");
  EXPECT_EQ(Stored("PRF_E20J15"), "13");
  EXPECT_EQ(Stored("PRF_C10J16"), "  750");
  // An empty time text reads as 0 and replaces the 8 set below. Members without a field, the sum
  // in column 11 and Calculated, keep what the record held before the read.
  Store("PRF_PRETIM", "");
  auto back = std::make_unique<PrfRecord>();
  back->PRF_PRETIM = 8;
  back->PRF_EnnDnn[4][11] = 9;
  back->Calculated = 0;
  TransferPrfFields(ACCESS_READ, back.get(), table.get());
  EXPECT_EQ(back->PRF_JDGTIM, 95);
  EXPECT_EQ(back->PRF_PRETIM, 0);
  EXPECT_EQ(back->PRF_EnnDnn[4][10], 77);
  EXPECT_EQ(back->PRF_EnnDnn[4][11], 9);
  EXPECT_EQ(back->Calculated, 0);

  // In XML an empty grade is written as 9, an empty mark or vote as its own
  // negative value; zero marks and votes are not written.
  auto marks = std::make_unique<PrfRecord>();
  // Each kind of value sits in the first row of its array, so the attribute names begin at 01. The
  // sixteenth grade column is missing from the XML as it is from the table.
  marks->PRF_EnnJnn[0][0] = 9;
  marks->PRF_CnnJnn[0][0] = -9;
  marks->PRF_CnnJnn[0][1] = 0;
  marks->PRF_CnnJnn[0][2] = 825;
  marks->PRF_DnnJnn[0][0] = -99;
  xml::XmlNode* element = Element();
  TransferPrfFields(XFER_TO_XML, marks.get(), element);
  EXPECT_STREQ(element->AttributeText("PRF_E01J01", 0), "9");
  EXPECT_STREQ(element->AttributeText("PRF_C01J01", 0), "-9");
  EXPECT_FALSE(Has(element, "PRF_C01J02"));
  EXPECT_STREQ(element->AttributeText("PRF_C01J03", 0), "825");
  EXPECT_STREQ(element->AttributeText("PRF_D01J01", 0), "-99");
  EXPECT_FALSE(Has(element, "PRF_E01J16"));
}

TEST_F(MapperTest, TeamRunsNumberedFromTwentyOne) {
  CteRecord cte{};
  // The run fields count from 21, so index 0 is CTE_POIN21 and index 7 is CTE_PSTA28. The team ids
  // count from 1, and there index 7 is CTE_TEMID8.
  cte.CTE_POIN2n[0] = 11;
  cte.CTE_PSTA2n[7] = 3;
  cte.CTE_TEMIDn[7] = 42;
  TransferCteFields(ACCESS_WRITE, &cte, Table("CTE"));
  EXPECT_EQ(Stored("CTE_POIN21"), "11");
  EXPECT_EQ(Stored("CTE_PSTA28"), " 3");
  EXPECT_EQ(Stored("CTE_TEMID8"), "42");
}

TEST_F(MapperTest, OlderPerformanceMarksInTenths) {
  Table("PER");
  // The first digit is the row and the rest the column, both from 1: PER_MRK214 is [1][13] and
  // PER_DMRK29 is [1][8]. The S in PER_MRK3S stands for the column after the fourteenth, index 14.
  // Marks are held in tenths, so 5.8 is 58.
  Store("PER_MRK214", "5.8");
  Store("PER_MRK3S", "1.2");
  Store("PER_DMRK29", "3.3");
  Store("PER_LOCK", "1");
  auto per = std::make_unique<PerRecord>();
  TransferPerFields(ACCESS_READ, per.get(), table.get());
  EXPECT_EQ(per->PER_MRK[1][13], 58);
  EXPECT_EQ(per->PER_MRK[2][14], 12);
  EXPECT_EQ(per->PER_DMRK[1][8], 33);
  EXPECT_EQ(per->PER_LOCK, 1);
  TransferPerFields(ACCESS_WRITE, per.get(), table.get());
  EXPECT_EQ(Stored("PER_MRK214"), " 5.8");
  xml::XmlNode* element = Element();
  TransferPerFields(XFER_TO_XML, per.get(), element);
  EXPECT_STREQ(element->AttributeText("PER_MRK214", 0), "5.8");
  // A zero mark is written as "0.0" here, while PRF leaves out its zero marks.
  EXPECT_STREQ(element->AttributeText("PER_MRK101", 0), "0.0");
}

TEST_F(MapperTest, XmlAttributesOfEmptyValuesAndMissingAttributes) {
  // A template output definition keeps its EVT_ID -1; OOU_WNFLAG never travels.
  OouRecord oou{};
  oou.EVT_ID = -1;
  // Set to a visible letter, so its absence from the XML and the blank field in the table show
  // that the mapper skips it both ways.
  oou.OOU_WNFLAG = 'X';
  xml::XmlNode* element = Element();
  TransferOouFields(XFER_TO_XML, &oou, element);
  EXPECT_STREQ(element->AttributeText("EVT_ID", 0), "-1");
  EXPECT_FALSE(Has(element, "OOU_WNFLAG"));
  TransferOouFields(ACCESS_WRITE, &oou, Table("OOU"));
  EXPECT_EQ(Stored("OOU_WNFLAG"), "");

  // A missing TEM_SORT or PAR_WRANK keeps the member; a TEM_SORT of 0 is not written.
  TemRecord tem{};
  element = Element();
  TransferTemFields(XFER_TO_XML, &tem, element);
  EXPECT_FALSE(Has(element, "TEM_SORT"));
  tem.TEM_SORT = 6;
  // The element was just written from a TEM_SORT of 0 and so lacks the attribute; reading it back
  // therefore leaves the 6.
  TransferTemFields(XFER_FROM_XML, &tem, element);
  EXPECT_EQ(tem.TEM_SORT, 6);
  ParRecord par{};
  par.PAR_WRANK = 12;
  TransferParFields(XFER_FROM_XML, &par, Element());
  EXPECT_EQ(par.PAR_WRANK, 12);
}

// A mapper looks its fields up once per table object. A table opened after
// another one was closed (often at the same address) must be read by its own
// layout, and a field it lacks is reported on every row as before.
TEST_F(MapperTest, EachTableObjectIsReadByItsOwnLayout) {
  // Static, so that the lambda below reaches it without a capture. It is cleared because it would
  // keep its names if the test ran twice in one process.
  static std::vector<std::string> missing;
  missing.clear();
  SetMissingFieldHook([](const char* name) { missing.push_back(name); });
  auto open = [&](const std::vector<xbase::FieldDef>& fields, const char* file) {
    // The old table is closed before the new one is created, which lets the new object take the
    // same address. Assigning over it would keep both alive during Create, and field positions
    // remembered by address alone would then go unnoticed.
    table.reset();
    int result = 0;
    table = xbase::Table::Create(folder.path() + "/" + file, fields, {}, &result);
    ASSERT_EQ(result, xbase::kOk);
    for (const char* id : {"7", "8"}) {
      ASSERT_EQ(table->AppendBlank(), xbase::kOk);
      // One of the layouts below lacks ELL_ID, so a field is filled only if the table has it.
      if (table->FieldByName("ELL_ID") != nullptr) Store("ELL_ID", id);
      Store("ELL_DETAIL", id[0] == '7' ? "SEVEN" : "EIGHT");
      if (table->FieldByName("ELL_ELM_ID") != nullptr) Store("ELL_ELM_ID", "41");
    }
  };
  auto read = [&](int32_t recno) {
    EllRecord row{};
    // A preset that no row contains: -5 in the result means that the mapper left the member alone.
    row.ELL_ID = -5;
    EXPECT_EQ(table->Go(recno), xbase::kOk);
    TransferEllFields(ACCESS_READ, &row, table.get());
    return std::to_string(row.ELL_ID) + "/" + std::to_string(row.ELL_ELM_ID) + "/" + row.ELL_DETAIL;
  };

  open({{"ELL_ID", 'N', 8, 0}, {"ELL_ELM_ID", 'N', 8, 0}, {"ELL_DETAIL", 'C', 20, 0}}, "A.dbf");
  EXPECT_EQ(read(1), "7/41/SEVEN");
  EXPECT_EQ(read(2), "8/41/EIGHT");
  // The same three fields in another order and with other widths. Positions kept from A.dbf would
  // read the wrong bytes of the row.
  open({{"ELL_DETAIL", 'C', 30, 0}, {"ELL_ELM_ID", 'N', 4, 0}, {"ELL_ID", 'N', 6, 0}}, "B.dbf");
  EXPECT_EQ(read(2), "8/41/EIGHT");
  open({{"ELL_ELM_ID", 'N', 8, 0}, {"ELL_DETAIL", 'C', 10, 0}}, "C.dbf");
  EXPECT_EQ(read(1), "-5/41/SEVEN");
  EXPECT_EQ(read(2), "-5/41/EIGHT");
  // Two rows were read from C.dbf, and each reports the missing field once, so remembering the
  // lookup must not silence the second report.
  EXPECT_EQ(missing, (std::vector<std::string>{"ELL_ID", "ELL_ID"}));
  // The fixture has no TearDown, so the test itself removes the global hook.
  SetMissingFieldHook(nullptr);
}

}  // namespace
}  // namespace skx::store
