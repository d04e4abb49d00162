// The HTML pages as html-tool writes them from the scored singles scenario
// (category 1 "Senior Men": qualifying round 1, short program 2 and free
// skating 3, three skaters placed, one withdrawn before the event), and the
// team pages from the scored team scenario (a type "E" team competition of
// three teams over men, women, pairs and ice dance).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

std::string Scenario(const std::string& table, const std::string& scenario = "scored-singles") {
  std::ifstream in(skx::os::NativePath(
      skx::support::FixturePath("scenarios/" + scenario + "/" + table + ".tsv")));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

// The table text with the column of the row whose key column holds id set
// to value; a column the text lacks is added, empty in the other rows.
std::string SetField(const std::string& text, const std::string& key, const std::string& id,
                     const std::string& column, const std::string& value) {
  std::istringstream in(text);
  std::string line, out;
  std::vector<std::string> header;
  size_t index = 0, keyIndex = 0;
  bool added = false;
  for (bool first = true; std::getline(in, line); first = false) {
    std::vector<std::string> fields = Fields(line);
    if (first) {
      header = fields;
      index = std::find(header.begin(), header.end(), column) - header.begin();
      keyIndex = std::find(header.begin(), header.end(), key) - header.begin();
      added = index == header.size();
      if (added) fields.push_back(column);
    } else {
      if (added) fields.push_back("");
      if (keyIndex < fields.size() && fields[keyIndex] == id) fields[index] = value;
    }
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "\t" : "") + fields[i];
    out += "\n";
  }
  return out;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The team entries of the team scenario with their points: Italy leads
// Canada (withdrawn from the women's free skating); Japan did not reach the
// final.
constexpr const char* kTeamEntries =
    "CTE_ID\tTEC_ID\tPCT_ID\tCTE_NAT\tCTE_STAT\tCTE_ENTNUM\tCTE_TPLACE\tCTE_TPOINT\tCTE_POINT1\t"
    "CTE_POINT5\tCTE_POIN21\tCTE_STAT6\n"
    "1\t1\t1\tCAN\tA\t1\t2\t17\t9\t8\t7\tR\n"
    "2\t1\t2\tITA\tA\t2\t1\t19\t10\t9\t8\t\n"
    "3\t1\t3\tJPN\tN\t3\t0\t8\t8\t0\t0\t\n";

class HtmlPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("HOME", folder_.Native().c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder_.Native("config").c_str(), 1);
    ASSERT_EQ(skx::support::RunDataFolderTool(folder_.path(), "create data").status, 0);
  }
  // The scenario's tables, with the texts given instead of some of them.
  // The singles categories name their last segment, as the event setup
  // keeps it.
  void LoadScenario(std::map<std::string, std::string> texts = {},
                    const std::string& scenario = "scored-singles") {
    if (texts.count("CAT") == 0 && scenario == "scored-singles")
      texts["CAT"] = SetField(SetField(Scenario("CAT"), "CAT_ID", "1", "CAT_LSCPID", "3"), "CAT_ID",
                              "2", "CAT_LSCPID", "6");
    const fs::path tables = folder_.Native("tables");
    fs::remove_all(tables);
    fs::create_directories(tables);
    for (const auto& file : fs::directory_iterator(
             skx::os::NativePath(skx::support::FixturePath("scenarios/" + scenario)))) {
      const std::string table = file.path().stem().string();
      const std::string text = texts.count(table) != 0 ? texts[table] : Scenario(table, scenario);
      std::ofstream(tables / file.path().filename()) << text;
    }
    ASSERT_EQ(skx::support::LoadTableFiles(folder_.path(), folder_.File("tables")),
              std::vector<std::string>{});
  }
  // A fresh data folder holding the scenario.
  void ReloadScenario(std::map<std::string, std::string> texts = {},
                      const std::string& scenario = "scored-singles") {
    fs::remove_all(folder_.Native("data"));
    ASSERT_EQ(skx::support::RunDataFolderTool(folder_.path(), "create data").status, 0);
    LoadScenario(std::move(texts), scenario);
  }
  // The data folder's table made anew with the rows of the text.
  void ReplaceTable(const std::string& table, const std::string& text) {
    for (const char* extension : {".dbf", ".cdx"})
      fs::remove(folder_.Native("data/" + table + extension));
    ASSERT_EQ(skx::support::RunDataFolderTool(folder_.path(), "create data").status, 0);
    ASSERT_TRUE(skx::support::LoadTableRows(folder_.path(), table, text));
  }
  // xmllint's HTML parser finds nothing to report in the file.
  void ExpectValidHtml(const std::string& name, const std::string& what) const {
    const auto lint = skx::support::RunCommand("xmllint --html --noout " +
                                               ShellPath(folder_.File(name)) + " 2>&1");
    EXPECT_EQ(lint.status, 0) << what;
    EXPECT_EQ(lint.out, "") << what;
  }
  int Page(const std::string& arguments) {
    return skx::support::RunTool(
               "html-tool", "--workdir " + ShellPath(folder_.path()) + " data page " + arguments)
        .status;
  }
  std::string Read(const std::string& name) const { return folder_.Read(name); }
  skx::support::TempFolder folder_;
};

TEST_F(HtmlPagesTest, EveryKindIsACompleteDocumentWithTheScenariosSkaters) {
  LoadScenario();
  struct Case {
    const char* arguments;
    std::vector<const char*> shows;
  } cases[] = {
      {"overview 1 1 2", {"Small Trophy 2026", "CAT001EN.HTM", "SEG002OF.HTM", "Short Program"}},
      {"entries 1 1 2", {"Lukas GRUBER", "Mikko LAINE", "Jonas SCHMIDT"}},
      {"results 1 1 2", {"Lukas GRUBER", "FPl."}},
      {"starting-order 1 1 2", {"Noah MEIER", "Current Rank"}},
      {"details 1 1 2", {"85.16", "46.61", "39.55", "#1 ", "Skating Skills"}},
      {"officials 1 1 2", {"Thomas WEBER", "Judge No.9", "Sarah BROWN"}},
      {"live 1 1 2", {"Content=\"62\"", "Online Results", "85.16", "Legend"}},
      {"styled-index Html1 1 1 2", {"Senior Men", "Time Schedule", "SEG003OF.HTM"}},
      {"styled-live Html1 1 1 2", {"Live Results", "85.16", "Legend", "Noah MEIER"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Page(std::string(c.arguments) + " page.htm"), 0) << c.arguments;
    const std::string page = Read("page.htm");
    for (const char* shown : c.shows) EXPECT_NE(page.find(shown), std::string::npos) << shown;
    EXPECT_EQ(page.rfind("</html>\r\n"), page.size() - 9) << c.arguments;
    EXPECT_EQ(Count(page, "<div"), Count(page, "</div>")) << c.arguments;
    ExpectValidHtml("page.htm", c.arguments);
  }
}

TEST_F(HtmlPagesTest, StoredTextsAreEscapedAndOnlyTheCountersStayRaw) {
  // Lukas GRUBER (person 9) renamed, with a registration number that a
  // link must not take as it stands.
  const std::string persons = SetField(Scenario("PCT"), "PCT_ID", "9", "PCT_REGNO", "A 1\"&");
  LoadScenario({{"PCT", SetField(persons, "PCT_ID", "9", "PCT_PLNAME", "<b>X</b> & Y's")}});
  const std::string settings =
      "--set HTML.PARINFODIR=bio --set HTML.Counter1='<i>count</i>' --set HTML.Note1='a<b' ";
  // The styled page's footer has notes of its own section and no counters.
  for (const char* kind :
       {"entries", "results", "starting-order", "details", "live", "styled-live Html1"}) {
    ASSERT_EQ(Page(settings + kind + " 1 1 2 page.htm"), 0) << kind;
    const bool footer =
        std::string(kind) != "starting-order" && std::string(kind).rfind("styled", 0) != 0;
    const std::string page = Read("page.htm");
    EXPECT_NE(page.find("&lt;b&gt;X&lt;/b&gt; &amp; Y&#39;s"), std::string::npos) << kind;
    EXPECT_EQ(page.find("<b>X"), std::string::npos) << kind;
    EXPECT_NE(page.find("<a href=\"bio/A%201%22%26.htm\" target=\"_blank\">"), std::string::npos)
        << kind;
    EXPECT_EQ(page.find("<p><i>count</i>\r\n") != std::string::npos, footer) << kind;
    EXPECT_EQ(page.find("Note: a&lt;b") != std::string::npos, footer) << kind;
  }
}

// An INI file saved as UTF-8 without a mark, as editors on Linux save it,
// gives the counters the program's own letters: a page never carries UTF-8
// bytes among its Windows-1252 texts.
TEST_F(HtmlPagesTest, AnUnmarkedUtf8IniFileGivesTheCountersInTheProgramsLetters) {
  LoadScenario();
  std::ofstream(folder_.Native("QEVSkorix.INI"), std::ios::binary)
      << "[HTML]\nCounter1=<b>\xC5\x81ukasz Wa\xC5\x82\xC4\x99sa</b>\n";
  ASSERT_EQ(Page("results 1 1 2 page.htm"), 0);
  const std::string page = Read("page.htm");
  EXPECT_NE(page.find("<p><b>Lukasz Walesa</b>\r\n"), std::string::npos) << page;
  EXPECT_EQ(page.find("\xC5"), std::string::npos);
}

TEST_F(HtmlPagesTest, LivePageReloadAndStandingsFromTheSecondSegmentOn) {
  // The free skating made the first segment of its category.
  LoadScenario({{"SCP", SetField(Scenario("SCP"), "SCP_ID", "3", "SCP_NWCAT", "1")}});
  struct Case {
    const char* arguments;
    bool reload;
    bool standings;
  } cases[] = {
      {"live 1 1 2", true, true},                        // the default interval
      {"--set HTML.Refresh=0 live 1 1 2", false, true},  // no reload element
      {"live 1 1 3", true, false},                       // the category's first segment
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Page(std::string(c.arguments) + " live.htm"), 0) << c.arguments;
    const std::string page = Read("live.htm");
    EXPECT_EQ(page.find("<meta Http-Equiv=\"refresh\" Content=\"62\"> \r\n") != std::string::npos,
              c.reload)
        << c.arguments;
    EXPECT_EQ(page.find("<th>FPl.</th>") != std::string::npos, c.standings) << c.arguments;
    EXPECT_NE(page.find("<th>TSS<br />=</th>"), std::string::npos) << c.arguments;
    EXPECT_NE(page.find("</div></body></html>\r\n"), std::string::npos) << c.arguments;
  }
}

TEST_F(HtmlPagesTest, ExportFolderAndTheMoveOverAnExistingPage) {
  LoadScenario();
  struct Case {
    std::string directory;
    std::string page;
  } cases[] = {
      {"", "data/SEG002.HTM"},
      {"web", "data/web/SEG002.HTM"},
      {"'D:\\site'", "data/SEG002.HTM"},            // no drive here: the data folder
      {folder_.Native("site"), "site/SEG002.HTM"},  // a command line is native
  };
  for (const Case& c : cases) {
    const std::string set = c.directory.empty() ? "" : "--set HTML.DIRECTORY=" + c.directory + " ";
    fs::remove(folder_.Native(c.page));
    ASSERT_EQ(Page(set + "details 1 1 2"), 0) << c.directory;
    EXPECT_TRUE(fs::exists(folder_.Native(c.page))) << c.directory;
  }
  // A page already there is replaced whole; nothing else is left beside it.
  folder_.Write("data/web/SEG002.HTM",
                "old page, longer than the new one would be " + std::string(20000, 'x'));
  ASSERT_EQ(Page("--set HTML.DIRECTORY=web live 1 1 2"), 0);
  const std::string page = Read("data/web/SEG002.HTM");
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_EQ(page.find("old page"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Native("data/web")), {}), 1);
}

TEST_F(HtmlPagesTest, OverviewLinksPdfsByScheduleStateAndListsTheSchedule) {
  LoadScenario();
  ASSERT_EQ(Page("--set HTML.ListPdf=1 overview 1 0 0 index.htm"), 0);
  std::string page = Read("index.htm");
  EXPECT_NE(
      page.find("<td><a href=ST2026_SeniorMen_SP_Scores.pdf>Judges Scores&nbsp;(pdf)</a></td>"),
      std::string::npos);
  EXPECT_EQ(Count(page, "<a href=CAT"), 4u);            // entries and result of two categories
  EXPECT_EQ(Count(page, "OF.HTM>"), 6u);                // officials of six segments
  EXPECT_EQ(Count(page, "<tr bgcolor='999999'>"), 3u);  // three days of the schedule
  EXPECT_EQ(page.find("Back to Event Page"), std::string::npos);
  // Before the draw, the schedule-state link names the time schedule without a link.
  ASSERT_EQ(Page("--set HTML.ListPdf=1 --set GENERAL.HtmlTimeSchedulePdfLink=1 overview 1 0 0 "
                 "index.htm"),
            0);
  page = Read("index.htm");
  EXPECT_EQ(Count(page, "<td>Time Schedule&nbsp;(pdf)</td>"), 6u);
  EXPECT_EQ(page.find(".pdf"), std::string::npos);
}

// The cells of each row ("<tr" to "</tr>") of the table that follows the
// marker, header first.
std::vector<size_t> CellsPerRow(const std::string& page, const std::string& marker) {
  std::vector<size_t> cells;
  const size_t start = page.find(marker);
  if (start == std::string::npos) return cells;
  const std::string table = page.substr(start, page.find("</table>", start) - start);
  for (size_t row = table.find("<tr"); row != std::string::npos; row = table.find("<tr", row + 1)) {
    const std::string text = table.substr(row, table.find("</tr>", row) - row);
    cells.push_back(Count(text, "<td") + Count(text, "<th"));
  }
  return cells;
}

// Noah MEIER (entry 4) takes part but has skated nowhere yet: the pages show
// no place or points of his, every row has its header's cells, and the
// styled live page's remaining starting order holds only those still to skate.
TEST_F(HtmlPagesTest, PagesShowOnlyWhatHasHappened) {
  LoadScenario({{"PAR", SetField(Scenario("PAR"), "PAR_ID", "4", "PAR_STAT", "A")}});
  struct Case {
    const char* arguments;
    const char* from;  // the part of the page looked at begins here
    bool cells;        // every row of its first table has the header's cells
    std::vector<const char*> shows;
    std::vector<const char*> hides;
  } cases[] = {
      {"results 1 1 2",
       "<table",
       true,
       {"<tr><td>&nbsp;</td><td>"},
       {"<td align=\"center\">0</td>", "<td align=\"right\">0.00</td>"}},
      {"--set HTML.ShowClub=1 starting-order 1 1 2",
       "<table",
       true,
       {"Current Rank", "Warm-Up Group 2</td>"},
       {"<td>0</td>"}},
      // Its table's nation cells hold tables of their own.
      {"styled-live Html1 1 1 2",
       "Remaining Starting Order",
       false,
       {"Noah MEIER", "Warm-Up Group 2"},
       {"<td>0</td>", "GRUBER", "LAINE", "SCHMIDT", "Warm-Up Group 1"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Page(std::string(c.arguments) + " page.htm"), 0) << c.arguments;
    const std::string whole = Read("page.htm");
    ASSERT_NE(whole.find(c.from), std::string::npos) << c.arguments;
    const std::string page = whole.substr(whole.find(c.from));
    if (c.cells) {
      const std::vector<size_t> cells = CellsPerRow(page, "<table");
      ASSERT_GT(cells.size(), 1u) << c.arguments << page;
      EXPECT_EQ(cells, std::vector<size_t>(cells.size(), cells[0])) << c.arguments << page;
    }
    for (const char* shown : c.shows)
      EXPECT_NE(page.find(shown), std::string::npos) << c.arguments << ": " << shown;
    for (const char* hidden : c.hides)
      EXPECT_EQ(page.find(hidden), std::string::npos) << c.arguments << ": " << hidden;
  }
}

TEST_F(HtmlPagesTest, EntireEventWritesEveryPageOfTheEvent) {
  LoadScenario();
  ASSERT_EQ(Page("entire 1 0 0"), 0);
  for (const char* name : {"index.htm", "CAT001EN.HTM", "CAT001RS.HTM", "CAT002EN.HTM",
                           "SEG001.HTM", "SEG003OF.HTM", "SEG006.HTM", "SEG006OF.HTM"})
    EXPECT_TRUE(fs::exists(folder_.Native(std::string("data/") + name))) << name;
  // The last segment's page is its detailed classification.
  EXPECT_NE(Read("data/SEG003.HTM").find("Result Details"), std::string::npos);
}

// No room for a page (the file size limit stands for a full disk): the
// tool fails with the reason, and no page and no temporary file is left.
// An export folder is used whole or refused naming its key: a letter the
// program lacks, or a name longer than the key holds, writes no page into
// the folder of the nearest letters or of the first 200.
TEST_F(HtmlPagesTest, AnExportFolderIsUsedWholeOrRefusedByItsKey) {
  LoadScenario();
  // A page section's folder is not made: the one of the nearest letters is
  // there.
  fs::create_directories(folder_.Native("data/pages l"));
  const struct {
    std::string arguments;
    std::string why;
  } cases[] = {
      {"--set 'HTML.DIRECTORY=html \xC5\x82' details 1 1 2",
       "[HTML] DIRECTORY in "},  // then the name, by the letter's code point
      {"--set HTML.DIRECTORY=" + std::string(300, 'd') + " details 1 1 2",
       "(300 letters) is longer than the 200 letters the setting holds"},
      {"--set 'Html1.DIRECTORY=pages \xC5\x82' styled-index Html1 1 1 2", "[Html1] DIRECTORY in "},
  };
  for (const auto& c : cases) {
    const auto run = skx::support::RunCommand(
        skx::support::ShellPath(skx::support::ToolPath("html-tool")) + " --workdir " +
        ShellPath(folder_.path()) + " data page " + c.arguments + " 2>&1");
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.out;
    EXPECT_NE(run.out.find("ERROR: Html: the pages are not written: "), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(c.why), std::string::npos) << run.out;
  }
  EXPECT_TRUE(fs::is_empty(folder_.Native("data/pages l")));
  for (const auto& file : fs::directory_iterator(folder_.Native("data"))) {
    if (file.path().filename() == "pages l") continue;
    EXPECT_FALSE(file.is_directory()) << file.path();
    EXPECT_NE(file.path().extension(), ".HTM") << file.path();
  }
}

TEST_F(HtmlPagesTest, PagesThatCannotBeWrittenFailTheToolWithTheReason) {
  LoadScenario();
  for (const char* kind : {"entire 1 0 0", "details 1 1 2"}) {
    const auto run = skx::support::RunCommand(
        "trap '' XFSZ; ulimit -f 1; " +
        skx::support::ShellPath(skx::support::ToolPath("html-tool")) + " --workdir " +
        ShellPath(folder_.path()) + " data page " + kind + " 2>&1");
    EXPECT_EQ(run.status, 2) << kind;
    EXPECT_NE(run.out.find("could not be written (File too large)"), std::string::npos) << run.out;
  }
  for (const auto& file : fs::directory_iterator(folder_.Native("data")))
    EXPECT_NE(file.path().extension(), ".HTM") << file.path();
  for (const auto& file : fs::directory_iterator(folder_.Native("data")))
    EXPECT_EQ(file.path().filename().string().find(".~"), std::string::npos) << file.path();
  EXPECT_FALSE(fs::exists(folder_.Native("data/index.htm")));
}

// Categories that do not name their last segment (CAT_LSCPID 0) get their
// pages with the last segment of the walk, and the index links only to
// pages that were written.
TEST_F(HtmlPagesTest, EntireEventIndexLinksOnlyToPagesItWrote) {
  LoadScenario({{"CAT", Scenario("CAT")}});
  ASSERT_EQ(Page("entire 1 0 0"), 0);
  const std::string index = Read("data/index.htm");
  std::vector<std::string> links;
  for (size_t at = index.find("<a href="); at != std::string::npos;
       at = index.find("<a href=", at + 1))
    links.push_back(index.substr(at + 8, index.find('>', at) - at - 8));
  EXPECT_EQ(links.size(), 4u + 12u + 6u) << index;  // categories, segments, schedule
  for (const std::string& link : links)
    EXPECT_TRUE(fs::exists(folder_.Native("data/" + link))) << link;
  EXPECT_NE(Read("data/CAT002EN.HTM").find("Elsa NILSSON"), std::string::npos);
}

// "Entire Event" from the menu of the whole program (ui-tool): the event is
// chosen, and a box then says where the pages are.
TEST_F(HtmlPagesTest, EntireEventFromTheMenuNamesTheFolderOfItsPages) {
  LoadScenario();
  folder_.Write("entire.txt",
                "menu 40133\nselect 1092 0\npress 1\nbox \"The pages of the event are in " +
                    folder_.Native("data/web") + ", beginning with index.htm\" OK\n");
  const auto run = skx::support::RunCommand(
      ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " + ShellPath(folder_.path()) +
      " --set HTML.DIRECTORY=web " + ShellPath(folder_.File("entire.txt")) + " 2>&1");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(fs::exists(folder_.Native("data/web/index.htm")));
  EXPECT_TRUE(fs::exists(folder_.Native("data/web/SEG006.HTM")));
}

// What a visitor's browser makes of the pages: one headless browser run
// opens every page in a frame of a wrapper page and dumps the rendered text.
TEST_F(HtmlPagesTest, BrowserRendersTheSkatersAndScores) {
  const char* browser = "/usr/bin/chromium";
  if (!fs::exists(browser)) {
    if (std::getenv("CI") != nullptr) FAIL() << "chromium is not installed";
    GTEST_SKIP() << "chromium is not installed (scripts/install-deps installs it)";
  }
  struct Case {
    const char* kind;
    std::vector<const char*> shows;
  } cases[] = {
      {"overview", {"Small Trophy 2026", "Senior Men", "Time Schedule"}},
      {"entries", {"Lukas GRUBER", "Mikko LAINE"}},
      {"results", {"Jonas SCHMIDT", "FPl."}},
      {"starting-order", {"Noah MEIER"}},
      {"details", {"85.16", "79.72", "73.17"}},
      {"officials", {"Thomas WEBER", "Judge No.1"}},
      {"live", {"Online Results", "85.16"}},
      {"styled-index", {"Senior Men", "Panel of Judges", "Time Schedule"}},
      {"styled-live", {"Last scored:", "Jonas SCHMIDT", "79.72", "Lukas GRUBER", "85.16"}},
      // From the team scenario.
      {"styled-team", {"Team Italy", "Team Canada", "FNR", "Final not reached"}},
  };
  std::string frames;
  LoadScenario();
  for (const Case& c : cases) {
    const std::string kind = c.kind;
    if (kind == "styled-team") ReloadScenario({{"CTE", kTeamEntries}}, "scored-team");
    const std::string section = kind.rfind("styled-", 0) == 0 ? " Html1" : "";
    ASSERT_EQ(Page(kind + section + " 1 1 2 " + kind + ".htm"), 0) << kind;
    frames += "<iframe src=\"" + kind + ".htm\"></iframe>";
  }
  folder_.Write("all.html",
                "<html><body><script>window.onload = function() {"
                "for (const f of Array.from(document.querySelectorAll('iframe'))) {"
                "const d = document.createElement('pre'); d.id = f.getAttribute('src');"
                "d.textContent = f.contentDocument.body.innerText;"
                "document.body.appendChild(d); f.remove(); } };</script>" +
                    frames + "</body></html>");
  const auto dump = skx::support::RunCommand(
      std::string(browser) +
      " --headless --no-sandbox --disable-gpu --allow-file-access-from-files --user-data-dir=" +
      ShellPath(folder_.File("browser")) + " --dump-dom " +
      ShellQuoted("file://" + folder_.Native("all.html")) + " 2>/dev/null");
  ASSERT_EQ(dump.status, 0);
  for (const Case& c : cases) {
    const std::string id = "<pre id=\"" + std::string(c.kind) + ".htm\">";
    const size_t start = dump.out.find(id);
    ASSERT_NE(start, std::string::npos) << c.kind;
    const std::string text = dump.out.substr(start, dump.out.find("</pre>", start) - start);
    for (const char* shown : c.shows) EXPECT_NE(text.find(shown), std::string::npos) << shown;
  }
}

// The run window's trigger in the whole program (ui-tool): "1st Score"
// writes the segment's live page, except in a stand-alone instance.
TEST_F(HtmlPagesTest, LivePageIsWrittenAtTheFirstScoreButNotStandAlone) {
  LoadScenario();
  folder_.Write("score.txt",
                "menu 40009\nselect 1092 0\nselect 1093 0\nselect 1094 0\npress 1\n"
                "select 1090 0\npress 1\nwait-window RUNEVENT\npress 2001\n"
                "expect-log \"1st Score issued for Stno 1\" 5000\n"
                "press 2\nbox \"Close Competition\" Yes\n");
  auto play = [&](const std::string& switches) {
    return skx::support::RunCommand(ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " +
                                    ShellPath(folder_.path()) + switches + " " +
                                    ShellPath(folder_.File("score.txt")) + " 2>&1");
  };
  const auto standAlone = play(" --switch /datadir:data --switch /standalone");
  ASSERT_EQ(standAlone.status, 0) << standAlone.out;
  EXPECT_FALSE(fs::exists(folder_.Native("data/SEG001.HTM")));
  const auto run = play("");
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string page = Read("data/SEG001.HTM");
  EXPECT_NE(page.find("Content=\"62\""), std::string::npos);
  EXPECT_NE(page.find("Qualifying Round"), std::string::npos);
  EXPECT_NE(page.find("</div></body></html>"), std::string::npos);
}

// The run window scores the small event's short program skater by skater
// (every judge's marks entered first): after each 1st Score the live page
// is rewritten and its result table holds one row more. The upload command
// keeps a numbered copy of the page as each trigger left it.
TEST_F(HtmlPagesTest, LivePageResultTableGrowsFromOneScoreToTheNext) {
  const std::string work = folder_.File("run");
  ASSERT_EQ(
      skx::support::PrepareInstanceFolder(
          work, "[General]\nHtmlOCommand=cp --backup=numbered data/SEG002.HTM pages/live.htm\n"),
      "");
  fs::create_directories(folder_.Native("run/pages"));
  std::string marks = "live-elements 3A 3Lz+3T CCoSp4\n";
  for (int judge = 0; judge < 9; ++judge)
    marks += "live-judge " + std::to_string(judge) + " \"1,1,0\" \"7.50,7.25,7.75\"\n";
  marks += "live-judge 14 \"\" \"\"\nwait 200\npress 2001\nwait 500\n";
  folder_.Write("run.script",
                "menu 40010\nselect 1094 1\npress 1\nselect 1090 0\npress 1\n"
                "wait-window RUNEVENT\n" +
                    marks +
                    "expect-row PRF 2 PRF_STAT=O\n"
                    "press 1110\nwait 1000\n" +
                    marks +
                    "expect-row PRF 5 PRF_STAT=O\n"
                    "press 2\nbox \"Close Competition\" Yes\n");
  const auto run = skx::support::RunCommand(
      ShellPath(skx::support::ToolPath("ui-tool")) + " --fake-clock --timeout 120 --workdir " +
      ShellPath(work) + " " + ShellPath(folder_.File("run.script")) + " 2>&1");
  ASSERT_EQ(run.status, 0) << run.out;
  // The command runs on its own: the copy of the last score may come after
  // the program has ended.
  auto copied = [&work] {
    const std::string text = skx::support::ReadFileBytes(work + "/pages/live.htm");
    return fs::exists(skx::os::NativePath(work + "/pages/live.htm.~1~")) &&
           text.find("</html>") != std::string::npos;
  };
  for (int i = 0; i < 100 && !copied(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // The copies in the order of the triggers: live.htm.~1~, ~2~, ..., live.htm.
  std::vector<size_t> rows;
  for (int n = 1;; ++n) {
    const fs::path copy = skx::os::NativePath(work + "/pages/live.htm.~" + std::to_string(n) + "~");
    if (!fs::exists(copy)) break;
    rows.push_back(Count(skx::support::RunCommand("cat " + ShellQuoted(copy.string())).out,
                         "<td align=\"center\">#"));
  }
  rows.push_back(Count(Read("run/pages/live.htm"), "<td align=\"center\">#"));
  const std::string seen = ::testing::PrintToString(rows);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end())) << seen;
  EXPECT_EQ(rows.front(), 1u) << seen;
  EXPECT_EQ(rows.back(), 2u) << seen;
  const std::string page = Read("run/data/SEG002.HTM");
  EXPECT_NE(page.find("Lukas GRUBER"), std::string::npos);
  EXPECT_NE(page.find("Online Results"), std::string::npos);
}

// The styled index page of a page section: its boxes, the finished event's
// protocol form, and a footer without the time of writing.
TEST_F(HtmlPagesTest, StyledIndexPageBoxesProtocolAndFooter) {
  struct Case {
    std::string settings;
    char eventState;
    std::vector<const char*> shows;
    std::vector<const char*> hides;
  } cases[] = {
      {"",
       'A',
       {"<table width=\"80%\"", "<table width=\"70%\"", "class=\"Line1Blue\""},
       {"protocol.pdf", "Last Update", "only updated"}},
      {"--set Html1.PageWidth=640 --set HTML.UploadNote=1",
       'A',
       {"<table width=\"90%\"", "<table width=\"80%\"", "only updated at the end"},
       {"<table width=\"70%\""}},
      {"--set HTML.UploadNote=1",
       'E',
       {"<form action=\"ST2026_protocol.pdf\" method=\"link\">"},
       {"only updated"}},
  };
  for (const Case& c : cases) {
    ReloadScenario({{"EVT", SetField(Scenario("EVT"), "EVT_ID", "1", "EVT_STAT",
                                     std::string(1, c.eventState))}});
    ASSERT_EQ(Page(c.settings + " styled-index Html1 1 1 2"), 0) << c.settings;
    const std::string page = Read("data/index.htm");
    for (const char* shown : c.shows) EXPECT_NE(page.find(shown), std::string::npos) << shown;
    for (const char* hidden : c.hides) EXPECT_EQ(page.find(hidden), std::string::npos) << hidden;
    EXPECT_NE(page.find("SEG002OF.HTM>Panel of Judges</a>"), std::string::npos);
    const std::string end = "</table>\r\n</body>\r\n</html>\r\n";
    EXPECT_EQ(page.rfind(end), page.size() - end.size());
  }
  // The section's folder lies below the data folder.
  fs::create_directories(folder_.Native("data/site1"));
  ASSERT_EQ(Page("--set Html1.DIRECTORY=site1 styled-index Html1 1 1 2"), 0);
  EXPECT_TRUE(fs::exists(folder_.Native("data/site1/index.htm")));
}

// The styled live page of a page section: the last scored skater (the one
// given or the last with a result), the next one, the notes, the overall
// standing from the second segment on, the qualification marks of a short
// program that qualifies, and the page put in place over the old one.
TEST_F(HtmlPagesTest, StyledLivePageSkatersStandingsAndQualification) {
  // Noah MEIER (person 12) is still in the competition, 50.00 points and
  // fourth after the short program, which qualifies the best two.
  std::string entries = SetField(Scenario("PAR"), "PAR_ID", "4", "PAR_STAT", "A");
  entries = SetField(SetField(entries, "PAR_ID", "4", "PAR_POINT2", "5000"), "PAR_ID", "4",
                     "PAR_IPLAC2", "4");
  std::string segments = SetField(Scenario("SCP"), "SCP_ID", "2", "SCP_QCRITI", "B");
  segments = SetField(segments, "SCP_ID", "2", "SCP_QNUM", "2");
  LoadScenario({{"PAR", entries}, {"SCP", segments}});
  struct Case {
    std::string arguments;
    std::vector<const char*> shows;
    std::vector<const char*> hides;
  } cases[] = {
      {"styled-live Html1 1 1 2",
       {"<tr class=\"LineBlack\"><td>Jonas SCHMIDT</td><td>GER</td></tr>",
        "Current Rank in Short Program</td><td class=\"CellRight\">2</td>",
        "Current Overall Standing", "<th>QF</th>", "<tr class=\"Line2White\"><td>2</td>",
        "<th>Qual.</th>", "<td align=\"center\">Q</td>",
        "The best 2 skaters after Short Program will advance",
        "<td class=\"CellLeft\">Qual.</td><td class=\"CellLeft\">Qualified for next segment</td>",
        "Remaining Starting Order", "(UTC "},
       {"Next:", "Warm-up", "Resurfacing", "Team Points"}},
      {"--person 9 styled-live Html1 1 1 2",
       {"<tr class=\"LineBlack\"><td>Lukas GRUBER</td><td>AUT</td></tr>",
        "<tr class=\"Line1White\"><td>1</td>"},
       {"<tr class=\"LineBlack\"><td>Jonas SCHMIDT"}},
      // The qualifying round: nothing scored yet, no standings.
      {"styled-live Html1 1 1 1",
       {"Remaining Starting Order", "<td>4</td><td class=\"CellLeft\"><a>Noah MEIER</a>"},
       {"Last scored:", "Current Overall Standing", "Segment Result Details", "Qual."}},
      {"--next --warm-up --resurfacing styled-live Html1 1 1 3",
       {"Next:</td></tr>\r\n<tr class=\"LineBlack\"><td>Noah MEIER</td><td>SUI</td></tr>",
        "Score after Short Program</td><td class=\"CellRight\">50.00</td>",
        "Rank after Short Program</td><td class=\"CellRight\">4</td>",
        "Warm-up group is on the ice.", "Ice Resurfacing.", "New SB"},
       {"Qual."}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Page(c.arguments + " live.htm"), 0) << c.arguments;
    const std::string page = Read("live.htm");
    for (const char* shown : c.shows) EXPECT_NE(page.find(shown), std::string::npos) << shown;
    for (const char* hidden : c.hides) EXPECT_EQ(page.find(hidden), std::string::npos) << hidden;
    ExpectValidHtml("live.htm", c.arguments);
  }
  // The page of the section's folder replaces the one there, and is the
  // only file left in it.
  fs::create_directories(folder_.Native("data/site1"));
  folder_.Write("data/site1/SEG002.HTM", "old page " + std::string(20000, 'x'));
  ASSERT_EQ(Page("--set Html1.DIRECTORY=site1 styled-live Html1 1 1 2"), 0);
  const std::string page = Read("data/site1/SEG002.HTM");
  EXPECT_EQ(page.rfind("<html><head>", 0), 0u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Native("data/site1")), {}), 1);
}

// The team standings of the three kinds of team competition on the team
// result page, the live page and the index page.
TEST_F(HtmlPagesTest, StyledTeamStandingsByTeamCompetitionType) {
  struct Case {
    const char* type;
    std::vector<const char*> team;     // on the team result page
    std::vector<const char*> live;     // on the live page of the men's free skating
    std::vector<const char*> notLive;  // not there
  } cases[] = {
      {"E",
       {"<th colspan=2> Men </th>", "<th>SP</th><th>FS</th>", "<th>RD</th><th>FD</th>",
        "<td>2</td><td class=\"CellLeft\">Team Canada</td>", "<td>9</td><td>8</td>",
        "<td></td><td></td><td></td><td>7</td>", "<td>&nbsp;</td><td class=\"CellLeft\">Team Japan",
        "<td>FNR</td>", "<td class=\"CellLeft\">Final not reached</td>"},
       {"<th>Team Points</th>", "Team Standing", "Team Italy"},
       {"Current Overall Standing", "<th>Team Points</th><th>Team</th>"}},
      {"B",
       {"<th>Rank</th><th>Team</th><th>Total Points</th><th>Men</th><th>Women</th>",
        "Team Canada</td><td>17</td><td>8</td><td>WD</td>"},
       {"<th>Team Points</th><th>Team</th>", "<td class=\"CellLeft\">Team Canada</td></tr>",
        "Current Overall Standing"},
       {"Team Standing"}},
      {"C",
       {"<th>Nation</th><th>Total Points</th><th colspan=2> Men </th>", "<th>Q</th>",
        "Team Italy</td><td><table>"},
       {"Current Overall Standing"},
       {"Team Points", "Team Standing"}},
  };
  ReloadScenario({{"CTE", kTeamEntries}}, "scored-team");
  for (const Case& c : cases) {
    ReplaceTable("TEC",
                 SetField(Scenario("TEC", "scored-team"), "TEC_ID", "1", "TEC_TYPE", c.type));
    ASSERT_EQ(Page("styled-team Html1 1 1 2"), 0) << c.type;
    const std::string team = Read("data/TEC001RS.HTM");
    for (const char* shown : c.team) EXPECT_NE(team.find(shown), std::string::npos) << shown;
    EXPECT_NE(team.find("Last Update"), std::string::npos);
    ExpectValidHtml("data/TEC001RS.HTM", c.type);
    ASSERT_EQ(Page("styled-live Html1 1 1 2"), 0) << c.type;
    const std::string live = Read("data/SEG002.HTM");
    for (const char* shown : c.live) EXPECT_NE(live.find(shown), std::string::npos) << shown;
    for (const char* hidden : c.notLive) EXPECT_EQ(live.find(hidden), std::string::npos) << hidden;
    ExpectValidHtml("data/SEG002.HTM", c.type);
  }
  // The index page of a type "E" event: the standing under the segment
  // being run, or as the final ranking after the last scheduled segment.
  ReplaceTable("TEC", Scenario("TEC", "scored-team"));
  ASSERT_EQ(Page("styled-index Html1 1 1 2"), 0);
  std::string index = Read("data/index.htm");
  EXPECT_NE(index.find("<td>Current Segment Running: Men - Men Free Skating</td>"),
            std::string::npos);
  EXPECT_NE(index.find("Team Italy"), std::string::npos);
  ExpectValidHtml("data/index.htm", "index");
  ASSERT_EQ(Page("--final-ranking styled-index Html1 1 4 8"), 0);
  index = Read("data/index.htm");
  EXPECT_NE(index.find("<tr class=\"caption3\"><td>Final Ranking</td></tr>"), std::string::npos);
  // Without a placed team the index page shows no standing.
  ReplaceTable("CTE", SetField(SetField(kTeamEntries, "CTE_ID", "1", "CTE_TPLACE", "0"), "CTE_ID",
                               "2", "CTE_TPLACE", "0"));
  ASSERT_EQ(Page("styled-index Html1 1 1 2"), 0);
  EXPECT_EQ(Read("data/index.htm").find("Team Italy"), std::string::npos);
}

}  // namespace
