// The global documents and the attribute readers of plain nodes.
#include <gtest/gtest.h>

#include <string>

#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_global_docs.h"
#include "core/xml/xml_node.h"
#include "platform/os/locale.h"
#include "support/log_capture.h"

namespace skx::xml {
namespace {

using support::LogCapture;

// The fixture fixes the date locale, because the date reader falls back on it for an empty format,
// separator or order, and results would otherwise depend on the machine.
class XmlReadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    os::DateLocale english;
    english.short_date_pattern = "dd.MM.yyyy";
    english.date_separator = ".";
    english.date_order = 1;
    english.month_abbrevs = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    os::SetUserDateLocale(english);
  }
  // The locale set above outlives the test object, so it is cleared here to keep it from reaching
  // later tests.
  void TearDown() override { os::SetUserDateLocale(std::nullopt); }

  // Every call reloads the one doc_, so a node from an earlier call must not be used after the
  // next. EXPECT is used because ASSERT cannot stand in a function that returns a value.
  XmlNode* Node(const std::string& attributes) {
    EXPECT_EQ(doc_.LoadXml("<N " + attributes + "/>"), 0);
    return doc_.FirstChild();
  }
  XmlDocument doc_;
};

// Eight digits that form a real day are returned as they are. Other values are read by format,
// separator and order, and a value that gives no real date comes back unchanged.
TEST_F(XmlReadersTest, DatesInTheirForms) {
  struct Case {
    const char* value;
    const char* format;
    const char* separator;
    // The order code is passed as text: "0" puts the month first, "1" the day and "2" the year. So
    // 5.3.19 is 20190503 with "0" and 20190305 with "1".
    const char* order;
    const char* expected;
  };
  // Two-digit years are split between centuries: 19 gives 2019 but 24 gives 1924. Month names are
  // matched against the locale's abbreviations without regard to case.
  const Case cases[] = {
      {"20240229", "", "", "", "20240229"},
      {"20230229", "", "", "", "20230229"},  // no such day: the text itself
      {"20231301", "", "", "", "20231301"},
      {"5.3.19", "d.M.yy", ".", "1", "20190305"},
      {"5.3.24", "d.M.yy", ".", "1", "19240305"},
      {"5.3.19", "d.M.yy", ".", "0", "20190503"},
      {"05-Mar-2024", "dd-MMM-yyyy", "-", "1", "20240305"},
      {"05-mar-2024", "dd-MMM-yyyy", "-", "1", "20240305"},
      {"05-Xyz-2024", "dd-MMM-yyyy", "-", "1", "05-Xyz-2024"},
      {"15.03.19", "dd.MM.yy", ".", "1", "20190315"},  // eight characters, not digits
      {"2019/3/5", "yyyy/M/d", "/", "2", "20190305"},
      {"5.3.2019", "", "", "", "20190305"},              // all from the locale
      {"5.3.2019", "d.M.yyyy", ".", "7", "5.3.2019"},    // unknown order code
      {"0.3.2019", "d.M.yyyy", ".", "1", "0.3.2019"},    // not all positive
      {"31.4.2019", "d.M.yyyy", ".", "1", "31.4.2019"},  // no 31 April
      {"junk", "", "", "", "junk"},
  };
  for (const auto& c : cases) {
    XmlNode* n = Node(std::string("d=\"") + c.value + "\"");
    EXPECT_STREQ(XmlAttributeDate(n, "d", c.format, c.separator, c.order), c.expected)
        << c.value << " " << c.format << " order " << c.order;
  }
  XmlNode* n = Node("d=\"\"");
  // An empty or missing attribute gives an empty text, with no fallback to a default date.
  EXPECT_STREQ(XmlAttributeDate(n, "d", "", "", ""), "");
  EXPECT_STREQ(XmlAttributeDate(n, "missing", "", "", ""), "");
}

TEST_F(XmlReadersTest, TenthsAndHundredths) {
  XmlNode* n =
      Node("a=\"1.25\" b=\"-0.5\" c=\"\" d=\" \" e=\"-0.005\" f=\"99999\" g=\"2.3x\" h=\" +.5\"");
  // The results fit scaling, moving by 0.1 away from zero and cutting off the rest: 1.25 gives
  // 12.5, then 12.6, then 12. It is not rounding to the nearest, which would give 13.
  EXPECT_EQ(XmlAttributeTenths(n, "a", 0), 12);
  EXPECT_EQ(XmlAttributeHundredths(n, "a", 0), 125);
  EXPECT_EQ(XmlAttributeTenths(n, "b", 0), -5);
  EXPECT_EQ(XmlAttributeHundredths(n, "b", 0), -50);
  EXPECT_EQ(XmlAttributeTenths(n, "c", 1.25), 12);  // the default, rounded alike
  EXPECT_EQ(XmlAttributeTenths(n, "d", -0.5), -5);
  EXPECT_EQ(XmlAttributeTenths(n, "e", 0), 0);      // above -0.01: +0.1
  EXPECT_EQ(XmlAttributeHundredths(n, "e", 0), 0);  // at or below -0.001: -0.1
  // 99999 times 100 does not fit in 16 bits, so the result stops at the largest value, 32767,
  // instead of wrapping.
  EXPECT_EQ(XmlAttributeHundredths(n, "f", 0), INT16_MAX);
  // Reading stops at the 'x'. In binary 2.3 times 100 falls just short of 230, and the added 0.1
  // keeps the cut from giving 229.
  EXPECT_EQ(XmlAttributeHundredths(n, "g", 0), 230);
  EXPECT_EQ(XmlAttributeTenths(n, "h", 0), 5);
  EXPECT_EQ(XmlAttributeTenths(nullptr, "a", 3), 30);
}

TEST_F(XmlReadersTest, TextIntCharAndPresence) {
  XmlNode* n = Node("t=\"abcde\" i=\"12ab\" m=\"-3\" b=\" \"");
  // The third argument is the greatest length to return, and 0 sets no limit.
  EXPECT_STREQ(XmlAttributeText(n, "t", 3), "abc");
  EXPECT_STREQ(XmlAttributeText(n, "t", 0), "abcde");
  EXPECT_EQ(XmlAttributeInt(n, "i", 9), 12);
  EXPECT_EQ(XmlAttributeLong(n, "m", 9), -3);
  // A blank value counts as no number and gives the default, yet XmlHasAttribute below still
  // reports the attribute as present.
  EXPECT_EQ(XmlAttributeInt(n, "b", 9), 9);
  EXPECT_EQ(XmlAttributeChar(n, "t", '-'), 'a');
  EXPECT_EQ(XmlAttributeChar(n, "x", '-'), '-');
  EXPECT_EQ(XmlHasAttribute(n, "b"), 1);
  EXPECT_EQ(XmlHasAttribute(n, "x"), 0);
  EXPECT_EQ(XmlHasAttribute(n, ""), 0);
  EXPECT_EQ(XmlHasAttribute(nullptr, "b"), 0);
  EXPECT_STREQ(XmlAttributeText(nullptr, "t", 0), "");
}

// A returned text holds only until the next text reader is called, so a caller that needs two
// values at once must copy the first. XmlNodeName writes to the same buffer.
TEST_F(XmlReadersTest, TextReadersShareOneBuffer) {
  XmlNode* n = Node("a=\"first\" b=\"second\"");
  const char* one = XmlAttributeText(n, "a", 0);
  const char* two = XmlAttributeText(n, "b", 0);
  EXPECT_EQ(one, two);
  EXPECT_STREQ(one, "second");
  EXPECT_EQ(XmlNodeName(n), one);
  EXPECT_STREQ(one, "N");
}

TEST_F(XmlReadersTest, NodeNames) {
  ASSERT_EQ(doc_.LoadXml("<p:R xmlns:p=\"urn:x\" p:a=\"1\">t<!--c--></p:R>"), 0);
  // The paths use * because a prefixed name in a path would need its prefix bound first. The
  // prefix is part of the name returned.
  EXPECT_STREQ(XmlNodeName(doc_.SelectSingleNode("/*")), "p:R");
  EXPECT_STREQ(XmlNodeName(doc_.SelectSingleNode("/*/@*")), "p:a");
  EXPECT_STREQ(XmlNodeName(doc_.SelectSingleNode("/*/text()")), "#text");
  EXPECT_STREQ(XmlNodeName(doc_.SelectSingleNode("/*/comment()")), "#comment");
  EXPECT_STREQ(XmlNodeName(nullptr), "");
}

TEST(XmlGlobalDocs, CreatedOnceAndFreed) {
  // The two documents are global and may be left over from earlier code, so they are freed before
  // the log capture starts and creation begins from null.
  FreeXmlDoms();
  LogCapture log;
  CreateXmlDoms();
  ASSERT_NE(XMLDom1, nullptr);
  ASSERT_NE(XMLDom2, nullptr);
  EXPECT_NE(XMLDom1, XMLDom2);
  EXPECT_EQ(log.Text(),
            "XMLDom1: Instantiate DOMDocument60 class.\n"
            "XMLDom2: Instantiate DOMDocument60 class.\n");
  XmlDocument* first = XMLDom1;
  EXPECT_EQ(CreateXmlDom1(), 0);  // a second creation changes nothing
  EXPECT_EQ(XMLDom1, first);
  EXPECT_EQ(XMLDom1->LoadXml("<QEVSkorix/>"), 0);
  EXPECT_EQ(FreeXmlDom1(), 0);
  EXPECT_EQ(XMLDom1, nullptr);
  // Freeing a document that is already gone also answers 0, and FreeXmlDoms below copes with
  // XMLDom1 being null.
  EXPECT_EQ(FreeXmlDom1(), 0);
  FreeXmlDoms();
  EXPECT_EQ(XMLDom2, nullptr);
}

}  // namespace
}  // namespace skx::xml
