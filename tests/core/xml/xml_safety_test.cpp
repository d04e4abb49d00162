// Documents from other systems: nothing is fetched, nothing expanded, and
// oversized or overdeep input fails cleanly.
#include <gtest/gtest.h>

#include <string>

#include "core/xml/xml_document.h"
#include "core/xml/xml_init.h"
#include "core/xml/xml_input_limits.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_parse.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace skx::xml {
namespace {

using support::LogCapture;
using support::TempFolder;

// The text stands only in the files that documents point to, never in the documents themselves, so
// finding it in a result would mean that such a file was read.
const char kSecret[] = "SECRET-CONTENT-42";

// The four texts cover an entity used in element text, one used in an attribute, a parameter
// entity used inside the DTD, and one with a network address.
TEST(XmlSafety, ExternalEntitiesAreRefused) {
  TempFolder dir;
  dir.Write("secret.txt", kSecret);
  const std::string file = dir.Native("secret.txt");  // as a document names it
  const std::string docs[] = {
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + file + "\">]><r>&x;</r>",
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + file + "\">]><r a=\"&x;\"/>",
      "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + file + "\"> %p;]><r/>",
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"http://127.0.0.1:9/x\">]><r>&x;</r>",
  };
  // The count runs on through the whole process, so tests compare it with its value at their start
  // and not with zero.
  const int refusedBefore = RefusedLoadCount();
  for (const auto& text : docs) {
    XmlDocument doc;
    EXPECT_EQ(doc.LoadXml(text), -1) << text;
    EXPECT_EQ(std::string(doc.XmlText()).find(kSecret), std::string::npos);
  }
  EXPECT_EQ(RefusedLoadCount(), refusedBefore);  // refused before even asking

  dir.Write("doc.xml", docs[0]);
  LogCapture log;
  XmlDocument doc;
  EXPECT_EQ(doc.Load(dir.File("doc.xml")), -1);
  EXPECT_NE(log.Text().find("Entity declarations are not accepted"), std::string::npos);
}

// Each entity holds ten references to the one before. From ten characters in a, nine further steps
// make j stand for 10,000,000,000 characters, though the text itself is under a kilobyte.
TEST(XmlSafety, InternalEntityBombIsRefused) {
  std::string text = "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">";
  for (char c = 'b'; c <= 'j'; ++c) {
    const std::string prev(1, static_cast<char>(c - 1));
    text += std::string("<!ENTITY ") + c + " \"";
    for (int i = 0; i < 10; ++i) text += "&" + prev + ";";
    text += "\">";
  }
  text += "]><r a=\"&j;\">&j;</r>";
  XmlDocument doc;
  EXPECT_EQ(doc.LoadXml(text), -1);
}

TEST(XmlSafety, ExternalDtdIsNotLoaded) {
  TempFolder dir;
  dir.Write("evil.dtd", std::string("<!ENTITY x \"") + kSecret + "\">");
  dir.Write("doc.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE r SYSTEM \"evil.dtd\">\n<r>&x;</r>");
  const int refusedBefore = RefusedLoadCount();
  XmlDocument doc;
  // A DOCTYPE that only names an outside DTD is accepted, unlike entity declarations within the
  // document. The reference then has no definition and stays in the text as written.
  ASSERT_EQ(doc.Load(dir.File("doc.xml")), 1);
  const std::string text = doc.XmlText();
  EXPECT_EQ(text.find(kSecret), std::string::npos) << text;
  EXPECT_NE(text.find("&x;"), std::string::npos) << text;  // kept unexpanded
  EXPECT_EQ(RefusedLoadCount(), refusedBefore);            // never asked for
  XmlNode* r = doc.SelectSingleNode("/r");
  ASSERT_NE(r, nullptr);
}

// The refusal must come as a return value and not as an exhausted stack. The same document object
// then loads 100 levels, so a failed load does not spoil it.
TEST(XmlSafety, DeepNestingFailsCleanly) {
  std::string text;
  const int depth = 100000;
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  XmlDocument doc;
  EXPECT_EQ(doc.LoadXml(text), -1);

  std::string fine;  // ordinary nesting still loads
  for (int i = 0; i < 100; ++i) fine += "<a>";
  for (int i = 0; i < 100; ++i) fine += "</a>";
  EXPECT_EQ(doc.LoadXml(fine), 0);
}

TEST(XmlSafety, HugeInputFailsCleanly) {
  const size_t saved = XmlInputLimit();
  // The limit is shared by all documents, so it has to be put back at the end. An ASSERT between
  // the two calls could leave the test early and keep the small limit for later tests.
  SetXmlInputLimit(1000);
  TempFolder dir;
  const std::string big = "<r>" + std::string(2000, 'x') + "</r>";
  dir.Write("big.xml", big);
  XmlDocument doc;
  EXPECT_EQ(doc.LoadXml(big), -1);
  LogCapture log;
  EXPECT_EQ(doc.Load(dir.File("big.xml")), -1);
  EXPECT_NE(log.Text().find("too large"), std::string::npos) << log.Text();
  SetXmlInputLimit(saved);
  // The same 2007 bytes load once the old limit is back, which shows that size was the only reason
  // for the refusal.
  EXPECT_EQ(doc.LoadXml(big), 0);
}

// The per-element limits hold for texts and files alike, in any encoding a
// file declares, and each refusal is logged with its reason.
TEST(XmlSafety, OversizedElementsAreRefusedFromTextsAndFiles) {
  auto attributes = [](int count) {
    std::string text = "<r";
    // Each value holds a '>' within its quotes, which a count must not take for the end of the
    // tag. The names differ, so no duplicate attribute can cause the failure instead.
    for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=\"v>\"";
    return text + "/>";
  };
  const std::string longText(11 * 1000 * 1000, 'x');
  struct Case {
    const char* what;
    std::string text;
    const char* reason;  // empty: loads
  };
  // 1000 attributes are the most that load. The last case adds 6,000,000 characters, one from the
  // reference and 5,000,000 from the CDATA section, so the limit must count the element's text as
  // a whole and not piece by piece.
  const Case cases[] = {
      {"1000 attributes", attributes(1000), ""},
      {"1001 attributes", attributes(1001), "Too many attributes"},
      {"11 MB text", "<r>" + longText + "</r>", "Text too long"},
      {"11 MB in pieces",
       "<r>" + longText.substr(0, 6000000) + "&amp;<![CDATA[" + longText.substr(0, 5000000) +
           "]]></r>",
       "Text too long"},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    const bool loads = std::string(c.reason).empty();
    {
      // The inner block ends this capture before the loop below starts its own.
      LogCapture log;
      XmlDocument doc;
      EXPECT_EQ(doc.LoadXml(c.text), loads ? 0 : -1) << c.what;
      // For a refused case both sides are true only if the log holds the reason. For a case that
      // loads both are false, and the log is not searched.
      EXPECT_EQ(!loads && log.Text().find(c.reason) != std::string::npos, !loads) << c.what;
    }
    for (const char* declaration : {"", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"}) {
      dir.Write("doc.xml", declaration + c.text);
      LogCapture log;
      XmlDocument doc;
      EXPECT_EQ(doc.Load(dir.File("doc.xml")), loads ? 1 : -1) << c.what << declaration;
      EXPECT_EQ(!loads && log.Text().find(c.reason) != std::string::npos, !loads) << c.what;
    }
  }
}

// The refusal comes from one pass over the bytes before the parser, whose
// duplicate check costs the square of the attribute count (seconds at this
// size).
TEST(XmlSafety, ManyAttributesAreRefusedBeforeTheParserSeesThem) {
  std::string text = "<r";
  for (int i = 0; i < 80000; ++i) text += " a" + std::to_string(i) + "=\"1\"";
  text += "/>";
  EXPECT_FALSE(IsWideEncoded(text));
  // The check is called directly first, to show that it catches this text by itself. LoadXml must
  // then fail with the same reason in the log.
  EXPECT_TRUE(HasTagWithTooManyAttributes(text, kMaxAttributesPerElement));
  LogCapture log;
  XmlDocument doc;
  EXPECT_EQ(doc.LoadXml(text), -1);
  EXPECT_NE(log.Text().find("Too many attributes"), std::string::npos) << log.Text();
}

}  // namespace
}  // namespace skx::xml
