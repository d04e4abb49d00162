// Building documents and reading them back through nodes.
#include <gtest/gtest.h>

#include <string>

#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_tree_ops.h"
#include "xml_blocks.h"

namespace skx::xml {
namespace {

// Markup characters are passed in plain and escaped only when the text is written, so callers must
// not escape them first. An empty value still gives an attribute, and no line breaks or indents
// are added.
TEST(XmlBuild, MessagePatternGivesOneLineWithAttributesInOrder) {
  XmlDocument doc;
  XmlNode* root = doc.CreateElement("CalcBackup");
  doc.AppendChild(root);
  XmlNode* perf = doc.CreateElement("Perf");
  SetXmlAttribute(perf, "Id", 17);
  SetXmlAttribute(perf, "Name", "A & B <x> \"q\"");
  SetXmlAttribute(perf, "Empty", "");
  AppendXmlChild(root, perf);
  XmlNode* note = doc.CreateElement("Note");
  SetXmlText(note, "1 < 2 & 3 > 2");
  AppendXmlChild(root, note);
  EXPECT_STREQ(doc.XmlText(),
               "<CalcBackup><Perf Id=\"17\" Name=\"A &amp; B &lt;x&gt; &quot;q&quot;\" "
               "Empty=\"\"/><Note>1 &lt; 2 &amp; 3 &gt; 2</Note></CalcBackup>");
}

TEST(XmlBuild, AttributeSetTwiceKeepsItsPlace) {
  XmlDocument doc;
  XmlNode* root = doc.CreateElement("R");
  doc.AppendChild(root);
  SetXmlAttribute(root, "a", 1);
  SetXmlAttribute(root, "b", 2);
  // The new value replaces the old one where it stands, so a stays before b, and a number can be
  // replaced by text.
  SetXmlAttribute(root, "a", "x");
  EXPECT_STREQ(doc.XmlText(), "<R a=\"x\" b=\"2\"/>");
}

TEST(XmlBuild, AppendMovesAnExistingChildToTheEnd) {
  XmlDocument doc;
  XmlNode* root = doc.CreateElement("R");
  doc.AppendChild(root);
  XmlNode* a = doc.CreateElement("A");
  XmlNode* b = doc.CreateElement("B");
  AppendXmlChild(root, a);
  AppendXmlChild(root, b);
  // Appending an element that already has a place moves it; it is not copied, so A appears once,
  // now after B.
  AppendXmlChild(root, a);
  AppendXmlChild(root, nullptr);  // nothing for none
  EXPECT_STREQ(doc.XmlText(), "<R><B/><A/></R>");
}

// Each refused call would break the tree: a cycle, a second root, or an element owned by another
// document. They fail silently, so the unchanged text is the only sign.
TEST(XmlBuild, RefusedAppendsChangeNothing) {
  XmlDocument doc;
  XmlNode* root = doc.CreateElement("R");
  doc.AppendChild(root);
  XmlNode* child = doc.CreateElement("C");
  AppendXmlChild(root, child);
  AppendXmlChild(child, root);                   // an ancestor into its descendant
  AppendXmlChild(child, child);                  // into itself
  doc.AppendChild(doc.CreateElement("Second"));  // a document has one root
  XmlDocument other;
  AppendXmlChild(root, other.CreateElement("Foreign"));
  EXPECT_STREQ(doc.XmlText(), "<R><C/></R>");
}

// A refused name gives a null node from CreateElement, while SetXmlAttribute simply leaves the
// element as it was.
TEST(XmlBuild, InvalidNamesAreRefused) {
  XmlDocument doc;
  EXPECT_EQ(doc.CreateElement(""), nullptr);
  EXPECT_EQ(doc.CreateElement("two words"), nullptr);
  XmlNode* root = doc.CreateElement("R");
  doc.AppendChild(root);
  SetXmlAttribute(root, "bad name", "v");
  SetXmlAttribute(root, "", "v");
  EXPECT_STREQ(doc.XmlText(), "<R/>");
}

// The path starts below the root, whose own name is not part of it. Steps that exist are reused
// and missing ones are appended, so the last call adds ExtendedInfos inside the same Competition.
TEST(XmlBuild, CreatePathTakesOrCreatesBelowTheRoot) {
  XmlDocument doc;
  EXPECT_EQ(doc.CreatePath("Competition"), nullptr);  // no root yet
  XmlNode* root = doc.CreateElement("OdfBody");
  doc.AppendChild(root);
  XmlNode* officials = doc.CreatePath("Competition/Officials");
  ASSERT_NE(officials, nullptr);
  SetXmlAttribute(officials, "n", 1);
  XmlNode* again = doc.CreatePath("Competition/Officials");
  ASSERT_NE(again, nullptr);
  // Compares the elements themselves, which shows that the second call found the first one's
  // element and did not make another.
  EXPECT_EQ(again->Dom(), officials->Dom());
  doc.CreatePath("Competition/ExtendedInfos");
  EXPECT_STREQ(doc.XmlText(),
               "<OdfBody><Competition><Officials n=\"1\"/><ExtendedInfos/></Competition>"
               "</OdfBody>");
  EXPECT_EQ(doc.CreatePath("Competition//X"), nullptr);  // empty piece: no name
}

TEST(XmlBuild, ChildElementFindsFirstOrAppends) {
  XmlDocument doc;
  ASSERT_EQ(doc.LoadXml("<R><A i=\"1\"/><A i=\"2\"/></R>"), 0);
  XmlNode* root = doc.FirstChild();
  // With two matches the first in document order is taken, and nothing is added.
  EXPECT_STREQ(doc.ChildElement(root, "A")->AttributeText("i", 0), "1");
  XmlNode* b = doc.ChildElement(root, "B");
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(doc.XmlText(), "<R><A i=\"1\"/><A i=\"2\"/><B/></R>");
}

TEST(XmlBuild, SetXmlTextReplacesChildrenAndOldNodesStayUsable) {
  XmlDocument doc;
  ASSERT_EQ(doc.LoadXml("<R><A x=\"1\"><B/></A></R>"), 0);
  XmlNode* a = doc.SelectSingleNode("/R/A");
  XmlNode* b = doc.SelectSingleNode("/R/A/B");
  ASSERT_NE(b, nullptr);
  // The text takes the place of all children, while the attribute x stays. B leaves the tree, but
  // the document keeps it alive, so b can still be used below.
  SetXmlText(a, "text");
  EXPECT_STREQ(doc.XmlText(), "<R><A x=\"1\">text</A></R>");
  // The removed element's node object still works, and can go back in.
  SetXmlAttribute(b, "back", 1);
  AppendXmlChild(a, b);
  EXPECT_STREQ(doc.XmlText(), "<R><A x=\"1\">text<B back=\"1\"/></A></R>");
  // Empty text removes the children and leaves no text node, so the element is written in its
  // short form.
  SetXmlText(a, "");
  EXPECT_STREQ(doc.XmlText(), "<R><A x=\"1\"/></R>");
}

TEST(XmlBuild, UnappendedElementsAndRemovedTreesAreFreedWithTheDocument) {
  // Leaves elements in both states that no walk from the root would reach: Loose and Inner were
  // never appended, and Kept and K are pushed out by the text. The document must free them itself
  // when it goes out of scope.
  auto build = [] {
    XmlDocument doc;
    XmlNode* root = doc.CreateElement("R");
    doc.AppendChild(root);
    XmlNode* loose = doc.CreateElement("Loose");
    AppendXmlChild(loose, doc.CreateElement("Inner"));
    XmlNode* kept = doc.CreateElement("Kept");
    AppendXmlChild(root, kept);
    AppendXmlChild(kept, doc.CreateElement("K"));
    SetXmlText(root, "gone");
  };
  build();  // what the parser keeps for the whole run is made by the first document
  const long before = testing::LiveXmlBlocks();
  // A negative count means that the counting allocator is not installed, and comparing counts
  // would then prove nothing.
  ASSERT_GE(before, 0);
  for (int i = 0; i < 100; ++i) build();
  EXPECT_EQ(testing::LiveXmlBlocks(), before);
}

TEST(XmlBuild, SelectionsAndTheirOwners) {
  XmlDocument doc;
  ASSERT_EQ(doc.LoadXml("<R><P id=\"1\"><E/><E/></P><P id=\"2\"><E/></P></R>"), 0);
  const auto people = doc.SelectNodes("/R/P");
  ASSERT_EQ(people.size(), 2u);
  EXPECT_STREQ(people[1]->AttributeText("id", 0), "2");
  // A relative expression starts at the node it is called on, so each person sees only their own E
  // elements: two and one.
  EXPECT_EQ(people[0]->SelectNodes("E").size(), 2u);
  EXPECT_EQ(people[1]->SelectNodes("E").size(), 1u);
  EXPECT_EQ(people[0]->SelectSingleNode("Missing"), nullptr);
  EXPECT_TRUE(doc.SelectNodes("/R/None").empty());
  EXPECT_EQ(doc.SelectSingleNode("((("), nullptr);      // a bad expression finds nothing
  EXPECT_TRUE(doc.SelectNodes("count(/R/P)").empty());  // not a node set
  XmlNode* attr = doc.SelectSingleNode("/R/P/@id");
  ASSERT_NE(attr, nullptr);
  EXPECT_STREQ(attr->AttributeText("id", 0), "");  // an attribute has no attributes
}

TEST(XmlBuild, LoadingReplacesTheContentAndAnEmptyTextEmptiesIt) {
  XmlDocument doc;
  for (const char* value : {"first", "second"}) {
    // The second round loads into a document that already has a tree. The root is fetched again
    // after each load, since the earlier one belonged to the replaced content.
    ASSERT_EQ(doc.LoadXml(std::string("<R a=\"") + value + "\"/>"), 0);
    XmlNode* root = doc.FirstChild();
    SetXmlText(root, "old children parked");  // freed with the replaced tree
    EXPECT_STREQ(root->AttributeText("a", 0), value);
  }
  doc.CreateElement("Loose");
  // Empty text is reported as a failure but still clears the document, so a caller cannot count on
  // the old content after -1.
  EXPECT_EQ(doc.LoadXml(""), -1);
  EXPECT_EQ(doc.FirstChild(), nullptr);
  EXPECT_STREQ(doc.XmlText(), "");
}

TEST(XmlBuild, DeleteXmlDocumentFreesHeapDocuments) {
  // One document is made and deleted before counting, so that memory libxml2 sets up once is
  // already part of the starting number.
  DeleteXmlDocument(new XmlDocument);
  const long before = testing::LiveXmlBlocks();
  auto* doc = new XmlDocument;
  doc->AppendChild(doc->CreateElement("R"));
  doc->CreateElement("Loose");
  // Shows that the document really holds counted blocks; otherwise the equal counts at the end
  // would mean nothing.
  EXPECT_GT(testing::LiveXmlBlocks(), before);
  DeleteXmlDocument(doc);
  EXPECT_EQ(testing::LiveXmlBlocks(), before);
}

}  // namespace
}  // namespace skx::xml
