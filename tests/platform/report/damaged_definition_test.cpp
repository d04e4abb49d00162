/*
 * Feeds small report definitions, most of them broken on purpose, to the report engine and checks
 * that a refusal gives no report and a message that leads to the fault. A test makes its own
 * TinyFolder, builds the XML as a string and opens it with RunReport, or with Report::Open where a
 * file is to be absent. The message is then compared in two parts: the file and line it starts
 * with, and a fragment of its wording. Definitions just inside the bounds are run as well, so that
 * a bound set too low fails here too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/os/paths.h"
#include "report_fixture.h"

namespace skx::report {
namespace {

struct Damage {
  const char* what;
  std::string xml;
  int line;             // the line the message names; -1: none
  const char* message;  // a part of it
};

// Nested("(", ")", 2) gives "((1))" and Nested("not ", "", 2) gives "not not 1". The result holds
// no line break, so a formula of any depth stays on one line of the definition.
std::string Nested(const std::string& open, const std::string& close, int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// A report whose formula field @F1 uses @F2 ... up to @F<depth>.
std::string FieldChain(int depth) {
  std::string formulas;
  for (int i = 1; i < depth; ++i)
    formulas += "<formula name=\"F" + std::to_string(i) + "\">{@F" + std::to_string(i + 1) +
                "} + 1</formula>";
  // The last formula refers to nothing and ends the chain; with a depth of 1 the loop adds nothing
  // and this is F1.
  formulas += "<formula name=\"F" + std::to_string(depth) + "\">1</formula>";
  return TinyReport(formulas + "\n<detail height=\"5\">\n"
                    "<field x=\"0\" y=\"0\" w=\"9\" h=\"5\" value=\"{@F1}\"/>\n</detail>");
}

std::string Picture(const std::string& picture) {
  return TinyReport("<detail height=\"5\">\n<field x=\"0\" y=\"0\" w=\"9\" h=\"5\" "
                    "value=\"{SK.SK_PTS}\" picture=\"" + picture + "\"/>\n</detail>");
}

// The repeats multiply: Repeats(4) asks for 1000 * 1000 * 1000 * 1000 copies of one text from a
// few lines of XML. The limit of 20000 elements therefore has to stop the expansion while it runs,
// not count its result.
std::string Repeats(int depth) {
  std::string text;
  // Each level gets a marker of its own, "#0#", "#1#" and so on, so an inner repeat does not share
  // the marker of an outer one.
  for (int i = 0; i < depth; ++i)
    text += "<repeat count=\"1000\" marker=\"#" + std::to_string(i) + "#\">\n";
  text += "<text x=\"0\" y=\"0\" w=\"1\" h=\"1\">x</text>\n";
  for (int i = 0; i < depth; ++i) text += "</repeat>\n";
  return text;
}

// Every damaged definition is refused with its file and line and what is
// wrong, within the engine's bounds (elements, rows, nesting), before any
// page is made.
TEST(DamagedDefinition, RefusedWithFileAndLine) {
  TinyFolder folder;
  const std::string selfJoins =
      "<?xml version=\"1.0\"?>\n<report>\n<data>\n<table name=\"SK\"/>\n"
      "<table name=\"SK\" alias=\"A\" kind=\"many\" link=\"SK.SCP_ID = SCP_ID\"/>\n"
      "<table name=\"SK\" alias=\"B\" kind=\"many\" link=\"A.SCP_ID = SCP_ID\"/>\n"
      "<table name=\"SK\" alias=\"C\" kind=\"many\" link=\"B.SCP_ID = SCP_ID\"/>\n"
      "<table name=\"SK\" alias=\"D\" kind=\"many\" link=\"C.SCP_ID = SCP_ID\"/>\n"
      "<table name=\"SK\" alias=\"E\" kind=\"many\" link=\"D.SCP_ID = SCP_ID\"/>\n"
      "<table name=\"SK\" alias=\"F\" kind=\"many\" link=\"E.SCP_ID = SCP_ID\"/>\n"
      "<table name=\"SK\" alias=\"G\" kind=\"many\" link=\"F.SCP_ID = SCP_ID\"/>\n"
      "<table name=\"SK\" alias=\"H\" kind=\"many\" link=\"G.SCP_ID = SCP_ID\"/>\n"
      "<table name=\"SK\" alias=\"I\" kind=\"many\" link=\"H.SCP_ID = SCP_ID\"/>\n"
      "<table name=\"SK\" alias=\"J\" kind=\"many\" link=\"I.SCP_ID = SCP_ID\"/>\n"
      "<table name=\"SK\" alias=\"K\" kind=\"many\" link=\"J.SCP_ID = SCP_ID\"/>\n"
      "</data>\n<detail height=\"5\"/>\n</report>\n";
  const Damage cases[] = {
      {"unknown element", TinyReport("<detail height=\"5\">\n<blink/>\n</detail>"), 5,
       "unknown element <blink>"},
      {"formula that does not parse",
       TinyReport("<detail height=\"5\">\n<field x=\"0\" y=\"0\" w=\"9\" h=\"5\" value=\"1 +\"/>\n"
                  "</detail>"),
       5, "formula ends too early"},
      {"unknown field", TinyReport("<selection>{SK.SK_NOPE} = 1</selection>"), 4,
       "has no field {SK.SK_NOPE}"},
      {"join to a missing table",
       "<?xml version=\"1.0\"?>\n<report>\n<data>\n<table name=\"SK\"/>\n"
       "<table name=\"NONE\" link=\"SK.SK_ID = SK_ID\"/>\n</data>\n</report>\n",
       5, "table NONE not found"},
      {"join on a missing field",
       "<?xml version=\"1.0\"?>\n<report>\n<data>\n<table name=\"SK\"/>\n"
       "<table name=\"SCP\" link=\"SK.SCP_ID = SCP_NOPE\"/>\n</data>\n</report>\n",
       5, "has no field {SCP.SCP_NOPE}"},
      {"a table named twice",
       "<?xml version=\"1.0\"?>\n<report>\n<data>\n<table name=\"SK\"/>\n"
       "<table name=\"SCP\" link=\"SK.SCP_ID = SCP_ID\"/>\n"
       "<table name=\"SCP\" link=\"SK.SCP_ID = SCP_ID\"/>\n</data>\n</report>\n",
       6, "named twice"},
      {"formula nested 16,000 deep",
       TinyReport("<selection>" + Nested("(", ")", 16000) + "</selection>"), 4, "nested more than"},
      {"not not not ...", TinyReport("<selection>" + Nested("not ", "", 16000) + "</selection>"), 4,
       "nested more than"},
      {"a chain of 10,000 sums",
       TinyReport("<selection>" + Nested("1 + ", "", 10000) + " = 1</selection>"), 4,
       "nested more than"},
      {"nested repeats", TinyReport("<detail height=\"5\">\n" + Repeats(4) + "</detail>"), 5,
       "more than 20000 elements"},
      {"a repeat from the top of the integers",
       TinyReport("<detail height=\"5\">\n<repeat count=\"2\" from=\"2147483647\">"
                  "<text>##</text></repeat>\n</detail>"),
       5, "a repeat's from"},
      {"a repeat of a fractional count",
       TinyReport(
           "<detail height=\"5\">\n<repeat count=\"1e9\"><text>##</text></repeat>\n</detail>"),
       5, "whole count"},
      {"a 3 MB text",
       TinyReport("<detail height=\"5\">\n<text>" + std::string(3 << 20, 'x') +
                  "</text>\n</detail>"),
       -1, "larger than 1024 KB"},
      {"a long text",
       TinyReport("<detail height=\"5\">\n<text>" + std::string(5000, 'x') + "</text>\n</detail>"),
       5, "a text longer than"},
      {"self-joins that multiply the rows", selfJoins, 13, "more than 500000 rows"},
      {"a formula that refers to itself",
       TinyReport("<formula name=\"A\">{@A} + 1</formula>\n<detail height=\"5\">\n"
                  "<field x=\"0\" y=\"0\" w=\"9\" h=\"5\" value=\"{@A}\"/>\n</detail>"),
       4, "refers to itself"},
      {"a number and a text compared", TinyReport("<selection>{SK.SK_ID} = 'A'</selection>"), 4,
       "cannot be compared"},
      {"not XML", TinyReport("<detail height=\"5\">\n<text>x</detail>"), 7,
       "Premature end of data"},
      {"a formula field chain 17 deep", FieldChain(17), 4, "more than 16 deep"},
      {"a picture that reads a pointer", Picture("%n"), 5, "is not one conversion"},
      {"a picture of a text", Picture("%s pts"), 5, "is not one conversion"},
      {"a picture 99999999 wide", Picture("%99999999d"), 5, "is not one conversion"},
      {"a picture of two numbers", Picture("%d %d"), 5, "is not one conversion"},
      // What would print nothing, everything on one line, or NaN and
      // infinity on a sheet is refused where it is written.
      {"margins of 1000 mm", TinyReport("<detail height=\"5\"/>", " margins=\"1000 12 12 12\""),
       2, "margins leave less than 10 mm"},
      {"negative margins", TinyReport("<detail height=\"5\"/>", " margins=\"-5 12 12 12\""), 2,
       "margins leave"},
      {"a font size of 0", TinyReport("<detail height=\"5\"/>", " size=\"0\""), 2,
       "a font size of 1 to 500"},
      {"a font size of NaN", TinyReport("<detail height=\"5\"/>", " size=\"nan\""), 2,
       "a font size of 1 to 500"},
      {"an element's font size of 1e6",
       TinyReport("<detail height=\"5\">\n<text x=\"0\" y=\"0\" w=\"9\" h=\"5\" "
                  "size=\"1e6\">x</text>\n</detail>"),
       5, "a font size of 1 to 500"},
      {"an element's font size of -9",
       TinyReport("<detail height=\"5\">\n<text x=\"0\" y=\"0\" w=\"9\" h=\"5\" "
                  "size=\"-9\">x</text>\n</detail>"),
       5, "a font size of 1 to 500"},
      {"x of 1e308",
       TinyReport("<detail height=\"5\">\n<text x=\"1e308\" y=\"0\" w=\"9\" h=\"5\">x</text>"
                  "\n</detail>"),
       5, "attribute x is a length"},
      {"w of infinity",
       TinyReport("<detail height=\"5\">\n<line x=\"0\" y=\"0\" w=\"inf\" h=\"0\"/>\n</detail>"),
       5, "attribute w is a length"},
      {"an angle of NaN",
       TinyReport("<detail height=\"5\">\n<text x=\"0\" y=\"0\" w=\"9\" h=\"5\" "
                  "angle=\"NaN\">x</text>\n</detail>"),
       5, "an angle of"},
      {"a band of no height with elements",
       TinyReport("<detail height=\"0\">\n<text x=\"0\" y=\"0\" w=\"9\" h=\"5\">x</text>\n"
                  "</detail>"),
       4, "a detail band that holds elements has a height of more than 0"},
      {"a band of negative height", TinyReport("<detail height=\"-5\"/>"), 4,
       "a height of 0 to 10000"},
      {"a band of NaN height", TinyReport("<detail height=\"NaN\"/>"), 4, "a height of 0 to"},
      {"a band higher than the page", TinyReport("<detail height=\"1e9\"/>"), 4, "a height of"},
      {"a band of 500 mm", TinyReport("<page-header height=\"500\"/>"), 4,
       "higher than the page"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(RunReport(folder, c.xml, &error), nullptr);
    // The path is fetched after the run because Definition is also the call that writes a
    // definition under that name. A line of -1 leaves the number out, and only the path is
    // compared.
    const std::string place =
        folder.Definition("t.RPT", "") + (c.line < 0 ? "" : ":" + std::to_string(c.line)) + ":";
    EXPECT_EQ(error.rfind(place, 0), 0u) << error.substr(0, 200);
    EXPECT_NE(error.find(c.message), std::string::npos) << error.substr(0, 200);
  }
}

// The bounds hold as stated: a formula nested 200 deep and a chain of 16
// formula fields print; one level more is refused.
TEST(DamagedDefinition, BoundsHoldAsStated) {
  TinyFolder folder;
  std::string error;
  // Five ways to add a level: brackets, a prefix word, a sign, a function call and a sum. A sum
  // counts although it has no brackets, so a long flat chain of additions meets the same bound.
  for (const char* open : {"(", "not ", "-", "abs(", "1 + "}) {
    SCOPED_TRACE(open);
    // An opening that ends in a bracket, "(" or "abs(", needs one closing bracket per level; the
    // others need none.
    const std::string close = open[std::strlen(open) - 1] == '(' ? ")" : "";
    // "not" takes a truth value, so its innermost operand is true. The formula at depth 200 has to
    // evaluate as well as parse, because the report is really run.
    const std::string inner = open[0] == 'n' ? "true" : "1";
    auto nested = [&](int depth) {
      std::string text;
      for (int i = 0; i < depth; ++i) text += open;
      text += inner;
      for (int i = 0; i < depth; ++i) text += close;
      return TinyReport("<detail height=\"5\">\n<field x=\"0\" y=\"0\" w=\"9\" h=\"5\" value=\"" +
                        text + "\"/>\n</detail>");
    };
    // The pair 200 and 201 fixes the bound from both sides: a change of one level either way fails
    // one of the two runs.
    EXPECT_NE(RunReport(folder, nested(200), &error), nullptr) << error;
    EXPECT_EQ(RunReport(folder, nested(201), &error), nullptr);
    EXPECT_NE(error.find("nested more than 200 deep"), std::string::npos) << error;
    // Cleared so that a failure with the next opening does not show this expected message as its
    // cause.
    error.clear();
  }
  // The chain of 17 is refused in the test above, so 16 is the exact limit.
  EXPECT_NE(RunReport(folder, FieldChain(16), &error), nullptr) << error;
}

// A job's selection names no line of the file; a field missing from a joined
// row prints as a blank, not as an error.
TEST(DamagedDefinition, JobSelectionAndMissingJoinedRows) {
  TinyFolder folder;
  std::string error;
  // The ampersand joins texts in a formula and has to be written as &amp; in XML. The name is
  // trimmed so that no padding stands before the bar. The second field shows the joined value
  // alone, without a text in front of it.
  const std::string detail =
      "<detail height=\"5\"><field x=\"0\" y=\"0\" w=\"50\" h=\"5\" "
      "value=\"trim({SK.SK_NAME}) &amp; '|' &amp; {X.SCP_NAME}\"/>"
      "<field x=\"60\" y=\"0\" w=\"50\" h=\"5\" value=\"{X.SCP_NAME}\"/></detail>";
  // The link compares a skater's id with a segment's id. The two are unrelated, which is what
  // leaves some skaters without a joined row.
  const std::string xml =
      "<?xml version=\"1.0\"?>\n<report>\n<data><table name=\"SK\"/>"
      "<table name=\"SCP\" alias=\"X\" link=\"SK.SK_ID = SCP_ID\"/></data>\n" +
      detail + "</report>";
  // Adding a text to a number fails in the selection only. The same XML runs without it below, so
  // the refusal cannot come from the definition.
  EXPECT_EQ(RunReport(folder, xml, &error, "{SK.SK_ID} + 'a' = 1"), nullptr);
  EXPECT_NE(error.find("the job's selection formula: a number is required"), std::string::npos)
      << error;
  // A skater without a segment still prints. Cleo's first field ends at the bar, "Cleo Dunn|", and
  // her second field adds no line to the page text at all, so she has one line where Anna has two.
  auto report = RunReport(folder, xml, &error);
  ASSERT_NE(report, nullptr) << error;
  // Skaters 1 and 2 find a segment by their id; 3 and 4 do not.
  EXPECT_EQ(PageText(report->document(), 0),
            "Anna Berg|Short Program\nShort Program\nBea Cole|Free Skating\nFree Skating\n"
            "Cleo Dunn|\nDora Eck|\n");
}

// In a family member, a message names the file that holds the failing line:
// the family layout for its elements, the member for its own formulas.
TEST(DamagedDefinition, FamilyMembersNameTheFileOfTheLine) {
  TinyFolder folder;
  // The first two cases fail in the layout's own field while the member's formula is a plain 1. In
  // the other three the field reads {@Extra}, and the fault is in the formula the member supplies.
  // The place must follow the faulty formula, not the element that uses it.
  const struct {
    const char* value;   // of the family layout's field, line 6
    const char* member;  // the member's formula, line 3
    const char* file;
    int line;
    const char* message;
  } cases[] = {
      {"{SK.NOPE}", "1", "Fam.RPT", 6, "has no field {SK.NOPE}"},
      {"{SK.SK_ID} + 'a'", "1", "Fam.RPT", 6, "a number is required"},
      {"{@Extra}", "{SK.SK_NAME} + 1", "Member.RPT", 3, "a number is required"},
      {"{@Extra}", "{SK.NOPE}", "Member.RPT", 3, "has no field {SK.NOPE}"},
      {"{@Extra}", "{SK.SK_ID} +", "Member.RPT", 3, "formula"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value + std::string(" / ") + c.member);
    folder.Definition("Fam.RPT", TinyReport(std::string("<formula name=\"Extra\">0</formula>\n"
                                                        "<detail height=\"5\">\n<field x=\"0\" "
                                                        "y=\"0\" w=\"9\" h=\"5\" value=\"") +
                                            c.value + "\"/></detail>"));
    std::string error;
    EXPECT_EQ(RunReport(folder,
                        std::string("<?xml version=\"1.0\"?>\n<report family=\"Fam.RPT\">\n"
                                    "<formula name=\"Extra\">") +
                            c.member + "</formula>\n</report>\n",
                        &error, "", "Member.RPT"),
              nullptr);
    const std::string place = folder.Path(c.file) + ":" + std::to_string(c.line) + ":";
    EXPECT_EQ(error.rfind(place, 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// A family member may read one of the family's tables from another file
// with the same fields; a table the family does not read is refused.
TEST(DamagedDefinition, FamilyMembersReadATableFromAnotherFile) {
  TinyFolder folder;
  std::filesystem::copy_file(os::NativePath(folder.Path("SCP.DBF")),
                             os::NativePath(folder.Path("XSCP.DBF")));
  {
    // The first record of the copy gets a name that SCP.DBF does not have there, so the printed
    // page tells which file was read. The table is closed before the report opens it, and each
    // step is asserted because an unchanged copy would make the page check meaningless.
    xbase::OpenOptions options;
    int result = 0;
    auto copy = xbase::Table::Open(folder.Path("XSCP.DBF"), options, &result);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->Top(), 0);
    ASSERT_EQ(copy->FieldByName("SCP_NAME")->Assign("Free Dance"), 0);
    ASSERT_EQ(copy->Close(), 0);
  }
  folder.Definition("Fam.RPT",
                    "<?xml version=\"1.0\"?>\n<report>\n<data><table name=\"SCP\"/></data>\n"
                    "<detail height=\"5\"><field x=\"0\" y=\"0\" w=\"50\" h=\"5\" "
                    "value=\"{SCP.SCP_NAME}\"/></detail>\n</report>\n");
  // The name attribute picks the file to read and the alias picks the family's table it stands in
  // for. The layout's {SCP.SCP_NAME} thus stays valid while its rows come from XSCP.
  const auto member = [](const char* alias) {
    return std::string("<?xml version=\"1.0\"?>\n<report family=\"Fam.RPT\">\n") +
           "<table name=\"XSCP\" alias=\"" + alias + "\"/>\n</report>\n";
  };
  std::string error;
  const auto report = RunReport(folder, member("SCP"), &error, "", "Member.RPT");
  ASSERT_NE(report, nullptr) << error;
  // "Free Dance" can only come from the changed copy; the second record was copied unchanged.
  EXPECT_EQ(PageText(report->document(), 0), "Free Dance\nFree Skating\n");
  EXPECT_EQ(RunReport(folder, member("NOPE"), &error, "", "Member.RPT"), nullptr);
  EXPECT_EQ(error.rfind(folder.Path("Member.RPT") + ":3:", 0), 0u) << error;
  EXPECT_NE(error.find("reads no table NOPE"), std::string::npos) << error;
}

}  // namespace
}  // namespace skx::report

namespace skx::report {
namespace {

// A report file that is not there is named as missing, with its path; so is
// the family layout a member names, after the member's file and line.
TEST(MissingDefinition, ReportFileNotFoundWithItsPath) {
  TinyFolder folder;
  for (const std::string& path : {folder.Path("Nowhere.RPT"), std::string()}) {
    std::string error;
    EXPECT_EQ(Report::Open(path, &error), nullptr);
    // The whole message is compared, so nothing may stand before or after it, not even a line
    // number: there is no file for a line to belong to.
    EXPECT_EQ(error, "Report File not found: " + path);
  }
  const std::string member = folder.Definition(
      "Member.RPT", "<?xml version=\"1.0\"?>\n<report family=\"Gone.RPT\"/>\n");
  std::string error;
  EXPECT_EQ(Report::Open(member, &error), nullptr);
  EXPECT_EQ(error, member + ":2: Report File not found: " + folder.Path("Gone.RPT"));
}

}  // namespace
}  // namespace skx::report
