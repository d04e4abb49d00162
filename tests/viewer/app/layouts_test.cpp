#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "report_fixture.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"

namespace skx::testing {
namespace {

// Senior Men's short program (segment 2) scored and placed: Meier first,
// Gruber second, Schmidt third with a deduction, Laine withdrawn.
void ScoreShortProgram(const ReportFolder& folder) {
  const struct {
    int parId;
    const char* points;
    const char* tes;
    const char* pcs;
    const char* place;
    const char* fall;  // the deduction for falls
  } rows[] = {{4, "8812", "4710", "4102", "1", "0"},
              {1, "7905", "3900", "4105", "2", "0"},
              {3, "6550", "3650", "3000", "3", "100"},
              {2, "0", "0", "0", "0", "0"}};
  for (const auto& r : rows) {
    folder.Set("PRF", "PRF_ID", 0, {});
    for (int prf : {3 * r.parId - 1}) {  // the short program row of each entry
      folder.Set("PRF", "PRF_ID", prf,
                 {{"PRF_POINTS", r.points},
                  {"PRF_M1RES", r.tes},
                  {"PRF_M2RES", r.pcs},
                  {"PRF_PLACE", r.place},
                  {"PRF_DED01", r.fall},
                  {"PRF_XNAE01", "3Lz+3T"},
                  {"PRF_XBVE01", "1010"},
                  {"PRF_E01PNL", "151"},
                  {"PRF_E01RES", "1161"},
                  {"PRF_C01PNL", "3120"}});
    }
  }
}

// The timetable of the short program: two warm-up groups with an ice
// resurfacing between them; Laine retired, and a row of another segment.
void PlanShortProgram(const ReportFolder& folder) {
  folder.folder().Write(
      "TTM.tsv",
      "TTM_ID\tSCP_ID\tTIM_ID\tTTM_SORT\tTTM_TYPE\tTTM_DATE\tTTM_BEGTIM\tTTM_ENDTIM\tPAR_ID\t"
      "PER_STNUM\tPER_STGNUM\tPAR_STAT\n"
      "1\t2\t3\t1\tW\t20260213\t11:00:00\t11:06:00\t0\t0\t1\t\n"
      "2\t2\t3\t2\tP\t20260213\t11:06:30\t11:11:00\t1\t1\t1\tA\n"
      "3\t2\t3\t3\tP\t20260213\t11:11:30\t11:16:00\t2\t2\t1\tR\n"
      "4\t2\t3\t4\tR\t20260213\t11:16:00\t11:31:00\t0\t0\t1\t\n"
      "5\t2\t3\t5\tW\t20260213\t11:31:00\t11:37:00\t0\t0\t2\t\n"
      "6\t2\t3\t6\tP\t20260213\t11:37:30\t11:42:00\t3\t3\t2\tA\n"
      "7\t2\t3\t7\tP\t20260213\t11:42:30\t11:47:00\t4\t4\t2\tA\n"
      "8\t5\t4\t1\tP\t20260213\t14:00:00\t14:04:30\t5\t1\t1\tA\n");
  ASSERT_EQ(support::RunDataFolderTool(
                folder.folder().path(),
                "load data TTM " + support::ShellPath(folder.folder().File("TTM.tsv")))
                .status,
            0);
}

struct LayoutCase {
  const char* report;
  const char* selection;  // as the results program writes it
  std::vector<const char*> expected;
  std::vector<const char*> absent;
};

// Each layout from the scenario folder through report-tool, its text read
// back: headings, names, numbers, and no rows the selection leaves out.
TEST(Layouts, RenderFromTheScenarioFolder) {
  ReportFolder folder;
  ScoreShortProgram(folder);
  PlanShortProgram(folder);
  // The judges' rows of the short program, prepared as for the judges'
  // scores report, then placed as the segment is.
  ASSERT_EQ(
      support::RunTool("segment-tool", "--workdir " + support::ShellPath(folder.folder().path()) +
                                           " data 1 1 2 --no-save --judges 120")
          .status,
      0);
  for (const auto& [parId, place] : {std::pair{4, "1"}, {1, "2"}, {3, "3"}, {2, "0"}})
    folder.Set("JES", "PAR_ID", parId,
               {{"JES_PLACE", place}, {"JES_J01E01", "8"}, {"JES_J02E01", "9"}});

  const LayoutCase cases[] = {
      {"Entries",
       "({PAR.CAT_ID} = 2) and ({PAR.PAR_STAT} <> 'W')",
       {"Small Trophy 2026", "Junior Women - Entries", "Elsa NILSSON", "Giulia BIANCHI",
        "ITA Italy", "Sweden Skating Club", "Number of entries: 4", "Page 1 of 1"},
       {"Lukas GRUBER"}},
      {"StartingOrderWithClubs",
       "({SCP.SCP_ID} = 2) and ({PRF.PRF_STNUM} >0)",
       {"Senior Men - Short Program - Starting Order", "StN.", "Lukas GRUBER", "Noah MEIER",
        "Switzerland Skating Club"},
       {"Elsa NILSSON"}},
      {"ResultForSegment",
       "({SCP.SCP_ID} = 2 ) and ({PRF.PRF_PLACE} > 0)",
       {"Senior Men - Short Program - Result", "TSS", "88.12", "47.10", "41.02", "79.05", "65.50",
        "1.00"},
       {"Mikko LAINE", "Elsa NILSSON"}},
      {"JudgesScores_woSJD",
       "({SCP.SCP_ID} = 2 ) and ({JES.JES_PLACE} > 0)",
       {"Judges Details per Skater", "Noah MEIER", "Executed Elements", "3Lz+3T", "10.10", "1.51",
        "11.61", "J09", "Skating Skills", "31.20", "Deductions", "Falls -1.00", "Factor", "1.67",
        "Judges Total Program Component Score (factored)"},
       {"Mikko LAINE", "J10"}},
      {"CompetitionTimeOverview",
       "({EVT.EVT_ID} = 1)",
       {"Competition Time Overview", "12.02.2026", "14.02.2026", "10:00", "Men Qualifying",
        "Junior Women Free Skating", "Free Skating"},
       {}},
      {"TimeSchedule",
       "({SCP.SCP_ID} = 2 ) and ({TTM.PAR_STAT} <> 'R')",
       {"Senior Men - Short Program - Time Schedule", "13.02.2026", "Warm-up Group 1",
        "Ice Resurfacing", "Warm-up Group 2", "11:06", "11:42", "Noah MEIER",
        "Switzerland Skating Club"},
       {"Mikko LAINE", "14:00"}},
      // The plan from numbers is read from the table its job fills, which
      // nothing has filled here.
      {"TimeScheduleWithoutNames",
       "({SCP.SCP_ID} = 2 ) and ({TTM.PAR_STAT} <> 'R')",
       {"Time Schedule", "Nothing is scheduled for this segment yet."},
       {"Noah MEIER", "Switzerland Skating Club", "Club"}},
  };
  for (const LayoutCase& c : cases) {
    const std::string pdf = folder.folder().File(std::string(c.report) + ".pdf");
    const support::CommandOutput run = support::RunTool(
        "report-tool", support::ShellPath(folder.data()) + " " +
                           support::ShellPath(ReportFile(c.report)) + " --select " +
                           support::ShellQuoted(c.selection) + " --pdf " + support::ShellPath(pdf));
    ASSERT_EQ(run.status, 0) << c.report;
    const std::string text = PdfText(pdf);
    for (const char* want : c.expected)
      EXPECT_NE(text.find(want), std::string::npos) << c.report << ": " << want << "\n" << text;
    for (const char* not_wanted : c.absent)
      EXPECT_EQ(text.find(not_wanted), std::string::npos) << c.report << ": " << not_wanted;
  }
  // A segment nobody has been placed in: the sheet's titles from the job's
  // level, its headings for the seated judges, and a line saying so.
  const std::string empty = folder.folder().File("empty.pdf");
  ASSERT_EQ(
      support::RunTool("report-tool",
                       support::ShellPath(folder.data()) + " " +
                           support::ShellPath(ReportFile("JudgesScores")) +
                           " --select \"({SCP.SCP_ID} = 3 ) and ({JES.JES_PLACE} > 0)\" --pdf " +
                           support::ShellPath(empty))
          .status,
      0);
  const std::string emptyText = PdfText(empty);
  for (const char* want : {"Small Trophy 2026", "Senior Men - Free Skating - Judges Details",
                           "Executed Elements", "J01", "J09", "Scores of Panel",
                           "No skater has been placed in this segment yet.", "Page 1 of 1"})
    EXPECT_NE(emptyText.find(want), std::string::npos) << want << "\n" << emptyText;
  EXPECT_EQ(emptyText.find("J10"), std::string::npos) << emptyText;

  // The judges' sheet prints each judge's grade of execution: codes 8 and 9
  // are +2 and +3.
  const std::string judges = PdfText(folder.folder().File("JudgesScores_woSJD.pdf"));
  EXPECT_TRUE(std::regex_search(judges, std::regex(R"(1\.51\s+2\s+3(\s+-){7}\s+11\.61)")))
      << judges;
}

// A test job that is also revised says so on every page of every layout, with
// its version and correction in words; its report flags steer the layout
// and are not printed.
TEST(Layouts, TestAndRevisedMarks) {
  ReportFolder folder;
  PlanShortProgram(folder);
  const struct {
    const char* report;
    const char* selection;
  } cases[] = {
      {"Entries", "({PAR.CAT_ID} = 1) and ({PAR.PAR_STAT} <> 'W')"},
      {"StartingOrderWithClubs", "({SCP.SCP_ID} = 2) and ({PRF.PRF_STNUM} >0)"},
      {"ResultForSegment", "({SCP.SCP_ID} = 2 ) and ({PRF.PRF_PLACE} > 0)"},
      {"JudgesScores", "({SCP.SCP_ID} = 2 ) and ({JES.JES_PLACE} > 0)"},
      {"CompetitionTimeOverview", "({EVT.EVT_ID} = 1)"},
      {"TimeSchedule", "({SCP.SCP_ID} = 2 ) and ({TTM.PAR_STAT} <> 'R')"},
  };
  for (const auto& c : cases) {
    const std::string pdf = folder.folder().File(std::string(c.report) + ".pdf");
    for (const bool marked : {false, true}) {
      const std::string flags =
          marked ? " --formula TestFlag=1 --formula RevisedFlag=1 --formula "
                   "ReportFlag=\"'F'\" --formula Version=2 --formula Correction=1"
                 : "";
      ASSERT_EQ(
          support::RunTool("report-tool", support::ShellPath(folder.data()) + " " +
                                              support::ShellPath(ReportFile(c.report)) +
                                              " --select " + support::ShellQuoted(c.selection) +
                                              flags + " --pdf " + support::ShellPath(pdf))
              .status,
          0)
          << c.report;
      // In reading order, so that the turned mark reads as one word.
      const std::string text =
          support::RunCommand("pdftotext -raw " + support::ShellPath(pdf) + " -").out;
      size_t pages = 0;
      for (size_t begin = 0, end; (end = text.find('\f', begin)) != std::string::npos;
           begin = end + 1, ++pages) {
        const std::string page = text.substr(begin, end - begin);
        for (const char* mark : {"TEST", "REVISED", "Version 2, Correction 1"})
          EXPECT_EQ(page.find(mark) != std::string::npos, marked)
              << c.report << " page " << pages + 1 << ": " << mark << "\n"
              << page;
        EXPECT_EQ(page.find("F Version"), std::string::npos) << c.report << "\n" << page;
      }
      EXPECT_GE(pages, 1u) << c.report;
    }
  }
}

// The pages of a PDF, each as its lines, as pdftotext lays them out.
std::vector<std::vector<std::string>> PdfPages(const std::string& pdf) {
  std::vector<std::vector<std::string>> pages(1);
  std::istringstream in(PdfText(pdf));
  for (std::string line; std::getline(in, line);) {
    for (size_t at; (at = line.find('\f')) != std::string::npos; line.erase(0, at + 1))
      pages.emplace_back();
    if (line.find_first_not_of(' ') != std::string::npos) pages.back().push_back(line);
  }
  while (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

// A championship-sized segment, the report benchmark's folder: 100 entries
// in warm-up groups of six, 96 of them marked by a panel of nine.
TEST(Layouts, ChampionshipSizedSegment) {
  support::TempFolder folder;
  const std::string work = folder.File("bench");
  ASSERT_EQ(support::RunCommand(
                support::ShellPath(support::BuildPath("bench/report/report_bench")) +
                " --entries 100 --persons 300 --rounds 1 --keep " + support::ShellPath(work))
                .status,
            0);
  const auto run = [&](const char* report, const char* selection) {
    const std::string pdf = folder.File(std::string(report) + ".pdf");
    EXPECT_EQ(support::RunTool("report-tool", support::ShellPath(work + "/data") + " " +
                                                  support::ShellPath(ReportFile(report)) +
                                                  " --select " + support::ShellQuoted(selection) +
                                                  " --pdf " + support::ShellPath(pdf))
                  .status,
              0);
    return PdfPages(pdf);
  };

  // No warm-up group's header stands at a page's foot, and no group is split.
  const auto order = run("StartingOrderWithClubs", "({SCP.SCP_ID} = 1) and ({PRF.PRF_STNUM} >0)");
  ASSERT_GT(order.size(), 1u);
  int skaters = 0;
  for (size_t p = 0; p < order.size(); ++p) {
    int afterHeader = -1;  // skaters since the page's last group header
    int groups = 0;
    for (const std::string& line : order[p]) {
      if (line.find("Warm-up Group") != std::string::npos) {
        afterHeader = 0;
        ++groups;
      } else if (line.find("SKATER") != std::string::npos) {
        ++skaters;
        if (afterHeader >= 0) ++afterHeader;
      }
    }
    EXPECT_GT(groups, 0) << "page " << p + 1;
    EXPECT_GT(afterHeader, 0) << "page " << p + 1 << " ends with a group's header";
    if (p > 0) {
      EXPECT_NE(order[p][1].find("Warm-up Group"), std::string::npos)
          << "page " << p + 1 << " begins inside a group: " << order[p][1];
    }
  }
  EXPECT_EQ(skaters, 100);

  // Every marked skater with the deductions and the factored components,
  // two a page below the first page's titles, columns only for the nine
  // judges seated.
  const auto sheet = run("JudgesScores", "({SCP.SCP_ID} = 1 ) and ({JES.JES_PLACE} > 0)");
  int blocks = 0, falls = 0;
  for (size_t p = 0; p < sheet.size(); ++p) {
    const auto& page = sheet[p];
    int onPage = 0;
    for (const std::string& line : page) {
      if (line.find("Judges Total Program Component Score (factored)") != std::string::npos) {
        ++blocks;
        ++onPage;
      }
      if (line.find("Falls -1.00") != std::string::npos) ++falls;
      EXPECT_EQ(line.find("J10"), std::string::npos) << line;
    }
    EXPECT_EQ(onPage, p == 0 || p + 1 == sheet.size() ? 1 : 2) << "page " << p + 1;
  }
  EXPECT_EQ(blocks, 96);
  EXPECT_EQ(falls, 20);  // every fifth entry fell
  EXPECT_EQ(sheet.size(), 49u);
}

// A formula value is the text as given: a quote in it is a quote.
TEST(Layouts, FormulaValuesAreLiteralText) {
  ReportFolder folder;
  const std::string pdf = folder.folder().File("entries.pdf");
  const support::CommandOutput run =
      support::RunTool("report-tool", support::ShellPath(folder.data()) + " " +
                                          support::ShellPath(ReportFile("Entries")) +
                                          " --formula \"MessageLine1=Men's Free\" --formula "
                                          "\"Heading='Entries' & {PAR.PAR_ID}\" --pdf " +
                                          support::ShellPath(pdf));
  ASSERT_EQ(run.status, 0);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Men's Free"), std::string::npos) << text;
  EXPECT_NE(text.find("'Entries' & {PAR.PAR_ID}"), std::string::npos) << text;
  EXPECT_NE(text.find("Number of entries: 8"), std::string::npos) << text;  // no selection given
}

TEST(Layouts, RefusedInput) {
  ReportFolder folder;
  const std::string pdf = folder.folder().File("x.pdf");
  const std::string base = support::ShellPath(folder.data()) + " ";
  EXPECT_EQ(support::RunTool("report-tool", base + support::ShellPath(ReportFile("Entries")) +
                                                " --select \"({PAR.CAT_ID} = \" --pdf " +
                                                support::ShellPath(pdf))
                .status,
            2);
  EXPECT_EQ(support::RunTool("report-tool", base + support::ShellPath(ReportFile("Entries")) +
                                                " --select \"{XYZ.A} = 1\" --pdf " +
                                                support::ShellPath(pdf))
                .status,
            2);
  // A definition that is not there cannot be read: it fails as a damaged
  // one does, naming the file.
  const support::CommandOutput missing =
      support::RunCommand(support::ShellPath(support::ToolPath("report-tool")) + " " + base +
                          "/nonexistent.RPT --pdf " + support::ShellPath(pdf) + " 2>&1");
  EXPECT_EQ(missing.status, 4);
  EXPECT_NE(missing.out.find("report-tool: Report File not found: /nonexistent.RPT\n"),
            std::string::npos)
      << missing.out;
  EXPECT_FALSE(std::filesystem::exists(os::NativePath(pdf)));
  // A damaged definition fails as a job does, with its file and line, and
  // leaves no PDF behind.
  folder.folder().Write("Damaged.RPT",
                        "<report>\n<data><table name=\"PAR\"/></data>\n<detail>"
                        "<field value=\"(1\"/></detail></report>");
  const support::CommandOutput damaged =
      support::RunCommand(support::ShellPath(support::ToolPath("report-tool")) + " " + base +
                          support::ShellPath(folder.folder().File("Damaged.RPT")) + " --pdf " +
                          support::ShellPath(pdf) + " 2>&1");
  EXPECT_EQ(damaged.status, 4);
  EXPECT_NE(damaged.out.find("Damaged.RPT:3: formula \"(1\": expected ')'"), std::string::npos)
      << damaged.out;
  EXPECT_FALSE(std::filesystem::exists(os::NativePath(pdf)));
  EXPECT_EQ(
      support::RunTool("report-tool", base + support::ShellPath(ReportFile("Entries"))).status, 2);
}

}  // namespace
}  // namespace skx::testing
