// Characters no XML holds, given by number: read as stand-ins where an
// import asks for them, so that its reader names them by their cell; only
// the references the parser would refuse are replaced.
#include <gtest/gtest.h>

#include <string>

#include "core/xml/xml_attribute_value.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_stand_ins.h"
#include "support/temp_folder.h"

namespace skx::xml {
namespace {

TEST(XmlStandIns, OnlyTheReferencesTheParserRefusesAreReplaced) {
  const struct {
    std::string bytes;
    std::string replaced;  // empty: the bytes stay as they are
  } cases[] = {
      {"<a b=\"x&#1;y&#xFFFE;\"/>", "<a b=\"x&#xF0001;y&#xFFFFE;\"/>"},
      {"<a b=\"&#0;&#55296;&#xdfff;&#31;\">&#xB;</a>",
       "<a b=\"&#xF0000;&#xFD800;&#xFDFFF;&#xF001F;\">&#xF000B;</a>"},
      // What XML holds, and what is no reference, stays.
      {"<a b=\"&#9;&#10;&#13;&#x7F;&#x85;&#xFDD0;&#x10FFFF;&#38;#1;&#1\"/>", ""},
      {"<a><!-- &#1; --><![CDATA[&#1;]]><?pi &#1;?></a>", ""},
      // A character of the stand-ins' own range, written or by number,
      // could not be told from one.
      {"<a b=\"&#1;\" c=\"&#xF0001;\"/>", ""},
      {"<a b=\"&#1;\" c=\"\xF3\xB0\x80\x81\"/>", ""},
      {std::string("\xFF\xFE<\0a\0/\0>\0", 10), ""},
  };
  for (const auto& c : cases) {
    std::string bytes = c.bytes;
    EXPECT_EQ(StandInExcludedReferences(bytes), !c.replaced.empty()) << c.bytes;
    EXPECT_EQ(bytes, c.replaced.empty() ? c.bytes : c.replaced) << c.bytes;
  }
}

// A file the parser refuses loads with stand-ins, which name the character
// they stand for; without them it is refused as before.
TEST(XmlStandIns, AFileLoadedWithStandInsNamesTheCharacterByItsPlace) {
  support::TempFolder folder;
  folder.Write("refs.xml", "<r>\n<p a=\"ok\" b=\"x&#xFFFF;\"/>\n<q>t&#2;</q></r>");
  XmlDocument plain;
  EXPECT_EQ(plain.Load(folder.File("refs.xml")), -1);
  EXPECT_NE(plain.LoadFailureReason().find("xmlParseCharRef"), std::string::npos);

  XmlDocument read;
  ASSERT_EQ(read.Load(folder.File("refs.xml"), true), 1);
  EXPECT_EQ(FirstStandIn(read.FirstChild()->Dom()),
            "line 2, element p: b holds the non-character U+FFFF at its character 2");
  TextReading reading;
  (void)read.SelectSingleNode("r/p")->AttributeText("b", 0, &reading);
  EXPECT_EQ(reading.refused, "the non-character U+FFFF at its character 2");

  folder.Write("text.xml", "<r>\n<q>t&#2;</q></r>");
  ASSERT_EQ(read.Load(folder.File("text.xml"), true), 1);
  EXPECT_EQ(FirstStandIn(read.FirstChild()->Dom()),
            "line 2, element q: its text holds the control character U+0002 at its character 2");
  // A file that holds a character of the stand-ins' range is read as written:
  // that character stands for none.
  folder.Write("own.xml", "<r a=\"\xF3\xB0\x80\x82\"/>");
  ASSERT_EQ(read.Load(folder.File("own.xml"), true), 1);
  EXPECT_EQ(FirstStandIn(read.FirstChild()->Dom()), "");
}

}  // namespace
}  // namespace skx::xml
