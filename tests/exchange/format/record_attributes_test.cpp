// Records as attributes: the text of every value form, what is left out, and
// what the reading side makes of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "core/store/field_transfer.h"
#include "core/store/mappers.h"
#include "core/store/records.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "exchange/format/exchange_records.h"

namespace skx::exchange {
namespace {

using store::TransferField;
using store::XFER_FROM_XML;
using store::XFER_TO_XML;

// Moves values through one attribute named F on a Row element. The code letter given to
// TransferField selects the value's form, and with it the type the member pointer must have.
class RecordAttributes : public ::testing::Test {
 protected:
  // The element belongs to the document made here. A further call destroys that document, so an
  // element from an earlier call must not be used afterwards.
  xml::XmlNode* Fresh() {
    document = std::make_unique<xml::XmlDocument>();
    xml::XmlNode* element = document->CreateElement("Row");
    document->AppendChild(element);
    return element;
  }
  // The attribute text, or "<none>".
  static std::string Attribute(xml::XmlNode* element) {
    if (!xml::XmlHasAttribute(element, "F")) return "<none>";
    return element->AttributeText("F", 0);
  }
  std::unique_ptr<xml::XmlDocument> document;
};

struct IntCase {
  char code;
  int32_t value;
  const char* text;
};

TEST_F(RecordAttributes, IntegersAreWrittenUnlessZeroAndReadBack) {
  const IntCase cases[] = {
      {'0', 17, "17"}, {'0', -1, "-1"}, {'0', 0, "<none>"},    {'L', 123456, "123456"},
      {'L', -7, "-7"}, {'I', -1, "-1"}, {'I', 32767, "32767"}, {'I', 0, "<none>"},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.code) + " " + std::to_string(c.value));
    xml::XmlNode* element = Fresh();
    int32_t wide = c.value;
    int16_t narrow = static_cast<int16_t>(c.value);
    // The pointer is untyped, so it must fit the code: 'I' moves a 16-bit member, '0' and 'L' a
    // 32-bit one.
    void* member = c.code == 'I' ? static_cast<void*>(&narrow) : static_cast<void*>(&wide);
    TransferField(member, c.code, XFER_TO_XML, element, "F", 0);
    EXPECT_EQ(Attribute(element), c.text);
    // Read back over a prepared value: an absent attribute leaves it.
    int32_t wideBack = 99;
    int16_t narrowBack = 99;
    void* back = c.code == 'I' ? static_cast<void*>(&narrowBack) : static_cast<void*>(&wideBack);
    TransferField(back, c.code, XFER_FROM_XML, element, "F", 0);
    // A zero comes back as the prepared 99, so whoever reads these forms has to start from a
    // zeroed record to get zeros.
    const int32_t expected = c.value == 0 ? 99 : c.value;
    EXPECT_EQ(c.code == 'I' ? narrowBack : wideBack, expected);
  }
}

// Unlike the integer forms, these write zero too, so reading gives 0 and not the prepared 99.
TEST_F(RecordAttributes, TenthsHundredthsAndTimesAreAlwaysWritten) {
  struct Case {
    char code;
    int32_t value;
    const char* text;
    int32_t back;
  };
  // '1' and '2' hold tenths and hundredths, so -5 is -0.5 with its sign kept before a whole part
  // of 0. 'T' holds seconds: 3723 = 1 * 3600 + 2 * 60 + 3. A negative time is written as zero and
  // comes back as 0.
  const Case cases[] = {
      {'1', -5, "-0.5", -5},   {'1', 0, "0.0", 0},        {'1', 123, "12.3", 123},
      {'2', 7, "0.07", 7},     {'2', 0, "0.00", 0},       {'2', -1234, "-12.34", -1234},
      {'T', 0, "00:00:00", 0}, {'T', -30, "00:00:00", 0}, {'T', 3723, "01:02:03", 3723},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.code) + " " + std::to_string(c.value));
    xml::XmlNode* element = Fresh();
    int32_t wide = c.value;
    int16_t narrow = static_cast<int16_t>(c.value);
    // Here 'T' is the 32-bit form, and '1' and '2' are 16-bit.
    void* member = c.code == 'T' ? static_cast<void*>(&wide) : static_cast<void*>(&narrow);
    TransferField(member, c.code, XFER_TO_XML, element, "F", 0);
    EXPECT_EQ(Attribute(element), c.text);
    int32_t wideBack = 99;
    int16_t narrowBack = 99;
    void* back = c.code == 'T' ? static_cast<void*>(&wideBack) : static_cast<void*>(&narrowBack);
    TransferField(back, c.code, XFER_FROM_XML, element, "F", 0);
    EXPECT_EQ(c.code == 'T' ? wideBack : narrowBack, c.back);
  }
}

TEST_F(RecordAttributes, CharactersTextsAndMemos) {
  struct Case {
    char value;
    const char* text;
    char back;
  };
  // A tab is written as a space and stays one when read back. Character 0 writes no attribute.
  const Case cases[] = {{'A', "A", 'A'},
                        {'\t', " ", ' '},
                        {'\0', "<none>", '\0'},
                        {'\xE9', "\xE9", '\xE9'},  // é above 127 is kept
                        {'\x9A', "\x9A", '\x9A'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.value)));
    xml::XmlNode* element = Fresh();
    char letter = c.value;
    TransferField(&letter, 'C', XFER_TO_XML, element, "F", 0);
    EXPECT_EQ(Attribute(element), c.text);
    // Unlike an integer, a character is overwritten when its attribute is absent: the 'x' becomes
    // character 0.
    char back = 'x';
    TransferField(&back, 'C', XFER_FROM_XML, element, "F", 0);
    EXPECT_EQ(back, c.back);
  }

  xml::XmlNode* element = Fresh();
  char text[11] = "";
  TransferField(text, 'S', XFER_TO_XML, element, "F", sizeof(text));
  EXPECT_EQ(Attribute(element), "<none>");
  // An absent text empties its target as well, so "old" must be gone after the read.
  char back[11] = "old";
  TransferField(back, 'S', XFER_FROM_XML, element, "F", sizeof(back));
  EXPECT_STREQ(back, "");
  std::strcpy(text, "M\xFCller A");
  TransferField(text, 'S', XFER_TO_XML, element, "F", sizeof(text));
  TransferField(back, 'S', XFER_FROM_XML, element, "F", sizeof(back));
  EXPECT_STREQ(back, "M\xFCller A");

  element = Fresh();
  // A memo writes no attribute here, even when it has text.
  char memo[8] = "memo";
  TransferField(memo, 'M', XFER_TO_XML, element, "F", sizeof(memo));
  EXPECT_EQ(Attribute(element), "<none>");
}

TEST_F(RecordAttributes, SegmentRecordKeepsNoneSlotsAndAccentedLetters) {
  auto segment = std::make_unique<store::ScpRecord>();
  segment->SCP_ID = 12;
  std::strcpy(segment->SCP_NAME, "K\xFCr");
  segment->SCP_TYPE = '\xC4';
  // -1 has to be written out, because 0 names a real deduction slot and an absent attribute would
  // leave the new record's own value. The attribute names count from 1, so slot 0 is SCP_DEMJ01.
  segment->SCP_DEMJnn[0] = -1;
  segment->SCP_DEMJnn[1] = 4;
  segment->SCP_DEMJnn[2] = -1;
  Fresh();
  xml::XmlNode* root = document->FirstChild();
  xml::XmlNode* element =
      AppendRecordElement(*document, root, "Segment", store::TransferScpFields, *segment);
  ASSERT_NE(element, nullptr);
  EXPECT_STREQ(element->AttributeText("SCP_DEMJ01", 0), "-1");

  auto back = std::make_unique<store::ScpRecord>();
  // Takes the same transfer function as the writing did, so attribute names and codes agree in
  // both directions.
  ReadRecordElement(element, store::TransferScpFields, *back);
  EXPECT_EQ(back->SCP_ID, 12);
  EXPECT_STREQ(back->SCP_NAME, "K\xFCr");
  EXPECT_EQ(back->SCP_TYPE, '\xC4');
  EXPECT_EQ(back->SCP_DEMJnn[0], -1);
  EXPECT_EQ(back->SCP_DEMJnn[1], 4);
  EXPECT_EQ(back->SCP_DEMJnn[2], -1);

  // Nothing is appended to no parent.
  EXPECT_EQ(AppendRecordElement(*document, nullptr, "Segment", store::TransferScpFields, *segment),
            nullptr);
}

}  // namespace
}  // namespace skx::exchange
