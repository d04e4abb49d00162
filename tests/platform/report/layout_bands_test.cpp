#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "report_fixture.h"

namespace skx::report {
namespace {

// The job's level: heads read the event and segment that the selection
// names, with or without rows; "no rows" prints only where none is selected.
TEST(ReportBands, LevelHeadsAndNoRows) {
  TinyFolder folder;
  const std::string xml = TinyReport(
      "<level><table name=\"SCP\" alias=\"LSCP\" key=\"SCP_ID\"/>"
      "<table name=\"EVT\" alias=\"LEVT\" key=\"EVT_ID\" link=\"LSCP.EVT_ID = EVT_ID\"/>"
      "</level>\n"
      "<report-header height=\"10\"><field x=\"0\" y=\"0\" w=\"90\" h=\"5\" "
      "value=\"trim({LEVT.EVT_NAME}) &amp; ' - ' &amp; {LSCP.SCP_NAME}\"/></report-header>\n"
      "<page-header height=\"6\"><text x=\"0\" y=\"0\" w=\"20\" h=\"5\">Name</text></page-header>\n"
      "<detail height=\"6\"><field x=\"0\" y=\"0\" w=\"60\" h=\"5\" value=\"{SK.SK_NAME}\"/>"
      "</detail>\n"
      "<no-rows height=\"6\"><field x=\"0\" y=\"0\" w=\"90\" h=\"5\" "
      "value=\"'No skater in ' &amp; {LSCP.SCP_NAME}\"/></no-rows>");
  const struct {
    const char* selection;
    const char* page;
  } cases[] = {
      {"{SK.SCP_ID} = 2", "Tiny Trophy - Free Skating\nName\nNo skater in Free Skating\n"},
      {"({SCP.SCP_ID} = 1) and ({SK.SK_NAT} = 'ITA')",
       "Tiny Trophy - Short Program\nName\nDora Eck\n"},
      {"({SK.SK_NAT} = 'XXX') and (2 = {SCP.SCP_ID})",
       "Tiny Trophy - Free Skating\nName\nNo skater in Free Skating\n"},
      // The event named, not the segment: the event's head, by its own key.
      {"({EVT.EVT_ID} = 1) and ({SK.SK_NAT} = 'XXX')", "Tiny Trophy -\nName\nNo skater in\n"},
      // No level named: the heads have no value, the headings stay.
      {"{SK.SK_NAT} = 'XXX'", " -\nName\nNo skater in\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selection);
    std::string error;
    auto report = RunReport(folder, xml, &error, c.selection);
    ASSERT_NE(report, nullptr) << error;
    ASSERT_EQ(report->document().pages.size(), 1u);
    EXPECT_EQ(PageText(report->document(), 0), c.page);
  }
}

// 40 skaters in groups of 7 (the last of 5).
std::vector<Skater> ManySkaters() { return NumberedSkaters(40, "Skater ", 0, 7, 10); }

std::vector<std::vector<std::string>> Pages(const Document& document) {
  std::vector<std::vector<std::string>> pages;
  for (size_t p = 0; p < document.pages.size(); ++p) {
    std::vector<std::string> lines;
    std::string text = PageText(document, p);
    for (size_t at; (at = text.find('\n')) != std::string::npos; text.erase(0, at + 1))
      lines.push_back(text.substr(0, at));
    pages.push_back(lines);
  }
  return pages;
}

TEST(ReportBands, GroupsKeepTheirHeaderAndRows) {
  TinyFolder folder(ManySkaters());
  // A body of 273 - 30 mm: 10 rows of 22 mm and a header of 15 mm do not
  // divide it evenly, so groups of 7 rows cross pages.
  const auto xml = [](const std::string& options) {
    return TinyReport("<sort key=\"{SK.SK_ID}\"/>\n<group key=\"{SK.SK_GROUP}\" " + options +
                      "><header height=\"15\"><field x=\"0\" y=\"0\" w=\"50\" h=\"5\" "
                      "value=\"'Group ' &amp; {SK.SK_GROUP}\"/></header></group>\n"
                      "<page-header height=\"30\"/>\n<detail height=\"22\"><field x=\"0\" y=\"0\" "
                      "w=\"50\" h=\"5\" value=\"{SK.SK_NAME}\"/></detail>");
  };
  const struct {
    const char* options;
    bool headerLeadsEveryPage;  // each page starts with a group's header
    bool groupsWhole;           // no group crosses a page
    bool groupPerPage;
  } cases[] = {
      {"", false, false, false},
      {"repeat-header=\"true\"", true, false, false},
      {"keep-together=\"true\"", true, true, false},
      {"new-page=\"true\"", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    std::string error;
    auto report = RunReport(folder, xml(c.options), &error);
    ASSERT_NE(report, nullptr) << error;
    const auto pages = Pages(report->document());
    int rows = 0;
    std::vector<int> groupPages(7, -1);
    for (size_t p = 0; p < pages.size(); ++p) {
      ASSERT_FALSE(pages[p].empty());
      // A header is never the last line of a page: its first row is with it.
      EXPECT_NE(pages[p].back().rfind("Group ", 0), 0u) << "page " << p + 1;
      if (c.headerLeadsEveryPage) {
        EXPECT_EQ(pages[p].front().rfind("Group ", 0), 0u) << "page " << p + 1;
      }
      int headers = 0;
      for (const std::string& line : pages[p]) {
        if (line.rfind("Skater ", 0) == 0) {
          ++rows;
          const int group = (std::stoi(line.substr(7)) - 1) / 7 + 1;
          if (c.groupsWhole) {
            EXPECT_TRUE(groupPages[group] == -1 || groupPages[group] == static_cast<int>(p))
                << line;
          }
          groupPages[group] = static_cast<int>(p);
        } else {
          ++headers;
        }
      }
      if (c.groupPerPage) {
        EXPECT_EQ(headers, 1) << "page " << p + 1;
      }
    }
    EXPECT_EQ(rows, 40);
  }
}

// Several detail bands per row, numbered by a repeat, take no room when
// suppressed; a row's bands stay on one page.
TEST(ReportBands, DetailBandsShrinkAndStayTogether) {
  TinyFolder folder(ManySkaters());
  const std::string xml = TinyReport(
      "<sort key=\"{SK.SK_ID}\"/>\n"
      "<detail height=\"10\"><field x=\"0\" y=\"0\" w=\"50\" h=\"5\" value=\"{SK.SK_NAME}\"/>"
      "</detail>\n"
      "<repeat count=\"9\" marker=\"#\"><detail height=\"10\" suppress=\"{SK.SK_GROUP} &lt; #\">"
      "<field x=\"10\" y=\"0\" w=\"50\" h=\"5\" value=\"'line #'\"/></detail></repeat>");
  std::string error;
  auto report = RunReport(folder, xml, &error);
  ASSERT_NE(report, nullptr) << error;
  const auto pages = Pages(report->document());
  size_t skaters = 0;
  for (size_t p = 0; p < pages.size(); ++p) {
    for (size_t l = 0; l < pages[p].size(); ++l) {
      if (pages[p][l].rfind("Skater ", 0) != 0) continue;
      ++skaters;
      const int group = (std::stoi(pages[p][l].substr(7)) - 1) / 7 + 1;
      ASSERT_LE(l + group, pages[p].size() - 1) << pages[p][l] << " is cut off";
      EXPECT_EQ(pages[p][l + group], "line " + std::to_string(group));
      if (l + group + 1 < pages[p].size()) {
        EXPECT_EQ(pages[p][l + group + 1].rfind("Skater ", 0), 0u);
      }
    }
  }
  EXPECT_EQ(skaters, 40u);
  // Skater i of group g takes 1 + g lines of 10 mm: 175 lines, 27 a page.
  EXPECT_LE(pages.size(), 8u);
}

// Turned, coloured and filled text reaches the page as the layout says.
TEST(ReportBands, ColourFillAndTurnedText) {
  TinyFolder folder;
  std::string error;
  auto report = RunReport(
      folder,
      TinyReport(
          "<formula name=\"TestFlag\">1</formula>\n"
          "<page-header height=\"0\"><text x=\"20\" y=\"100\" w=\"150\" h=\"40\" size=\"60\" "
          "angle=\"45\" color=\"#c0c0c0\" suppress=\"{@TestFlag} = 0\">TEST</text>"
          "<box x=\"0\" y=\"0\" w=\"10\" h=\"10\" fill=\"lightgrey\"/></page-header>"),
      &error);
  ASSERT_NE(report, nullptr) << error;
  const auto& items = report->document().pages.at(0);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text, "TEST");
  EXPECT_EQ(items[0].angle, 45);
  EXPECT_EQ(items[0].color, 0xC0C0C0u);
  EXPECT_EQ(items[1].fill, 0xD3D3D3);
  EXPECT_EQ(RunReport(folder,
                      TinyReport("<page-header height=\"0\">\n<box color=\"teal\"/>"
                                 "</page-header>"),
                      &error),
            nullptr);
  EXPECT_NE(error.find(":5: attribute color is no colour"), std::string::npos) << error;
}

// Join keys that are constants (every row meets the same joined row) or
// formulas of the tables named before.
TEST(ReportBands, JoinsOnConstantsAndFormulas) {
  TinyFolder folder;
  const auto run = [&](const std::string& links, std::string* error) {
    return RunReport(folder,
                     "<?xml version=\"1.0\"?>\n<report>\n<data><table name=\"SK\"/>\n" + links +
                         "</data>\n<sort key=\"{SK.SK_ID}\"/><detail height=\"6\"><field x=\"0\" "
                         "y=\"0\" w=\"90\" h=\"5\" value=\"trim({SK.SK_NAME}) &amp; ' ' &amp; "
                         "trim({FS.SCP_NAME}) &amp; ' ' &amp; {G.SK_NAME}\"/></detail></report>",
                     error);
  };
  const struct {
    const char* links;
    const char* page;
  } joins[] = {
      {"<table name=\"SCP\" alias=\"FS\" link=\"2 = SCP_ID\"/>"
       "<table name=\"SK\" alias=\"G\" link=\"'GER' = SK_NAT and SK.SCP_ID = SCP_ID\"/>",
       "Anna Berg Free Skating Bea Cole\nBea Cole Free Skating Bea Cole\n"
       "Cleo Dunn Free Skating Bea Cole\nDora Eck Free Skating Bea Cole\n"},
      {"<table name=\"SCP\" alias=\"FS\" link=\"{SK.SK_GROUP} * 1 = SCP_ID\"/>"
       "<table name=\"SK\" alias=\"G\" link=\"(if {SK.SK_ID} &gt; 2 and {SK.SK_ID} &lt; 4 then "
       "'GER' else 'ITA') = G.SK_NAT and 1 = SCP_ID\"/>",
       "Anna Berg Short Program Dora Eck\nBea Cole Short Program Dora Eck\n"
       "Cleo Dunn Free Skating Bea Cole\nDora Eck Free Skating Dora Eck\n"},
  };
  for (const auto& c : joins) {
    SCOPED_TRACE(c.links);
    std::string error;
    auto report = run(c.links, &error);
    ASSERT_NE(report, nullptr) << error;
    EXPECT_EQ(PageText(report->document(), 0), c.page);
  }
  const struct {
    const char* links;
    const char* message;
  } damaged[] = {
      {"<table name=\"SCP\" alias=\"FS\" link=\"'2 = SCP_ID\"/>", ":4: a link is"},
      {"<table name=\"SCP\" alias=\"FS\" link=\"{SK.SK_ID} + = SCP_ID\"/>", ":4: formula"},
      {"<table name=\"SCP\" alias=\"FS\" link=\"{G.SK_ID} + 1 = SCP_ID\"/>"
       "<table name=\"SK\" alias=\"G\" link=\"1 = SK_ID\"/>",
       ":4: the join of FS must link to a table named before it"},
      {"<table name=\"SCP\" alias=\"FS\" link=\"{SK.SK_NAT} + 1 = SCP_ID\"/>"
       "<table name=\"SK\" alias=\"G\" link=\"1 = SK_ID\"/>",
       ":4: the link: "},
  };
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.links);
    std::string error;
    EXPECT_EQ(run(c.links, &error), nullptr);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// A crosstab in the report footer: a line per nation, a column per warm-up
// group, counts or sums in the cells, totals; the footer grows by its lines
// and what lies below it moves down.
TEST(ReportBands, CrossTabs) {
  TinyFolder folder;
  const struct {
    const char* attributes;
    const char* page;
  } cases[] = {
      {"summary=\"count\" value=\"{SK.SK_ID}\" corner=\"Nation\"",
       "Nation\n1\n2\nTotal\nAUT\n1\n1\n2\nGER\n1\n1\nITA\n1\n1\nTotal\n2\n2\n4\nbelow\n"},
      {"value=\"{SK.SK_PTS}\" picture=\"%.1f\" totals=\"false\"",
       "1\n2\nAUT\n50.5\n40.0\nGER\n61.2\nITA\n55.0\nbelow\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    std::string error;
    auto report = RunReport(
        folder,
        TinyReport(std::string("<report-footer height=\"10\"><crosstab x=\"0\" y=\"2\" h=\"5\" "
                               "rows=\"{SK.SK_NAT}\" columns=\"{SK.SK_GROUP}\" ") +
                   c.attributes +
                   "/><text x=\"0\" y=\"7\" w=\"20\" h=\"3\">below</text></report-footer>"),
        &error);
    ASSERT_NE(report, nullptr) << error;
    EXPECT_EQ(PageText(report->document(), 0), c.page);
    const PageItem& below = report->document().pages[0].back();
    const size_t lines = std::string(c.page).find("Total") != std::string::npos ? 5 : 4;
    EXPECT_DOUBLE_EQ(below.y, 12 + 7 + (lines - 1) * 5.0);
  }
  std::string error;
  EXPECT_EQ(RunReport(folder,
                      TinyReport("<report-footer height=\"10\">\n<crosstab rows=\"1\" "
                                 "h=\"5\"/></report-footer>"),
                      &error),
            nullptr);
  EXPECT_NE(error.find(":5: a crosstab has rows, columns, value"), std::string::npos) << error;
}

// A crosstab longer than the page runs onto the next with its column keys
// again at the top; one wider than the page prints its columns in parts,
// the keys beside each; what stands below the grid follows its end.
TEST(ReportBands, CrossTabsRunOverPages) {
  const std::vector<Skater> skaters = NumberedSkaters(60, "S", 2, 60, 1);
  TinyFolder folder(skaters);
  const auto run = [&](const std::string& rows, const std::string& columns) {
    std::string error;
    auto report = RunReport(
        folder,
        TinyReport("<page-header height=\"5\"><text x=\"0\" y=\"0\" w=\"20\" h=\"5\">head"
                   "</text></page-header><report-footer height=\"12\"><text x=\"0\" y=\"0\" "
                   "w=\"20\" h=\"3\">above</text><crosstab x=\"0\" y=\"3\" h=\"5\" "
                   "summary=\"count\" value=\"{SK.SK_ID}\" corner=\"K\" rows=\"" +
                   rows + "\" columns=\"" + columns +
                   "\"/><text x=\"0\" y=\"10\" w=\"20\" h=\"2\">below</text></report-footer>"),
        &error);
    EXPECT_NE(report, nullptr) << error;
    return report;
  };
  // 62 lines of 5 mm from 20 mm: 53 on the first page (to 285 mm), the rest
  // after a new line of keys.
  auto tall = run("{SK.SK_NAME}", "{SK.SK_NAT}");
  ASSERT_NE(tall, nullptr);
  const auto pages = Pages(tall->document());
  ASSERT_EQ(pages.size(), 2u);
  std::vector<std::string> first = {"head", "above", "K", "AUT", "Total"};
  for (int i = 1; i <= 52; ++i) first.insert(first.end(), {skaters[i - 1].name, "1", "1"});
  EXPECT_EQ(pages[0], first);
  std::vector<std::string> second = {"head", "K", "AUT", "Total"};
  for (int i = 53; i <= 60; ++i) second.insert(second.end(), {skaters[i - 1].name, "1", "1"});
  second.insert(second.end(), {"Total", "60", "60", "below"});
  EXPECT_EQ(pages[1], second);
  const PageItem& below = tall->document().pages[1].back();
  EXPECT_DOUBLE_EQ(below.y, 12 + 5 + 10 * 5.0 + 2);

  // 61 columns of 15 mm beside keys of 30 mm in 186 mm: parts of 10.
  auto wide = run("{SK.SK_NAT}", "{SK.SK_ID}");
  ASSERT_NE(wide, nullptr);
  const Document& doc = wide->document();
  ASSERT_EQ(doc.pages.size(), 1u);
  int parts = 0;
  for (const PageItem& item : doc.pages[0]) {
    EXPECT_LE(item.x + item.w, 210 - 12 + 1e-6) << item.text;
    if (item.text == "K") ++parts;
  }
  EXPECT_EQ(parts, 7);
  const auto lines = Pages(doc)[0];
  const std::vector<std::string> part1 = {"K", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  EXPECT_TRUE(std::equal(part1.begin(), part1.end(), lines.begin() + 2));
  const std::vector<std::string> end = {"K", "Total", "AUT", "60", "Total", "60", "below"};
  EXPECT_TRUE(std::equal(end.begin(), end.end(), lines.end() - 7));
}

// A wrapping text keeps every word, one line below the other inside its
// width; the band grows by the lines it needs, and what lies below the text
// moves down with it; a text that fits takes its box as it stands.
TEST(ReportBands, WrappedTextGrowsItsBand) {
  const std::string longName =
      "Anna-Maria Constanze Berg von und zu Hohenstein-Wolkenburg Obersteinach";
  TinyFolder folder({{1, longName.c_str(), "AUT", 1, 1},
                     {2, "Bea Cole", "GER", 1, 1},
                     {3, "Supercalifragilisticexpialidociousandmoreandmore", "ITA", 1, 1}});
  std::string error;
  auto report = RunReport(
      folder,
      TinyReport("<sort key=\"{SK.SK_ID}\"/>\n<detail height=\"6\">"
                 "<field x=\"0\" y=\"0.5\" w=\"38\" h=\"5\" wrap=\"true\" value=\"{SK.SK_NAME}\"/>"
                 "<field x=\"40\" y=\"0.5\" w=\"10\" h=\"5\" value=\"{SK.SK_NAT}\"/>"
                 "<line x=\"0\" y=\"5.8\" w=\"50\" h=\"0\"/></detail>"),
      &error);
  ASSERT_NE(report, nullptr) << error;
  const auto& items = report->document().pages.at(0);
  // Per row: its name's lines, the nation, the line.
  struct RowItems {
    std::vector<const PageItem*> lines;
    const PageItem* nation = nullptr;
    const PageItem* rule = nullptr;
  };
  std::vector<RowItems> rows(1);
  for (const PageItem& item : items) {
    if (item.kind == PageItem::Kind::kLine) {
      rows.back().rule = &item;
      rows.emplace_back();
    } else if (item.x > 40) {
      rows.back().nation = &item;
    } else {
      rows.back().lines.push_back(&item);
    }
  }
  rows.pop_back();
  ASSERT_EQ(rows.size(), 3u);
  const double step = rows[0].lines.size() > 1 ? rows[0].lines[1]->y - rows[0].lines[0]->y : 0;
  EXPECT_GT(step, 2);
  const struct {
    bool wraps;
    std::string text;  // the lines joined with blanks; "" for a broken word
  } expected[] = {{true, longName}, {false, "Bea Cole"}, {true, ""}};
  double bottom = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    const RowItems& row = rows[r];
    ASSERT_EQ(row.lines.size() > 1, expected[r].wraps) << row.lines.size();
    std::string joined;
    for (const PageItem* line : row.lines) joined += (joined.empty() ? "" : " ") + line->text;
    if (!expected[r].text.empty()) {
      EXPECT_EQ(joined, expected[r].text);
    }
    EXPECT_DOUBLE_EQ(row.nation->y, row.lines[0]->y);
    const double growth = std::max(0.0, row.lines.size() * step - 5);
    EXPECT_NEAR(row.rule->y, row.lines[0]->y - 0.5 + 5.8 + growth, 1e-9);
    EXPECT_GE(row.lines[0]->y, bottom);  // below the row before, however it grew
    bottom = row.lines[0]->y - 0.5 + 6 + growth;
  }
}

// A picture chosen by a field: the nation's flag where its file exists, an
// empty box where it does not or where the value is no plain name; and the
// pinned fonts by name.
TEST(ReportBands, PicturesByValueAndFonts) {
  TinyFolder folder(
      {{1, "Anna Berg", "AUT", 1, 1}, {2, "Bea Cole", "GER", 1, 1}, {3, "Cleo Dunn", "../", 1, 1}});
  std::filesystem::create_directory(os::NativePath(folder.data() + "/flags"));
  const std::string flags = folder.Definition("flags/AUT.bmp", "BM");
  const std::string flagFolder = flags.substr(0, flags.rfind('/'));
  std::string error;
  auto report = RunReport(
      folder,
      TinyReport("<sort key=\"{SK.SK_ID}\"/>\n<detail height=\"6\"><image x=\"0\" y=\"0\" w=\"8\" "
                 "h=\"5\" value=\"trim({SK.SK_NAT})\" folder=\"" +
                 os::NativePath(flagFolder) +  // a definition is UTF-8
                 "\" extension=\".bmp\"/><field x=\"10\" y=\"0\" w=\"50\" h=\"5\" "
                 "font=\"serif\" value=\"{SK.SK_NAME}\"/></detail>"),
      &error);
  ASSERT_NE(report, nullptr) << error;
  const auto& items = report->document().pages.at(0);
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].kind, PageItem::Kind::kImage);
  EXPECT_EQ(items[0].text, flags);
  EXPECT_EQ(items[2].text, "");  // GER: no file
  EXPECT_EQ(items[4].text, "");  // ../: no plain name
  EXPECT_EQ(items[1].font.family, FontFamily::kSerif);
  EXPECT_EQ(RunReport(folder,
                      TinyReport("<detail height=\"6\">\n<text font=\"comic\">x</text>"
                                 "</detail>"),
                      &error),
            nullptr);
  EXPECT_NE(error.find(":5: font is one of sans, serif, mono, condensed"), std::string::npos)
      << error;
}

// The functions that read the report being laid out, select-case and the
// text functions, each in the detail of the tiny folder's four skaters
// (sorted by id, grouped by warm-up group: 1 and 2, then 3 and 4).
TEST(ReportBands, FunctionsOfTheLayout) {
  TinyFolder folder;
  const struct {
    const char* formula;
    const char* lines;
  } cases[] = {
      {"previous(trim({SK.SK_NAME}))", "Anna Berg\nBea Cole\nCleo Dunn\n"},
      {"'>' &amp; next({SK.SK_ID})", ">2\n>3\n>4\n>\n"},
      {"runningcount({SK.SK_ID})", "1\n2\n1\n2\n"},
      {"runningsum({SK.SK_PTS})", "50.50\n111.75\n40\n95\n"},
      {"pagenumber() &amp; ' of ' &amp; totalpages()", "1 of 1\n1 of 1\n1 of 1\n1 of 1\n"},
      {"select {SK.SK_NAT} case 'AUT': 'Austria' case 'GER': 'Germany' default: '?'",
       "Austria\nGermany\nAustria\n?\n"},
      {"select {SK.SK_GROUP} case 2: 'second'", "second\nsecond\n"},
      {"format({SK.SK_PTS}, '%06.1f')", "0050.5\n0061.2\n0040.0\n0055.0\n"},
      {"padleft({SK.SK_NAT}, 5) &amp; padright('|', 3) &amp; replicate('ab', 2) &amp; '.'",
       "  AUT|  abab.\n  GER|  abab.\n  AUT|  abab.\n  ITA|  abab.\n"},
      {"len(currentdate()) &amp; len(currenttime()) &amp; mid(currenttime(), 3, 1)",
       "85:\n85:\n85:\n85:\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    std::string error;
    auto report = RunReport(
        folder,
        TinyReport(std::string("<sort key=\"{SK.SK_ID}\"/><group key=\"{SK.SK_GROUP}\"/>\n") +
                   "<detail height=\"6\"><field x=\"0\" y=\"0\" w=\"90\" h=\"5\" value=\"" +
                   c.formula + "\"/></detail>"),
        &error);
    ASSERT_NE(report, nullptr) << error;
    EXPECT_EQ(PageText(report->document(), 0), c.lines);
  }
  std::string error;
  EXPECT_EQ(RunReport(folder, TinyReport("<selection>select 1 default: true</selection>"), &error),
            nullptr);
  EXPECT_NE(error.find("select needs a case"), std::string::npos) << error;
}

// Layouts share a page footer from a file beside them: each page takes the
// widest of the file's footers that fits its printable width. A footer file
// that is missing, damaged or has none narrow enough is refused with the
// file and line.
TEST(ReportBands, SharedPageFooter) {
  TinyFolder folder;
  const std::string footers =
      "<?xml version=\"1.0\"?>\n<page-footers>\n"
      "<page-footer height=\"8\" width=\"273\">\n"
      "<field x=\"0\" y=\"0\" w=\"200\" h=\"4\" value=\"'wide ' &amp; {SCP.SCP_NAME}\"/>\n"
      "</page-footer>\n"
      "<page-footer height=\"8\" width=\"186\">\n"
      "<text x=\"0\" y=\"0\" w=\"100\" h=\"4\">narrow</text>\n"
      "<page-number x=\"100\" y=\"0\" w=\"86\" h=\"4\" align=\"right\">Page {n} of "
      "{m}</page-number>\n"
      "</page-footer>\n</page-footers>\n";
  folder.Definition("Foot.xml", footers);
  const std::string body =
      "<detail height=\"6\"><field x=\"0\" y=\"0\" w=\"60\" h=\"5\" value=\"{SK.SK_NAME}\"/>"
      "</detail>\n<page-footer file=\"Foot.xml\"/>";
  const struct {
    const char* attributes;
    double footerY;  // the footer's top: the page's height less its bottom margin and height
    const char* page;
  } cases[] = {
      {"", 297 - 12 - 8, "Anna Berg\nBea Cole\nCleo Dunn\nDora Eck\nnarrow\nPage 1 of 1\n"},
      {" page=\"Letter\"", 279.4 - 12 - 8,
       "Anna Berg\nBea Cole\nCleo Dunn\nDora Eck\nnarrow\nPage 1 of 1\n"},
      {" orientation=\"landscape\"", 210 - 12 - 8,
       "Anna Berg\nBea Cole\nCleo Dunn\nDora Eck\nwide Short Program\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    std::string error;
    auto report = RunReport(folder, TinyReport(body, c.attributes), &error);
    ASSERT_NE(report, nullptr) << error;
    EXPECT_EQ(PageText(report->document(), 0), c.page);
    EXPECT_NEAR(report->document().pages.at(0).back().y, c.footerY, 0.01);
  }

  const struct {
    const char* file;  // the footer file's name and text
    std::string text;
    const char* attributes;
    std::string place;
    const char* message;
  } refused[] = {
      {"Other.xml", footers, "", "t.RPT:5:", "page footer Foot.xml not found"},
      {"Foot.xml", footers, " margins=\"40 12 40 12\"",
       "t.RPT:5:", "Foot.xml has no page footer for a printable width of 130 mm"},
      {"Foot.xml", "<?xml version=\"1.0\"?>\n<report/>\n", "",
       "Foot.xml:2:", "the root element is not <page-footers>"},
      {"Foot.xml",
       "<?xml version=\"1.0\"?>\n<page-footers>\n<page-footer width=\"186\">\n"
       "<field x=\"0\" y=\"0\" w=\"9\" h=\"4\" value=\"{SK.NOPE}\"/>\n"
       "</page-footer></page-footers>\n",
       "", "Foot.xml:4:", "has no field {SK.NOPE}"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.message);
    TinyFolder other;
    other.Definition(r.file, r.text);
    std::string error;
    EXPECT_EQ(RunReport(other, TinyReport(body, r.attributes), &error), nullptr);
    EXPECT_NE(error.find(r.place), std::string::npos) << error;
    EXPECT_NE(error.find(r.message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace skx::report
