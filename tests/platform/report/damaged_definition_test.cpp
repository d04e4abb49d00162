#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "report_fixture.h"

namespace skx::report {
namespace {

struct Damage {
  const char* what;
  std::string xml;
  int line;             // the line the message names; -1: none
  const char* message;  // a part of it
};

std::string Nested(const std::string& open, const std::string& close, int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

std::string Repeats(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i)
    text += "<repeat count=\"1000\" marker=\"#" + std::to_string(i) + "#\">\n";
  text += "<text x=\"0\" y=\"0\" w=\"1\" h=\"1\">x</text>\n";
  for (int i = 0; i < depth; ++i) text += "</repeat>\n";
  return text;
}

// Every damaged definition is refused with its file and line and what is
// wrong, quickly and within bounded memory, before any page is made.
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
      {"nested repeats", TinyReport("<detail height=\"5\">\n" + Repeats(4) + "</detail>"), 9,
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
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunReport(folder, c.xml, &error), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    const std::string place =
        folder.Definition("t.RPT", "") + (c.line < 0 ? "" : ":" + std::to_string(c.line)) + ":";
    EXPECT_EQ(error.rfind(place, 0), 0u) << error.substr(0, 200);
    EXPECT_NE(error.find(c.message), std::string::npos) << error.substr(0, 200);
  }
}

// A job's selection names no line of the file; a field missing from a joined
// row prints as a blank, not as an error.
TEST(DamagedDefinition, JobSelectionAndMissingJoinedRows) {
  TinyFolder folder;
  std::string error;
  const std::string detail =
      "<detail height=\"5\"><field x=\"0\" y=\"0\" w=\"50\" h=\"5\" "
      "value=\"trim({SK.SK_NAME}) &amp; '|' &amp; {X.SCP_NAME}\"/>"
      "<field x=\"60\" y=\"0\" w=\"50\" h=\"5\" value=\"{X.SCP_NAME}\"/></detail>";
  const std::string xml =
      "<?xml version=\"1.0\"?>\n<report>\n<data><table name=\"SK\"/>"
      "<table name=\"SCP\" alias=\"X\" link=\"SK.SK_ID = SCP_ID\"/></data>\n" +
      detail + "</report>";
  EXPECT_EQ(RunReport(folder, xml, &error, "{SK.SK_ID} + 'a' = 1"), nullptr);
  EXPECT_NE(error.find("the job's selection formula: a number is required"), std::string::npos)
      << error;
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

}  // namespace
}  // namespace skx::report
