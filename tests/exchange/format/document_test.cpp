// Whole exchange documents: the saved bytes, and the refusal of files that
// are not sound documents.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/store/mappers.h"
#include "core/store/records.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_parse.h"
#include "exchange/format/exchange_document.h"
#include "exchange/format/exchange_names.h"
#include "exchange/format/exchange_records.h"
#include "support/temp_folder.h"

namespace skx::exchange {
namespace {

TEST(ExchangeDocument, SavesOneUtf8LineWithoutDeclarationAndReadsItBack) {
  support::TempFolder folder;
  xml::XmlDocument document;
  xml::XmlNode* root = StartDocument(document, ROOT_ELEMENT);
  ASSERT_NE(root, nullptr);
  xml::XmlNode* list = AppendListElement(document, root, NATION_LIST);
  store::NatRecord nation{};
  nation.NAT_ID = 3;
  std::snprintf(nation.NAT_QEV, sizeof(nation.NAT_QEV), "%s", "AUT");
  // The name needs both conversions at once: the single byte D6 must become UTF-8, and the three
  // markup characters must become entities.
  std::snprintf(nation.NAT_NAME, sizeof(nation.NAT_NAME), "%s", "\xD6sterreich & <Co>");
  AppendRecordElement(document, list, NATION_ELEMENT, store::TransferNatFields, nation);
  // A list without records must still appear, as the empty Element_List checked below.
  AppendListElement(document, root, ELEMENT_LIST);

  const std::string path = folder.File("nat.xml");
  std::string reason;
  ASSERT_TRUE(SaveDocument(document, path, reason)) << reason;
  const std::string bytes = folder.Read("nat.xml");
  // rfind with position 0 can match only at the start, so this also proves that no declaration or
  // byte-order mark comes before the root.
  EXPECT_EQ(bytes.rfind("<QEVSkorix><Nation_List><Nation NAT_ID=\"3\"", 0), 0u) << bytes;
  EXPECT_NE(bytes.find("NAT_NAME=\"\xC3\x96sterreich &amp; &lt;Co&gt;\""), std::string::npos);
  EXPECT_NE(bytes.find("</Nation_List><Element_List/></QEVSkorix>"), std::string::npos);
  EXPECT_EQ(bytes.back(), '>');
  EXPECT_EQ(bytes.find('\n'), std::string::npos);

  // Saving again over the file gives the same bytes; a second start empties.
  xml::XmlDocument reread;
  OpenedDocument opened;
  ASSERT_TRUE(OpenDocument(reread, path, opened, reason)) << reason;
  EXPECT_FALSE(opened.declaration);
  store::NatRecord back{};
  ReadRecordElement(reread.SelectSingleNode("QEVSkorix/Nation_List/Nation"),
                    store::TransferNatFields, back);
  EXPECT_STREQ(back.NAT_NAME, "\xD6sterreich & <Co>");
  ASSERT_TRUE(SaveDocument(reread, folder.File("again.xml"), reason));
  EXPECT_EQ(folder.Read("again.xml"), bytes);

  // StartDocument on a filled document discards the old tree. The much shorter result must also
  // replace the whole file, with nothing of the longer text left behind it.
  StartDocument(document, ROOT_ELEMENT);
  ASSERT_TRUE(SaveDocument(document, path, reason));
  EXPECT_EQ(folder.Read("nat.xml"), "<QEVSkorix/>");
}

// SaveDocument does not create missing folders; it returns false and puts the cause in reason.
TEST(ExchangeDocument, SaveIntoMissingFolderFailsWithReason) {
  support::TempFolder folder;
  xml::XmlDocument document;
  StartDocument(document, ROOT_ELEMENT);
  std::string reason;
  EXPECT_FALSE(SaveDocument(document, folder.File("no/such/folder/x.xml"), reason));
  EXPECT_FALSE(reason.empty());
}

TEST(ExchangeDocument, RefusesUnsoundFilesWithAReasonAndKeepsNothing) {
  support::TempFolder folder;
  // Over 4096 bytes against the limit of 1024 set below, while the other cases stay under it and
  // are refused for their content.
  const std::string big = "<QEVSkorix>" + std::string(4096, ' ') + "</QEVSkorix>";
  struct Case {
    const char* name;
    std::string bytes;
    // Part of the expected reason. An empty part is found in any string, so those cases ask just
    // for a reason that is not empty; "ntit" fits Entity, entity and entities alike.
    const char* reasonPart;
  };
  const Case cases[] = {
      {"malformed", "<QEVSkorix><Nation></QEVSkorix>", ""},
      {"truncated", "<QEVSkorix><Nation_List><Nation NAT_ID=\"1\"", ""},
      {"entities",
       "<!DOCTYPE QEVSkorix [<!ENTITY a \"aaaa\">]><QEVSkorix><Nation "
       "NAT_NAME=\"&a;\"/></QEVSkorix>",
       "ntit"},
      {"empty", "", ""},
      {"oversized", big, "too large"},
  };
  const size_t oldLimit = xml::XmlInputLimit();
  // The limit outlives this test, so the old value is put back after the loop. The loop uses
  // EXPECT, since a failing ASSERT would return before that.
  xml::SetXmlInputLimit(1024);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("in.xml", c.bytes);
    xml::XmlDocument document;
    // Gives the document a root first, so the FirstChild check proves that a failed open removes
    // what was there.
    StartDocument(document, ROOT_ELEMENT);
    OpenedDocument opened;
    std::string reason;
    EXPECT_FALSE(OpenDocument(document, folder.File("in.xml"), opened, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
    EXPECT_EQ(document.FirstChild(), nullptr);
  }
  xml::SetXmlInputLimit(oldLimit);

  xml::XmlDocument document;
  OpenedDocument opened;
  std::string reason;
  EXPECT_FALSE(OpenDocument(document, folder.File("missing.xml"), opened, reason));
  EXPECT_FALSE(reason.empty());
}

// The text as UTF-16 little-endian bytes with their byte-order mark.
std::string Utf16Le(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  for (char c : ascii) {
    // An ASCII character is its own low byte and has a zero high byte, which comes second in
    // little-endian order: '<' becomes 3C 00. The text must therefore be ASCII.
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

// The tree does not keep the declaration, so OpenDocument reports it in opened.declaration and
// FirstDocumentNode takes both. With a declaration the name is empty, although the tree has a root
// element.
TEST(ExchangeDocument, FirstNodeSeesADeclarationTheParserDrops) {
  support::TempFolder folder;
  struct Case {
    const char* name;
    std::string bytes;
    bool declaration;
    const char* firstNode;  // name of the first node a reader sees, "" none
  };
  // The stylesheet instruction also begins with <?xml, so comparing just those five characters
  // would take it for a declaration. Two other cases put a byte-order mark in front of a real one.
  const Case cases[] = {
      {"plain", "<QEVSkorix elm_version=\"V1\"/>", false, "QEVSkorix"},
      {"declaration", "<?xml version=\"1.0\"?><QEVSkorix elm_version=\"V1\"/>", true, ""},
      {"declaration after mark",
       "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QEVSkorix/>", true, ""},
      {"comment first", "<!-- x --><QEVSkorix elm_version=\"V1\"/>", false, "#comment"},
      {"instruction named alike", "<?xml-stylesheet href=\"a\"?><QEVSkorix/>", false,
       "xml-stylesheet"},
      {"utf-16 with declaration", Utf16Le("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>"), true,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("in.xml", c.bytes);
    xml::XmlDocument document;
    OpenedDocument opened;
    std::string reason;
    ASSERT_TRUE(OpenDocument(document, folder.File("in.xml"), opened, reason)) << reason;
    EXPECT_EQ(opened.declaration, c.declaration);
    EXPECT_STREQ(xml::XmlNodeName(FirstDocumentNode(document, opened)), c.firstNode);
  }
}

}  // namespace
}  // namespace skx::exchange
