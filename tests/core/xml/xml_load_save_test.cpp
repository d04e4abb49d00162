// Loading and saving documents, and their two byte forms.
#include <gtest/gtest.h>

#include <string>

#include "core/xml/xml_document.h"
#include "core/xml/xml_error.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_tree_ops.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace skx::xml {
namespace {

using support::LogCapture;
using support::TempFolder;

// Windows-1252: "Škoda Zoë – €5" with a ™ in an attribute.
const char kAccented[] =
    "\x8A"
    "koda Zo\xEB \x96 \x80"
    "5";
const char kMark[] = "Mark\x99";

// Three tests build their tree here and spell out or compare its saved form, so a change to the
// element names, the attribute order or the texts must be matched in their expected strings. The
// bytes handed over are Windows-1252.
void BuildAccented(XmlDocument& doc) {
  XmlNode* root = doc.CreateElement("Results");
  doc.AppendChild(root);
  XmlNode* p = doc.CreateElement("Person");
  SetXmlAttribute(p, "Name", kAccented);
  SetXmlAttribute(p, "Brand", kMark);
  AppendXmlChild(root, p);
  XmlNode* club = doc.CreateElement("Club");
  // The hex escape ends at 'u', which is no hex digit. In kAccented the '5' after \x80 needs a
  // literal of its own, or the compiler would read \x805.
  SetXmlText(club, "Eisl\xE4ufer");
  AppendXmlChild(p, club);
}

TEST(XmlLoadSave, FileFormIsUtf8IndentedAndStable) {
  TempFolder dir;
  XmlDocument doc;
  BuildAccented(doc);
  doc.Save(dir.File("a.xml"));
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<Results>\n"
      "  <Person Name=\"\u0160koda Zo\u00EB \u2013 \u20AC5\" Brand=\"Mark\u2122\">\n"
      "    <Club>Eisl\u00E4ufer</Club>\n"
      "  </Person>\n"
      "</Results>\n";
  EXPECT_EQ(dir.Read("a.xml"), expected);

  // Load and save again: the same bytes.
  XmlDocument again;
  // Load answers 1 for success where LoadXml answers 0. Both answer -1 for a failure, so the two
  // results must not be tested alike.
  ASSERT_EQ(again.Load(dir.File("a.xml")), 1);
  again.Save(dir.File("b.xml"));
  // Equal bytes show that the line breaks and indents read from a.xml are not written a second
  // time beside the new ones.
  EXPECT_EQ(dir.Read("b.xml"), expected);
}

// The texts pass through two conversions, to UTF-8 in the file and back to Windows-1252 in the
// loaded document, and must come out byte for byte as they went in.
TEST(XmlLoadSave, AccentedTextsRoundTripThroughSaveAndLoad) {
  TempFolder dir;
  XmlDocument doc;
  BuildAccented(doc);
  doc.Save(dir.File("a.xml"));
  XmlDocument loaded;
  ASSERT_EQ(loaded.Load(dir.File("a.xml")), 1);
  XmlNode* p = loaded.SelectSingleNode("/Results/Person");
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p->AttributeText("Name", 0), kAccented);
  EXPECT_STREQ(p->AttributeText("Brand", 0), kMark);
  EXPECT_STREQ(loaded.XmlText(), doc.XmlText());
}

// The message form has no declaration, no indentation and no final line break, and each accented
// character is a single byte. LoadXml must therefore take such a text as Windows-1252 without
// being told.
TEST(XmlLoadSave, MessageFormIsWindows1252AndReadsBack) {
  XmlDocument doc;
  BuildAccented(doc);
  const std::string text = doc.XmlText();
  EXPECT_EQ(text, std::string("<Results><Person Name=\"") + kAccented + "\" Brand=\"" + kMark +
                      "\"><Club>Eisl\xE4ufer</Club></Person></Results>");
  XmlDocument received;
  ASSERT_EQ(received.LoadXml(text), 0);
  EXPECT_EQ(std::string(received.XmlText()), text);
}

TEST(XmlLoadSave, CharactersWithoutAWindows1252ByteBecomeReferences) {
  XmlDocument doc;
  ASSERT_EQ(doc.LoadXml("<R a=\"&#x4E2D;\">&#x3A9;&#xE9;</R>"), 0);
  // The references come out in decimal whatever form they had: hex 4E2D is 20013 and hex 3A9 is
  // 937. U+00E9 has a byte in the code page, so it is written as that byte.
  EXPECT_STREQ(doc.XmlText(), "<R a=\"&#20013;\">&#937;\xE9</R>");
  // The file form carries them as UTF-8.
  TempFolder dir;
  doc.Save(dir.File("u.xml"));
  EXPECT_EQ(dir.Read("u.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R a=\"\u4E2D\">\u03A9\u00E9</R>\n");
  // Names and comments cannot hold a reference: they take the nearest
  // letters the code page holds, '?' where there is none.
  dir.Write("names.xml", "<Wa\u0142\u0119sa><!--\u0141\u00F3d\u017A \u4E2D--></Wa\u0142\u0119sa>");
  ASSERT_EQ(doc.Load(dir.File("names.xml")), 1);
  // The barred l and the e with ogonek become plain l and e, and the accented z becomes z. The
  // accented o exists as byte F3 and stays. The literal is split after it because 'd' would count
  // as a hex digit.
  EXPECT_STREQ(doc.XmlText(),
               "<Walesa><!--L\xF3"
               "dz ?--></Walesa>");
}

TEST(XmlLoadSave, WhitespaceAndLineBreaksInValuesSurvive) {
  XmlDocument doc;
  XmlNode* root = doc.CreateElement("R");
  doc.AppendChild(root);
  SetXmlAttribute(root, "v",
                  "a\tb\nc\rd\x01"
                  "e");  // the control character is dropped
  SetXmlText(root, "x\r\ny");
  const std::string text = doc.XmlText();
  // A parser turns a bare tab or line break in an attribute into a space, so all three are written
  // as references. In element text only the carriage return needs one, since a parser reads CR LF
  // as LF.
  EXPECT_EQ(text, "<R v=\"a&#9;b&#10;c&#13;de\">x&#13;\ny</R>");
  XmlDocument back;
  ASSERT_EQ(back.LoadXml(text), 0);
  EXPECT_STREQ(back.FirstChild()->AttributeText("v", 0), "a\tb\nc\rde");
}

TEST(XmlLoadSave, MixedContentIsNotIndented) {
  TempFolder dir;
  XmlDocument doc;
  ASSERT_EQ(doc.LoadXml("<R><!--c--><P>a<B><I/></B>b</P><Q/></R>"), 0);
  doc.Save(dir.File("m.xml"));
  // P holds text beside B, so everything inside P stays on one line, even B, which holds only an
  // element. R has no text of its own, so its children each get an indented line.
  EXPECT_EQ(dir.Read("m.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>\n  <!--c-->\n"
            "  <P>a<B><I/></B>b</P>\n  <Q/>\n</R>\n");
}

TEST(XmlLoadSave, DeclaredEncodingsOfFilesAreHonoured) {
  TempFolder dir;
  dir.Write("latin.xml", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><R n=\"\x80\xE9\"/>");
  // Without a declared encoding the bytes are read as UTF-8. Both files must give the same two
  // Windows-1252 bytes in memory.
  dir.Write("utf8.xml", "<?xml version=\"1.0\"?><R n=\"\u20AC\u00E9\"/>");
  for (const char* name : {"latin.xml", "utf8.xml"}) {
    XmlDocument doc;
    ASSERT_EQ(doc.Load(dir.File(name)), 1) << name;
    EXPECT_STREQ(doc.FirstChild()->AttributeText("n", 0), "\x80\xE9") << name;
  }
}

TEST(XmlLoadSave, LoadXmlIgnoresTheDeclaredEncodingOfItsText) {
  XmlDocument doc;
  // The single byte E9 before a quote is not valid UTF-8, so this load succeeds only if the
  // declaration is passed over.
  ASSERT_EQ(doc.LoadXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?><R n=\"\xE9\"/>"), 0);
  EXPECT_STREQ(doc.FirstChild()->AttributeText("n", 0), "\xE9");
}

// The return value is all a caller of LoadXml gets for a parse error, while Load also logs the
// reason.
TEST(XmlLoadSave, MalformedTextGivesMinusOneAndLogsNothing) {
  LogCapture log;
  XmlDocument doc;
  ASSERT_EQ(doc.LoadXml("<R><A></R>"), -1);
  EXPECT_EQ(doc.LoadXml(""), -1);
  EXPECT_EQ(log.Text(), "");
  EXPECT_EQ(doc.FirstChild(), nullptr);  // the failed load leaves no old content
}

TEST(XmlLoadSave, MalformedFileGivesMinusOneAndLogsTheReason) {
  TempFolder dir;
  dir.Write("bad.xml", "<R><A></R>");
  XmlDocument doc;
  // Content is loaded first so that the null FirstChild below proves that a failed Load clears the
  // document.
  ASSERT_EQ(doc.LoadXml("<Old/>"), 0);
  LogCapture log;
  EXPECT_EQ(doc.Load(dir.File("bad.xml")), -1);
  EXPECT_NE(log.Text().find("mismatch"), std::string::npos) << log.Text();
  EXPECT_EQ(doc.FirstChild(), nullptr);
  EXPECT_EQ(doc.Load(dir.File("missing.xml")), -1);
  EXPECT_NE(log.Text().find("missing.xml"), std::string::npos) << log.Text();
}

TEST(XmlLoadSave, FilesAreFoundWithoutRegardToCase) {
  TempFolder dir;
  dir.Write("Setup.XML", "<S/>");
  XmlDocument doc;
  // On a file system that tells case apart, opening the name as given would fail, so Load has to
  // look for the differing spelling.
  EXPECT_EQ(doc.Load(dir.File("setup.xml")), 1);
}

TEST(XmlLoadSave, SaveToAnUnwritablePlaceThrowsAndLeavesNoFile) {
  TempFolder dir;
  XmlDocument doc;
  doc.AppendChild(doc.CreateElement("R"));
  // Save reports failure by throwing, unlike the load methods with their return codes. The
  // document stays usable, as the next save shows.
  EXPECT_THROW(doc.Save(dir.File("no/such/folder/x.xml")), XmlError);
  // A save over an existing file replaces it whole.
  dir.Write("x.xml", "old");
  doc.Save(dir.File("x.xml"));
  EXPECT_EQ(dir.Read("x.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R/>\n");
}

}  // namespace
}  // namespace skx::xml
