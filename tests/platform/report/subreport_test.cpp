/*
 * Runs report definitions that hold subreports and compares the laid-out text, page breaks and
 * error messages with fixed expectations. Each test fills a temporary folder with small tables,
 * builds definition XML as strings and hands the outer one to RunReport, which writes it beside
 * any inner files and then opens and runs it. Successful runs are read back through PageText, so
 * expectations list texts from top to bottom. Refused runs give a null report and an error that
 * starts with file and line, which makes the newlines inside the XML strings part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

namespace skx::report {
namespace {

// Segments as the master, each printing its skaters through a subreport.
std::string Segments(const std::string& subreport, const std::string& extra = "") {
  return "<?xml version=\"1.0\"?>\n<report>\n<data><table name=\"SCP\"/></data>\n" + extra +
         "<detail height=\"6\"><field x=\"0\" y=\"0\" w=\"60\" h=\"5\" "
         "value=\"{SCP.SCP_NAME}\"/>\n" +
         subreport + "\n</detail>\n</report>\n";
}

// The skaters' list, a file of its own.
std::string SkaterList(const std::string& extra = "") {
  return "<?xml version=\"1.0\"?>\n<report>\n<data><table name=\"SK\"/></data>\n" + extra +
         "<page-header height=\"5\"><text x=\"0\" y=\"0\" w=\"40\" h=\"5\">not printed</text>"
         "</page-header>\n"
         "<detail height=\"5\"><field x=\"0\" y=\"0\" w=\"60\" h=\"5\" value=\"{SK.SK_NAME}\"/>"
         "</detail>\n"
         "<no-rows height=\"5\"><text x=\"0\" y=\"0\" w=\"40\" h=\"5\">nobody</text></no-rows>\n"
         "</report>\n";
}

// Each outer row prints its name and then the subreport's rows for it. The default skaters all
// belong to segment 1, so a subreport linked by segment finds nothing for "Free Skating".
TEST(Subreport, PrintsTheLinkedRowsOfAnotherDefinition) {
  TinyFolder folder;
  // Some results worked out: the computed link gives 1 + 1 = 2 for the first segment, hence group
  // 2 (Cleo, Dora), and 3 for the second, a group nobody is in. The selection above 45 joined with
  // AUT leaves Anna (50.5) and drops Cleo (40). The total is 50.5 + 61.25 + 40 + 55 = 206.75, and
  // the report footer still prints 0.00 without rows. The unlinked case picks segment 2, which has
  // no skaters of its own, so four names there show that no link is assumed.
  const struct {
    const char* what;
    std::string master, list, page;
  } cases[] = {
      {"a file, linked by a field",
       Segments("<subreport file=\"List.RPT\" x=\"5\" link=\"SCP.SCP_ID = SCP_ID\"/>"),
       SkaterList("<sort key=\"{SK.SK_NAME}\" descending=\"true\"/>"),
       "Short Program\nDora Eck\nCleo Dunn\nBea Cole\nAnna Berg\nFree Skating\nnobody\n"},
      {"the subreport's own selection, a link by its table's alias and a constant",
       Segments(
           "<subreport file=\"List.RPT\" link=\"SCP.SCP_ID = SK.SCP_ID and 'AUT' = SK_NAT\"/>"),
       SkaterList("<selection>{SK.SK_PTS} &gt; 45</selection>"),
       "Short Program\nAnna Berg\nFree Skating\nnobody\n"},
      {"a link computed by a formula",
       Segments("<subreport file=\"List.RPT\" link=\"{SCP.SCP_ID} + 1 = SK_GROUP\"/>"),
       SkaterList(), "Short Program\nCleo Dunn\nDora Eck\nFree Skating\nnobody\n"},
      {"a data set written inside, with its own groups and totals",
       Segments("<subreport link=\"SCP.SCP_ID = SCP_ID\"><data><table name=\"SK\"/></data>"
                "<group key=\"{SK.SK_NAT}\"><footer height=\"5\"><field x=\"0\" y=\"0\" w=\"40\" "
                "h=\"5\" value=\"{SK.SK_NAT} &amp; ' ' &amp; totext(count({SK.SK_ID}), 0)\"/>"
                "</footer></group>"
                "<report-footer height=\"5\"><field x=\"0\" y=\"0\" w=\"40\" h=\"5\" "
                "value=\"'all ' &amp; totext(sum({SK.SK_PTS}), 2)\"/></report-footer>"
                "</subreport>"),
       SkaterList(), "Short Program\nAUT 2\nGER 1\nITA 1\nall 206.75\nFree Skating\nall 0.00\n"},
      {"no link: every row, below the band",
       Segments("<subreport file=\"List.RPT\"/>", "<selection>{SCP.SCP_ID} = 2</selection>"),
       SkaterList(), "Free Skating\nAnna Berg\nBea Cole\nCleo Dunn\nDora Eck\n"},
      {"the outer report's formula fields, the job's value handed down",
       Segments("<subreport file=\"List.RPT\" link=\"SCP.SCP_ID = SCP_ID\"/>",
                "<formula name=\"Title\">'outer'</formula><formula name=\"Mark\">'outer'</formula>"
                "<selection>{SCP.SCP_ID} = 1</selection>"),
       SkaterList("<formula name=\"Mark\">'inner'</formula>"
                  "<report-header height=\"5\"><field x=\"0\" y=\"0\" w=\"40\" h=\"5\" "
                  "value=\"{@Title} &amp; ' ' &amp; {@Mark}\"/></report-header>"
                  "<selection>{SK.SK_ID} = 1</selection>"),
       "Short Program\nouter job\nAnna Berg\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Rewritten for each case before the run, because the cases share one folder and the outer
    // definition finds the list by this name.
    folder.Definition("List.RPT", c.list);
    std::string error;
    // The value is passed in every case, but only the last one defines Mark. There "job" replaces
    // both the outer and the inner text, and the name matches despite its lower case, while Title,
    // which the list lacks, comes from the outer report.
    auto report = RunReport(folder, c.master, &error, "", "t.RPT", {{"mark", "job"}});
    ASSERT_NE(report, nullptr) << error;
    ASSERT_EQ(report->document().pages.size(), 1u);
    EXPECT_EQ(PageText(report->document(), 0), c.page);
  }
}

// A long subreport breaks pages as the outer report does: the outer page
// header and footer on every page, the subreport's repeated group header
// below it, its x moved.
TEST(Subreport, RunsOntoNewPages) {
  // A group size of 60 puts all the skaters in group 1, so the "Group" heads on later pages can
  // only come from repeating the header. Width 0 leaves the numbers without padding.
  TinyFolder folder(NumberedSkaters(60, "Skater ", 0, 60, 1));
  folder.Definition(
      "List.RPT",
      "<report><data><table name=\"SK\"/></data><sort key=\"{SK.SK_ID}\"/>"
      "<group key=\"{SK.SK_GROUP}\" repeat-header=\"true\"><header height=\"5\">"
      "<text x=\"0\" y=\"0\" w=\"40\" h=\"5\">Group</text></header></group>"
      "<detail height=\"10\"><field x=\"0\" y=\"0\" w=\"60\" h=\"5\" value=\"{SK.SK_NAME}\"/>"
      "</detail></report>");
  // The selection keeps a single outer row, so the list runs once and the page breaks fall inside
  // that one run.
  const std::string master =
      "<report><data><table name=\"SCP\"/></data><selection>{SCP.SCP_ID} = 1</selection>"
      "<page-header height=\"6\"><page-number x=\"0\" y=\"0\" w=\"40\" h=\"5\">Page {n} of "
      "{m}</page-number></page-header>"
      "<detail height=\"6\"><field x=\"0\" y=\"0\" w=\"60\" h=\"5\" value=\"{SCP.SCP_NAME}\"/>"
      "<subreport file=\"List.RPT\" x=\"20\" link=\"SCP.SCP_ID = SCP_ID\"/></detail>"
      "<page-footer height=\"5\"><text x=\"0\" y=\"0\" w=\"40\" h=\"5\">foot</text></page-footer>"
      "<report-footer height=\"5\"><text x=\"0\" y=\"0\" w=\"40\" h=\"5\">end</text>"
      "</report-footer></report>";
  std::string error;
  auto report = RunReport(folder, master, &error);
  ASSERT_NE(report, nullptr) << error;
  const Document& doc = report->document();
  // The body is 262 mm high. Page one gives 6 mm to the segment and 5 to the group header, leaving
  // 251; page two gives up only the 5, leaving 257. Both hold 25 rows, and the last 10 go to page
  // three.
  ASSERT_EQ(doc.pages.size(), 3u);
  // The body runs from 18 to 280 mm: 25 rows of 10 mm below the heads.
  const int first[] = {1, 26, 51, 61};
  for (size_t p = 0; p < 3; ++p) {
    std::string expected = "Page " + std::to_string(p + 1) + " of 3\n";
    expected += p == 0 ? "Short Program\nGroup\n" : "Group\n";
    // The fourth entry of first is one past the last skater, so that first[p + 1] also ends the
    // third page.
    for (int skater = first[p]; skater < first[p + 1]; ++skater)
      expected += "Skater " + std::to_string(skater) + "\n";
    expected += p == 2 ? "end\nfoot\n" : "foot\n";
    EXPECT_EQ(PageText(doc, p), expected) << p;
  }
  for (const PageItem& item : doc.pages[1]) {
    // Only the skater rows are checked, since the page header and footer belong to the outer
    // report and are not moved by the subreport's x.
    if (item.text.rfind("Skater", 0) == 0) {
      EXPECT_DOUBLE_EQ(item.x, 12 + 20);
    }
  }
}

// A subreport that would run itself, directly or through others, too deep a
// nesting, and links that do not fit the subreport: refused with the file
// and line, quickly.
TEST(Subreport, RefusesLoopsDepthAndBadLinks) {
  TinyFolder folder;
  folder.Definition("List.RPT", SkaterList());
  folder.Definition("B.RPT",
                    "<report>\n<data><table name=\"SK\"/></data>\n<detail height=\"5\">\n"
                    "<subreport file=\"A.RPT\"/></detail></report>");
  folder.Definition("A.RPT",
                    "<report>\n<data><table name=\"SK\"/></data>\n<detail height=\"5\">\n"
                    "<subreport file=\"B.RPT\"/></detail></report>");
  std::string nested = "<data><table name=\"SK\"/></data>";
  for (int i = 0; i < 10; ++i)
    nested = "<data><table name=\"SK\"/></data><detail height=\"1\"><subreport>" + nested +
             "</subreport></detail>";
  // The outermost wrap has no data element because TinyReport supplies it.
  nested = "<detail height=\"1\"><subreport>" + nested + "</subreport></detail>";
  const std::string many =
      "<detail height=\"5\">\n<repeat count=\"300\"><subreport file=\"List.RPT\"/></repeat>"
      "</detail>";
  // The file and line say where the error must be reported, which is not always the outer
  // definition: a field missing from the list's table is reported at the list's own data element.
  const struct {
    const char* what;
    std::string xml;
    std::string file;
    int line;
    const char* message;
  } cases[] = {
      {"itself", Segments("<subreport file=\"t.RPT\"/>"), "t.RPT", 5,
       "the subreport t.RPT runs the report it is in (t.RPT > t.RPT)"},
      {"through another", Segments("<subreport file=\"A.RPT\"/>"), "B.RPT", 4,
       "runs the report it is in (A.RPT > B.RPT > A.RPT)"},
      {"nested too deep", TinyReport(nested), "t.RPT", 4, "more than 8 deep"},
      {"too many", TinyReport(many), "t.RPT", 5, "more than 200 subreports"},
      {"a file elsewhere", Segments("<subreport file=\"../List.RPT\"/>"), "t.RPT", 5,
       "beside this one"},
      {"a missing file", Segments("<subreport file=\"None.RPT\"/>"), "t.RPT", 5,
       "subreport None.RPT not found"},
      {"a link to a table the subreport does not read",
       Segments("<subreport file=\"List.RPT\" link=\"SCP.SCP_ID = SCP.SCP_ID\"/>"), "t.RPT", 5,
       "the subreport reads no table SCP"},
      {"a link from a table the report does not read",
       Segments("<subreport file=\"List.RPT\" link=\"X.SCP_ID = SCP_ID\"/>"), "t.RPT", 5,
       "reads no table X"},
      {"a link to a missing field",
       Segments("<subreport file=\"List.RPT\" link=\"SCP.SCP_ID = NOPE\"/>"), "List.RPT", 3,
       "has no field {SK.NOPE}"},
      {"a link that is no comparison",
       Segments("<subreport file=\"List.RPT\" link=\"SCP.SCP_ID\"/>"), "t.RPT", 5,
       "a subreport's link"},
      {"an unknown element inside",
       Segments("<subreport>\n<data><table name=\"SK\"/></data><oops/></subreport>"), "t.RPT", 6,
       "unknown part <oops>"},
      {"in a page header",
       TinyReport("<page-header height=\"5\">\n<subreport file=\"List.RPT\"/></page-header>"),
       "t.RPT", 4, "a page header holds no subreport"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(RunReport(folder, c.xml, &error), nullptr);
    const std::string place = folder.Path(c.file) + ":" + std::to_string(c.line) + ":";
    // The full path, line and colon must open the message, while the expected wording may stand
    // anywhere after it.
    EXPECT_EQ(error.rfind(place, 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// Unlinked subreports inside one another multiply the rows they lay out
// (40^4 here): the layout stops at its bound of a million rows laid out
// instead of running on.
TEST(Subreport, MultipliedRowsAreBounded) {
  // Forty rows at each of four nested detail bands come to 40 * 40 * 40 * 40 = 2,560,000, well
  // over the bound.
  TinyFolder folder(NumberedSkaters(40, "S", 0, 40, 1));
  std::string nested = "<data><table name=\"SK\"/></data>";
  // Three wraps plus the detail passed to TinyReport give the four bands. That is only four
  // subreports deep, so the nesting limit of 8 does not refuse the definition first.
  for (int i = 0; i < 3; ++i)
    nested = "<data><table name=\"SK\"/></data><detail height=\"0\"><subreport>" + nested +
             "</subreport></detail>";
  std::string error;
  EXPECT_EQ(
      RunReport(folder,
                TinyReport("<detail height=\"0\"><subreport>" + nested + "</subreport></detail>"),
                &error),
      nullptr);
  // A null report alone could come from another refusal, such as a malformed definition, so the
  // text has to name the row bound.
  EXPECT_NE(error.find("would lay out more than 1000000 rows"), std::string::npos) << error;
}

}  // namespace
}  // namespace skx::report
