// The attribute readers of node objects.
#include <gtest/gtest.h>

#include <string>

#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"

namespace skx::xml {
namespace {

class XmlAttributeTest : public ::testing::Test {
 protected:
  // Loads a new one-element document into doc_, which owns the node returned. The next call
  // replaces that content, so a test should finish with one node before it asks for another.
  XmlNode* Node(const std::string& attributes) {
    EXPECT_EQ(doc_.LoadXml("<N " + attributes + "/>"), 0);
    return doc_.FirstChild();
  }
  XmlDocument doc_;
};

TEST_F(XmlAttributeTest, IntReadsLikeTheProgramAlwaysDid) {
  struct Case {
    const char* value;
    int32_t expected;
  };
  // Empty text and a single blank count as no value and give the default, while two blanks are
  // parsed and give 0. Numbers outside 32 bits stop at the nearest limit.
  const Case cases[] = {
      {"", -7},
      {" ", -7},
      {"  ", 0},
      {"42", 42},
      {"12ab", 12},
      {"-15", -15},
      {"  +8", 8},
      {"x1", 0},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
      {"1234567890123456789012", INT32_MAX},  // only 19 characters are read
      {"                   5", 0},            // the 5 is the 20th character
  };
  for (const auto& c : cases) {
    XmlNode* n = Node(std::string("v=\"") + c.value + "\"");
    EXPECT_EQ(n->AttributeInt("v", -7), c.expected) << "'" << c.value << "'";
    EXPECT_EQ(n->AttributeLong("v", -7), c.expected) << "'" << c.value << "'";
  }
  EXPECT_EQ(Node("")->AttributeInt("v", -7), -7);  // missing
}

TEST_F(XmlAttributeTest, TextCutAndLimits) {
  XmlNode* n = Node("v=\"abcde\" long=\"" + std::string(300, 'x') + "\"");
  // A positive length cuts the text; zero, a negative length or one beyond the end leaves it
  // whole. Whatever is asked, no more than 255 characters come back.
  EXPECT_STREQ(n->AttributeText("v", 3), "abc");
  EXPECT_STREQ(n->AttributeText("v", 0), "abcde");
  EXPECT_STREQ(n->AttributeText("v", 9), "abcde");
  EXPECT_STREQ(n->AttributeText("v", -1), "abcde");
  EXPECT_EQ(std::string(n->AttributeText("long", 0)), std::string(255, 'x'));
  EXPECT_STREQ(n->AttributeText("missing", 0), "");
  EXPECT_STREQ(n->AttributeText("", 0), "");
  // A node object without an element behind it answers like a missing attribute: empty text, or
  // the caller's default.
  XmlNode empty(nullptr);
  EXPECT_STREQ(empty.AttributeText("v", 0), "");
  EXPECT_EQ(empty.AttributeInt("v", 3), 3);
}

TEST_F(XmlAttributeTest, NamesLongerThan63AreCut) {
  const std::string name63(63, 'n');
  XmlNode* n = Node(name63 + "=\"hit\"");
  // The 66-character name is cut to 63 before the search and so finds the shorter attribute. Names
  // that differ only after character 63 cannot be told apart.
  EXPECT_STREQ(n->AttributeText(name63 + "zzz", 0), "hit");
}

TEST_F(XmlAttributeTest, CharAndAccentedText) {
  XmlNode* n = Node("c=\"Z\xFCrich\" e=\"\"");
  // The first byte is the result; an empty value gives the default.
  EXPECT_EQ(n->AttributeChar("c", '?'), 'Z');
  EXPECT_EQ(n->AttributeChar("e", '?'), '?');
  EXPECT_STREQ(n->AttributeText("c", 0), "Z\xFCrich");
}

TEST_F(XmlAttributeTest, PrefixedNamesMatchTheirQualifiedName) {
  XmlNode* n = Node("xmlns:p=\"urn:x\" p:a=\"1\" a=\"2\"");
  EXPECT_STREQ(n->AttributeText("p:a", 0), "1");
  // The plain name must not stop at p:a, although that attribute comes first in the element.
  EXPECT_STREQ(n->AttributeText("a", 0), "2");
}

}  // namespace
}  // namespace skx::xml
