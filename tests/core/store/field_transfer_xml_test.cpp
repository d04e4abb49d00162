/*
 * Checks the XML side of TransferField, where values travel between C++ members and the attributes
 * of one element. The fixture builds a document with a single ROW element; tests write members to
 * it and look at the attributes, or plant attributes and read them into members. Two rules matter
 * most: which values are left out when writing, and whether a missing attribute clears the member
 * or leaves it as it was.
 */
#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstring>
#include <string>

#include "core/store/field_transfer.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_tree_ops.h"

namespace skx::store {
namespace {

class XmlTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    element = document.CreateElement("ROW");
    ASSERT_NE(element, nullptr);
    document.AppendChild(element);
  }
  // Asks libxml2 directly, because a missing attribute has to be told apart from an empty one.
  bool Has(const char* name) {
    return xmlHasProp(element->Dom(), reinterpret_cast<const xmlChar*>(name)) != nullptr;
  }
  std::string Text(const char* name) { return element->AttributeText(name, 0); }
  void Put(const char* name, const char* text) { xml::SetXmlAttribute(element, name, text); }

  xml::XmlDocument document;
  xml::XmlNode* element = nullptr;
};

// Codes '1' and '2' write a zero with its decimals, while '0', 'I' and 'L' write no attribute for
// it. A time is split into hours, minutes and seconds: 3725 = 3600 + 2 * 60 + 5 gives "01:02:05".
TEST_F(XmlTransferTest, WritesOnlyTheValuesItsCodeWrites) {
  struct Case {
    char code;
    int32_t value;     // given to the member of the code's width
    const char* text;  // null: no attribute
  };
  const Case cases[] = {
      {'1', 0, "0.0"},    {'1', 58, "5.8"},   {'2', -50, "-0.50"},     {'2', 0, "0.00"},
      {'2', 168, "1.68"}, {'0', 0, nullptr},  {'0', -3, "-3"},         {'0', 12, "12"},
      {'I', 0, nullptr},  {'I', -9, "-9"},    {'I', 9, "9"},           {'L', 0, nullptr},
      {'L', -1, "-1"},    {'L', 1, "1"},      {'T', 3725, "01:02:05"}, {'T', -1, "00:00:00"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets an attribute of its own, so a value from an earlier case can't satisfy a
    // later one.
    std::string name = "A" + std::to_string(n++);
    int32_t wide = c.value;
    auto narrow = static_cast<int16_t>(c.value);
    // The pointer must lead to a member of the width the code expects; a narrow one under a wide
    // code would be read past its end.
    bool isWide = c.code == '0' || c.code == 'L' || c.code == 'T';
    void* member = isWide ? static_cast<void*>(&wide) : static_cast<void*>(&narrow);
    EXPECT_EQ(TransferField(member, c.code, XFER_TO_XML, element, name.c_str(), 0), 0);
    if (c.text == nullptr) {
      EXPECT_FALSE(Has(name.c_str())) << c.code << " " << c.value;
    } else {
      EXPECT_EQ(Text(name.c_str()), c.text) << c.code << " " << c.value;
    }
  }
}

TEST_F(XmlTransferTest, LettersAndTexts) {
  char letter = 0;
  TransferField(&letter, 'C', XFER_TO_XML, element, "NONE", 0);
  EXPECT_FALSE(Has("NONE"));
  // A tab, a control character, goes out as a blank. The next letter, 0xE9, is negative where char
  // is signed and must not be taken for a control character.
  letter = '\t';
  TransferField(&letter, 'C', XFER_TO_XML, element, "TAB", 0);
  EXPECT_EQ(Text("TAB"), " ");
  letter = static_cast<char>(0xE9);  // above 127 as well
  TransferField(&letter, 'C', XFER_TO_XML, element, "HIGH", 0);
  EXPECT_EQ(Text("HIGH"), "\xE9");

  char empty[4] = "";
  TransferField(empty, 'S', XFER_TO_XML, element, "EMPTY", sizeof(empty));
  EXPECT_FALSE(Has("EMPTY"));
  char group[2] = "B";
  TransferField(group, 'S', XFER_TO_XML, element, "GROUP", sizeof(group));
  EXPECT_EQ(Text("GROUP"), "B");

  // Texts read from XML are cut to the member.
  Put("LONG", "ABCDEFGHIJ");
  // Five bytes hold four letters and the NUL.
  char small[5];
  TransferField(small, 'S', XFER_FROM_XML, element, "LONG", sizeof(small));
  EXPECT_STREQ(small, "ABCD");
  char first = 'z';
  TransferField(&first, 'C', XFER_FROM_XML, element, "LONG", 0);
  EXPECT_EQ(first, 'A');
  // A missing letter clears the member, as a missing text does.
  TransferField(&first, 'C', XFER_FROM_XML, element, "MISSING", 0);
  EXPECT_EQ(first, 0);
}

TEST_F(XmlTransferTest, ReadsMissingAndOddAttributesAsThePartsSay) {
  // A missing text empties the member; a missing integer leaves it.
  char text[10] = "old";
  TransferField(text, 'S', XFER_FROM_XML, element, "MISSING", sizeof(text));
  EXPECT_STREQ(text, "");
  int32_t rank = 17;
  TransferField(&rank, 'L', XFER_FROM_XML, element, "MISSING", 0);
  EXPECT_EQ(rank, 17);
  // Text without leading digits counts like a missing integer and leaves 17 in place. With
  // "-42xyz" the number is taken up to the first character that is not a digit.
  Put("WORD", "abc");
  TransferField(&rank, '0', XFER_FROM_XML, element, "WORD", 0);
  EXPECT_EQ(rank, 17);
  Put("NUMBER", "-42xyz");
  int16_t sort = 5;
  TransferField(&sort, 'I', XFER_FROM_XML, element, "NUMBER", 0);
  EXPECT_EQ(sort, -42);

  struct Case {
    const char* text;  // null: attribute missing
    char code;
    int32_t expected;
  };
  // Unlike integers, scaled numbers and times become 0 when the attribute is missing or blank,
  // which the preset 999 makes visible. Digits beyond the scale are cut: 2.25 in tenths is 22.5
  // and gives 22.
  const Case cases[] = {
      {" ", '1', 0},           {"", '1', 0},        {"2.25", '1', 22},     {"5.8", '1', 58},
      {"-0.05", '1', 0},       {"1.234", '2', 123}, {"-1.005", '2', -100}, {"1.15", '2', 115},
      {nullptr, '2', 0},       {"1:2", 'T', 3720},  {"", 'T', 0},          {nullptr, 'T', 0},
      {"01:02:05", 'T', 3725},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string name = "V" + std::to_string(n++);
    if (c.text != nullptr) Put(name.c_str(), c.text);
    int32_t wide = 999;
    int16_t narrow = 999;
    void* member = c.code == 'T' ? static_cast<void*>(&wide) : static_cast<void*>(&narrow);
    TransferField(member, c.code, XFER_FROM_XML, element, name.c_str(), 0);
    EXPECT_EQ(c.code == 'T' ? wide : narrow, c.expected)
        << (c.text ? c.text : "(missing)") << " " << c.code;
  }
}

TEST_F(XmlTransferTest, LongTextsAreWrittenUpTo255Characters) {
  char text[301];
  std::memset(text, 'q', 300);
  text[300] = '\0';
  TransferField(text, 'S', XFER_TO_XML, element, "LONG", sizeof(text));
  // Read through libxml2 itself to measure what was stored. The call returns a copy that the
  // caller has to release with xmlFree.
  xmlChar* stored = xmlGetProp(element->Dom(), reinterpret_cast<const xmlChar*>("LONG"));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(stored)), 255u);
  xmlFree(stored);
}

}  // namespace
}  // namespace skx::store
