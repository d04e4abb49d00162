// Documents made with a schema validate themselves after saving.
#include <gtest/gtest.h>

#include <string>

#include "core/xml/xml_document.h"
#include "core/xml/xml_init.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_tree_ops.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace skx::xml {
namespace {

using support::LogCapture;
using support::TempFolder;

// A main schema that includes one file and imports another, both beside it.
void WriteSchemas(const TempFolder& dir) {
  // The include brings in VenueCode for the main schema's own names, while the import brings in
  // Kind under another namespace. Both locations are bare file names, so the three files must lie
  // in one folder.
  dir.Write("odf2.xsd",
            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
            " xmlns:c=\"urn:codes\">"
            "<xs:include schemaLocation=\"types.xsd\"/>"
            "<xs:import namespace=\"urn:codes\" schemaLocation=\"codes.xsd\"/>"
            "<xs:element name=\"OdfBody\"><xs:complexType><xs:sequence>"
            "<xs:element name=\"Competition\" minOccurs=\"0\"/></xs:sequence>"
            "<xs:attribute name=\"Venue\" type=\"VenueCode\" use=\"required\"/>"
            "<xs:attribute ref=\"c:Kind\"/>"
            "</xs:complexType></xs:element></xs:schema>");
  // VenueCode must be exactly three characters long: "ICE" fits and "TOOLONG" with seven does not.
  dir.Write("types.xsd",
            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
            "<xs:simpleType name=\"VenueCode\"><xs:restriction base=\"xs:string\">"
            "<xs:length value=\"3\"/></xs:restriction></xs:simpleType></xs:schema>");
  dir.Write("codes.xsd",
            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
            " targetNamespace=\"urn:codes\"><xs:attribute name=\"Kind\" type=\"xs:int\"/>"
            "</xs:schema>");
}

// The schema is looked up when the document is made, so its files must be written before this
// call. The root is attached before CreatePath, which puts Competition beneath it.
std::unique_ptr<XmlDocument> Message(const std::string& schema, const char* venue) {
  auto doc = XmlDocument::XmlDocumentWithSchema(schema);
  XmlNode* root = doc->CreateElement("OdfBody");
  SetXmlAttribute(root, "Venue", venue);
  doc->AppendChild(root);
  doc->CreatePath("Competition");
  return doc;
}

TEST(XmlSchema, ValidMessageIsSavedWithoutComplaint) {
  TempFolder dir;
  WriteSchemas(dir);
  LogCapture log;
  auto doc = Message(dir.File("odf2.xsd"), "ICE");
  // Without this check an empty log would prove little, because a document with validation
  // switched off also saves without finding faults.
  EXPECT_EQ(doc->ValidateOnSave(), 1);
  doc->Save(dir.File("m.xml"));
  EXPECT_EQ(log.Text(), "");
  EXPECT_NE(dir.Read("m.xml").find("<OdfBody Venue=\"ICE\">"), std::string::npos);
}

// Validation only reports. Save neither throws nor holds the file back when the document breaks
// its schema.
TEST(XmlSchema, InvalidMessageIsStillWrittenAndTheReasonLogged) {
  TempFolder dir;
  WriteSchemas(dir);
  auto doc = Message(dir.File("odf2.xsd"), "TOOLONG");  // breaks the included type
  // The capture starts after the message is built, so what it holds comes from the save.
  LogCapture log;
  doc->Save(dir.File("m.xml"));
  EXPECT_NE(log.Text().find("Venue"), std::string::npos) << log.Text();
  EXPECT_NE(dir.Read("m.xml").find("TOOLONG"), std::string::npos);

  // A second document reuses the compiled schema and finds its own faults.
  auto second = Message(dir.File("odf2.xsd"), "ICE");
  XmlNode* root = second->FirstChild();
  XmlNode* stray = second->CreateElement("Stray");
  // Stray lands behind Competition, where the schema's sequence has no place for another element.
  AppendXmlChild(root, stray);
  LogCapture log2;
  second->Save(dir.File("n.xml"));
  EXPECT_NE(log2.Text().find("Stray"), std::string::npos) << log2.Text();
}

TEST(XmlSchema, MissingSchemaLogsAndSavesUnvalidated) {
  TempFolder dir;
  LogCapture log;
  // WriteSchemas is not called, so the file is missing. The complaint comes at creation and gives
  // the name without its folder, and the later save adds no second line.
  auto doc = Message(dir.File("odf2.xsd"), "TOOLONG");
  EXPECT_EQ(doc->ValidateOnSave(), 0);
  EXPECT_EQ(log.Text(), "Could not find odf2.xsd for Validation.\n");
  doc->Save(dir.File("m.xml"));
  EXPECT_EQ(log.Text(), "Could not find odf2.xsd for Validation.\n");
  EXPECT_NE(dir.Read("m.xml").find("TOOLONG"), std::string::npos);
}

TEST(XmlSchema, NothingIsFetchedFromTheNetwork) {
  TempFolder dir;
  dir.Write("net.xsd",
            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
            "<xs:include schemaLocation=\"http://127.0.0.1:9/types.xsd\"/>"
            "<xs:element name=\"R\"/></xs:schema>");
  const int refusedBefore = RefusedLoadCount();
  LogCapture log;
  auto doc = XmlDocument::XmlDocumentWithSchema(dir.File("net.xsd"));
  // Here the loader is asked for the address and refuses, so the count rises. The entity tests
  // expect it unchanged because they fail earlier. Without the included file the schema is
  // unusable, and validation stays off.
  EXPECT_GT(RefusedLoadCount(), refusedBefore);
  EXPECT_EQ(doc->ValidateOnSave(), 0);
  EXPECT_NE(log.Text(), "");
}

}  // namespace
}  // namespace skx::xml
