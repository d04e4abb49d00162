// The result reports from the scored scenarios, made as the Output menu
// makes them (output-tool job ... --pdf): every index renders, and the
// numbers it prints are the ones the calculation stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "viewer/app/report_fixture.h"

namespace skx::testing {
namespace {

using TableRow = std::map<std::string, std::string>;

// Points in hundredths as the reports print them.
std::string Points(const std::string& hundredths) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::atoi(hundredths.c_str()) / 100.0);
  return text;
}

// The lines of an entry's block: from the line that holds its name up to
// the line of the next of the other names (at most six lines).
std::string BlockOf(const std::string& text, const std::string& name,
                    const std::vector<std::string>& others) {
  const size_t at = text.find(name);
  if (at == std::string::npos) return "";
  const size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
  size_t end = begin;
  for (int lines = 0; lines < 6 && end != std::string::npos; ++lines) {
    end = text.find('\n', end + 1);
    const std::string line = text.substr(begin, end == std::string::npos ? end : end - begin);
    for (const auto& other : others)
      if (other != name && line.find(other, line.rfind('\n') + 1) != std::string::npos)
        return text.substr(begin, line.rfind('\n'));
  }
  return text.substr(begin, end == std::string::npos ? end : end - begin);
}

// The scored scenarios with their segments calculated as the program does,
// built once per test program:
// - scored-singles: Senior Men (category 1: qualifying round 1, short 2,
//   free 3; Meier withdrawn) and Junior Women (category 2: 4, 5, 6; Bianchi
//   retired before the free);
// - scored-team: four categories of two segments each (1-8) and three teams;
//   the team standing as the team calculation would store it.
// - scored-ice-dance: two pattern dances (1, 2) and the free dance (3);
// - scored-synchro: short program 1 and free skating 2.
class Layouts : public ::testing::Test {
 protected:
  static const ReportJobFolder& Scenario(const std::string& name) {
    static std::map<std::string, std::unique_ptr<ReportJobFolder>> folders;
    auto& folder = folders[name];
    if (folder != nullptr) return *folder;
    folder = std::make_unique<ReportJobFolder>(name);
    if (name == "scored-singles") {
      for (int segment : {2, 3}) folder->Calculate(1, 1, segment);
      for (int segment : {5, 6}) folder->Calculate(1, 2, segment);
    } else if (name == "scored-team") {
      for (int segment = 1; segment <= 8; ++segment)
        folder->Calculate(1, (segment + 1) / 2, segment);
      const struct {
        int team;
        const char* place;
        const char* total;
        const char* points;
        const char* segmentPlace;
      } standing[] = {
          {3, "1", "50", "10", "1"}, {1, "2", "44", "9", "2"}, {2, "3", "36", "8", "3"}};
      for (const auto& t : standing)
        folder->Set("CTE", "CTE_ID", t.team,
                    {{"CTE_TPLACE", t.place},
                     {"CTE_TINDEX", t.place},
                     {"CTE_TPOINT", t.total},
                     {"CTE_POINT1", t.points},
                     {"CTE_PLACE1", t.segmentPlace},
                     {"CTE_POINT2", t.points},
                     {"CTE_PLACE2", t.segmentPlace}});
    } else {
      for (const TableRow& segment : folder->Rows("SCP", {"SCP_ID", "CAT_ID"}))
        folder->Calculate(1, std::atoi(segment.at("CAT_ID").c_str()),
                          std::atoi(segment.at("SCP_ID").c_str()));
    }
    return *folder;
  }
};

// The placed performances of a segment with their names.
std::vector<TableRow> Placed(const ReportJobFolder& folder, int segment) {
  std::vector<TableRow> placed;
  const auto names = folder.Rows("PCT", {"PCT_ID", "PCT_PLNAME"});
  const auto entries = folder.Rows("PAR", {"PAR_ID", "PCT_ID"});
  for (TableRow prf : folder.Rows(
           "PRF", {"PAR_ID", "SCP_ID", "PRF_PLACE", "PRF_POINTS", "PRF_M1RES", "PRF_M2RES"})) {
    if (std::atoi(prf["SCP_ID"].c_str()) != segment || std::atoi(prf["PRF_PLACE"].c_str()) <= 0)
      continue;
    for (const auto& par : entries)
      if (par.at("PAR_ID") == prf["PAR_ID"])
        for (const auto& pct : names)
          if (pct.at("PCT_ID") == par.at("PCT_ID")) prf["NAME"] = pct.at("PCT_PLNAME");
    placed.push_back(prf);
  }
  return placed;
}

struct IndexCase {
  int index;
  int category;
  int segment;
  std::vector<std::string> expected;  // texts that must appear
  std::vector<std::string> absent;    // texts that must not
  // Segments whose placed skaters each have a block with their points.
  std::vector<int> scored;
  // The block begins with the place, and holds TES and PCS of the job's
  // segment too.
  bool segmentResult = false;
  // The performance's fields whose points each block holds.
  std::vector<std::string> fields = {"PRF_POINTS"};
  std::string file = "";  // the report file the job opens, when it matters
};

// Checks each run against its case: it succeeded, shows and leaves out the
// texts, and prints every placed skater of the scored segments with the
// numbers the calculation stored.
void CheckRuns(const ReportJobFolder& folder, const std::vector<IndexCase>& cases,
               const std::vector<ReportJobFolder::Job>& runs) {
  for (size_t i = 0; i < cases.size(); ++i) {
    const IndexCase& c = cases[i];
    const ReportJobFolder::Job& run = runs[i];
    SCOPED_TRACE("index " + std::to_string(c.index));
    ASSERT_EQ(run.status, 0) << run.record;
    for (const auto& text : c.expected) EXPECT_NE(run.text.find(text), std::string::npos) << text;
    for (const auto& text : c.absent) EXPECT_EQ(run.text.find(text), std::string::npos) << text;
    if (!c.file.empty()) {
      const std::string path = JobColumn(run.record, "REPORT_PATH");
      EXPECT_EQ(path.substr(path.rfind('/') + 1), c.file + ".RPT");
    }
    for (const int segment : c.scored) {
      const std::vector<TableRow> placed = Placed(folder, segment);
      std::vector<std::string> names;
      for (const TableRow& prf : placed) names.push_back(prf.at("NAME"));
      for (const TableRow& prf : placed) {
        const std::string block = BlockOf(run.text, prf.at("NAME"), names);
        ASSERT_FALSE(block.empty()) << prf.at("NAME") << "\n" << run.text;
        for (const auto& field : c.fields)
          EXPECT_NE(block.find(Points(prf.at(field))), std::string::npos) << field << ": " << block;
        if (!c.segmentResult || segment != c.segment) continue;
        std::string line = block.substr(block.find_first_not_of(" \f"));
        if (line.rfind("Rank ", 0) == 0) line.erase(0, 5);
        EXPECT_EQ(line.compare(0, prf.at("PRF_PLACE").size() + 1, prf.at("PRF_PLACE") + " "), 0)
            << block;
        for (const char* field : {"PRF_M1RES", "PRF_M2RES"})
          EXPECT_NE(block.find(Points(prf.at(field))), std::string::npos) << field << ": " << block;
      }
    }
  }
}

std::vector<ReportJobFolder::Job> RunCases(const ReportJobFolder& folder,
                                           const std::vector<IndexCase>& cases) {
  std::vector<ReportJob> jobs;
  for (const auto& c : cases) jobs.push_back({c.index, 1, c.category, c.segment});
  return RunReportJobs(folder, jobs);
}

// clang-format off
// Category and segment results.
TEST_F(Layouts, ResultsOfCategoriesAndSegments) {
  const std::vector<IndexCase> cases = {
      {32, 1, 3, {"Senior Men - Result", "232.55", "Page 1 of 1"}, {"MEIER"}, {2, 3}},
      {33, 1, 3, {"Date of Birth", "15.03.2001"}, {"MEIER"}, {2, 3}},
      {57, 1, 3, {"Club", "Austria Skating Club"}, {"MEIER"}, {2, 3}},
      {67, 1, 3, {"Referee", "Technical Controller"}, {"MEIER"}, {2, 3}},
      {78, 1, 3, {"Senior Men - Results", "Referee"}, {"MEIER"}, {2, 3}},
      {90, 1, 3, {"Senior Men - Results"}, {"MEIER", "Referee"}, {2, 3}},
      {50, 1, 2, {"Senior Men - Details", "Free Skating", "232.55"}, {"MEIER"}, {2, 3}},
      {34, 1, 2, {"Short Program - Result"}, {"MEIER"}, {2}, true},
      {72, 2, 6, {"Free Skating - Results", "WD"}, {"Referee"}, {6}, true},
      {79, 2, 6, {"Free Skating - Results", "Referee", "BIANCHI"}, {}, {6}, true},
      // The qualifying round was not skated: names and blank scores, or no rows.
      {35, 1, 1, {"Qualifying Round - Result", "GRUBER", "SCHMIDT"}, {"MEIER", "0.00"}, {}},
      {34, 1, 1, {"Qualifying Round - Result", "No skater has been placed"}, {"GRUBER"}, {}},
  };
  const ReportJobFolder& folder = Scenario("scored-singles");
  CheckRuns(folder, cases, RunCases(folder, cases));
}

// The classification family and the detailed results; the judges' own marks
// only where the category does not judge anonymously (category 2 does).
TEST_F(Layouts, ResultsClassificationsAndDetails) {
  const std::vector<std::string> totals = {"PRF_POINTS", "PRF_M1RES", "PRF_M2RES"};
  const std::vector<IndexCase> cases = {
      {36, 1, 2, {"Short Program - Classification", "WD"}, {}, {2}, true},
      {40, 1, 2, {"Classification by Program Components"}, {}, {2}, true},
      {41, 1, 2, {"Detailed Classification", "3Lz", "Skating Skills"}, {"J01"}, {2}, true},
      {42, 1, 2, {"Detailed Classification with Judges Marks", "J09"}, {"J10"}, {2}, true},
      {43, 1, 2, {"Short Program - Marks", "Skating Skills", "J01"}, {"3Lz"}, {2}, true},
      {44, 1, 2, {"Result System Matrix", "FCSp4", "9.83"}, {"+1.83"}, {2}, false, totals},
      {45, 1, 2, {"Result System Matrix - Grades of Execution", "+1.83"}, {"9.83"}, {2}, false, totals},
      {119, 1, 2, {"Detailed Results", "J09", "Skating Skills"}, {"MEIER"}, {2}, true},
      {105, 1, 2, {"Judges Details per Skater", "J09"}, {}, {2}, true},
      {119, 2, 5, {"Detailed Results", "Skating Skills"}, {"J01"}, {5}, true},
  };
  const ReportJobFolder& folder = Scenario("scored-singles");
  CheckRuns(folder, cases, RunCases(folder, cases));
}

// The judges' scores sheets and the judges' evaluations, from their prepared
// tables. The table of 121 is emptied by its preparation.
TEST_F(Layouts, ResultsJudgesScoresAndEvaluations) {
  const std::vector<std::string> points = {"PRF_POINTS"};
  const std::vector<IndexCase> cases = {
      {120, 1, 2, {"Judges Details per Skater", "J09"}, {}, {2}, true, points, "JudgesScores_woSJD"},
      {120, 2, 5, {"Judges Details per Skater", "J09"}, {}, {5}, true, points, "JudgesScores"},
      {120, 1, 1, {"Qualifying Round - Judges Details", "No skater has been placed"}, {}, {}},
      {104, 1, 2, {"Judges Details per Skater"}, {}, {2}, true},
      {149, 1, 2, {"Grades of Execution per Judge and Grade", "+5"}, {}, {2}, true},
      {121, 1, 2, {"Judges Evaluation - Judges Scores", "No skater has been placed"}, {"GRUBER"}, {}},
      {116, 1, 2, {"Total Element Score and Differences per Judge", "difference"},
       {"Program Component Score and", "Grades of Execution and"}, {2}, false, {"PRF_M1RES"}, "JEVScoreAndDiffs"},
      {117, 1, 2, {"Program Component Score and Differences per Judge", "PCS"},
       {"Total Element Score and", "Total Segment Score and"}, {2}, false, {"PRF_M2RES"}, "JEVScoreAndDiffs"},
      {118, 1, 2, {"Total Segment Score and Differences per Judge", "TSS"},
       {"Total Element Score and"}, {2}, false, {"PRF_POINTS"}, "JEVScoreAndDiffs"},
      {122, 1, 2, {"Grades of Execution and Differences per Judge", "GOE"},
       {"Total Element Score and"}, {2}, false, {"PRF_M1RES"}, "JEVScoreAndDiffs"},
      {110, 1, 2, {"Scores and Places per Judge", "J09"}, {"MEIER"}, {2}, true},
      {108, 1, 2, {"Program Components - Panel and Referee", "MEIER"}, {}, {2}},
      // Each judge's grades and component marks, judges under their nations
      // (123, 124) or numbers (125, 126).
      {123, 1, 2, {"Grades of Execution per Judge", "3Lz", "CZE"}, {"No results.", "J09"}, {2}, false, {"PRF_M1RES"}, "JEVGOE"},
      {125, 1, 2, {"Grades of Execution per Judge", "3Lz", "J09"}, {"No results."}, {2}, false, {"PRF_M1RES"}, "JEVGOE"},
      {124, 1, 2, {"Program Components per Judge", "Skating Skills", "CZE"}, {"No results.", "J09"}, {2}, false, {"PRF_M2RES"}, "JEVGOEComponents"},
      {126, 1, 2, {"Program Components per Judge", "Skating Skills", "J09"}, {"No results."}, {2}, false, {"PRF_M2RES"}, "JEVGOEComponents"},
  };
  const ReportJobFolder& folder = Scenario("scored-singles");
  CheckRuns(folder, cases, RunCases(folder, cases));
}

TEST_F(Layouts, ResultsOfTheTeamEvent) {
  const std::vector<IndexCase> cases = {
      {133, 1, 2, {"Team Competition - Team Standing", "AFTER ", "Referee"}, {}, {}},
      {145, 1, 2, {"Team Standing"}, {"Referee"}, {}},
      {136, 1, 2, {"Team Competition - Team Standings", "Referee"}, {}, {}},
      {137, 1, 2, {"Team Standings"}, {}, {}},
      {134, 1, 2, {"Men Free Skating - Results", "Referee"}, {}, {2}, true},
      {135, 3, 5, {"Pairs Short Program - Results"}, {"Referee"}, {5}, true},
      {143, 1, 2, {"Judges Details per Skater", "Team JPN"}, {}, {2}, true},
  };
  // clang-format on
  const ReportJobFolder& folder = Scenario("scored-team");
  const auto runs = RunCases(folder, cases);
  CheckRuns(folder, cases, runs);
  // The standing in stored order with each team's total and segment points.
  const std::string& standing = runs[0].text;
  const size_t japan = standing.find("Team Japan"), canada = standing.find("Team Canada");
  ASSERT_LT(japan, canada) << standing;
  EXPECT_LT(canada, standing.find("Team Italy"));
  EXPECT_NE(BlockOf(standing, "Team Japan", {"Team Canada", "Team Italy"}).find(" 50 "),
            std::string::npos)
      << standing;
  EXPECT_NE(BlockOf(standing, "Team Italy", {"Team Canada", "Team Japan"}).find(" 8 (3)"),
            std::string::npos)
      << standing;
  EXPECT_NE(BlockOf(runs[4].text, "SATO", {"TREMBLAY"}).find(" 10"), std::string::npos)
      << runs[4].text;
}

// The grades the judges' sheets print for the winner's first element are,
// position by position, those of the judges' table their preparation wrote:
// the anonymous order of 104 and 120, the column order of 149. 121's
// preparation leaves the table empty, so it prints no entry.
TEST_F(Layouts, ResultsJudgesMarksAsThePreparedTableHoldsThem) {
  const auto folder = Scenario("scored-singles").Copy();
  std::vector<std::string> fields = {"JES_PLACE"};
  std::vector<std::string> seatFields = {"SCP_ID"};
  for (int p = 1; p <= 15; ++p) {
    const std::string number = (p < 10 ? "0" : "") + std::to_string(p);
    fields.push_back("JES_J" + number + "E01");
    seatFields.push_back("SCP_JID" + number);
  }
  // The seats of Junior Women's short program (segment 5) that hold a judge.
  std::vector<int> seats;
  for (const TableRow& segment : folder->Rows("SCP", seatFields))
    if (segment.at("SCP_ID") == "5")
      for (size_t f = 1; f < seatFields.size(); ++f)
        seats.push_back(std::atoi(segment.at(seatFields[f]).c_str()));
  ASSERT_EQ(seats.size(), 15u);
  for (const int index : {104, 120, 149, 121}) {
    SCOPED_TRACE("index " + std::to_string(index));
    const ReportJobFolder::Job run = folder->Run(index, 1, 2, 5, "sheet" + std::to_string(index));
    ASSERT_EQ(run.status, 0) << run.record;
    const std::vector<TableRow> rows = folder->Rows("JES", fields);
    if (index == 121) {
      EXPECT_TRUE(rows.empty());
      EXPECT_EQ(run.text.find("Rank 1"), std::string::npos) << run.text;
      continue;
    }
    // Positions without a seated judge are not printed.
    std::vector<std::string> expected;
    for (const TableRow& row : rows) {
      if (row.at("JES_PLACE") != "1") continue;
      for (size_t f = 1; f < fields.size(); ++f) {
        if (seats.at(f - 1) == 0) continue;
        const int grade = std::atoi(row.at(fields[f]).c_str());
        expected.push_back(grade >= 1 && grade <= 11 ? std::to_string(grade - 6) : "-");
      }
    }
    ASSERT_EQ(expected.size(), 9u);
    // The element line: number, code, base value, panel's grade, the judges.
    std::stringstream lines(run.text.substr(run.text.find("Rank 1")));
    std::string line;
    std::vector<std::string> printed;
    while (printed.empty() && std::getline(lines, line)) {
      std::stringstream words(line);
      std::vector<std::string> tokens;
      for (std::string word; words >> word;) tokens.push_back(word);
      if (tokens.size() < 4 + expected.size() || tokens[0] != "1") continue;
      printed.assign(tokens.begin() + 4, tokens.begin() + 4 + expected.size());
    }
    EXPECT_EQ(printed, expected) << run.text;
  }
}

// The category's number of details per page puts that many skaters on a
// page of the judges' scores; without it the blocks fill the pages.
TEST_F(Layouts, ResultsJudgesScoresWithTheCategorysDetailsPerPage) {
  const auto folder = Scenario("scored-singles").Copy();
  const ReportJobFolder::Job filled = folder->Run(104, 1, 1, 2, "filled");
  folder->Set("CAT", "CAT_ID", 1, {{"CAT_NDPP", "1"}});
  const ReportJobFolder::Job one = folder->Run(104, 1, 1, 2, "one");
  folder->Set("CAT", "CAT_ID", 1, {{"CAT_NDPP", "2"}});
  const ReportJobFolder::Job two = folder->Run(104, 1, 1, 2, "two");
  ASSERT_EQ(one.status, 0) << one.record;
  EXPECT_EQ(JobColumn(one.record, "F04"), "ReportFlag2='1'");
  const auto pages = [](const std::string& text) {
    std::vector<int> ranks(1, 0);
    for (size_t at = 0; at < text.size(); ++at) {
      if (text[at] == '\f') ranks.push_back(0);
      if (text.compare(at, 5, "Rank ") == 0) ++ranks.back();
    }
    if (ranks.back() == 0) ranks.pop_back();  // after the last page's form feed
    return ranks;
  };
  EXPECT_EQ(pages(one.text), (std::vector<int>{1, 1, 1})) << one.text;
  EXPECT_EQ(pages(two.text), (std::vector<int>{2, 1})) << two.text;
  EXPECT_EQ(pages(filled.text), (std::vector<int>{2, 1})) << filled.text;
}

// Every file of the family renders on its own too, as report-tool reads
// it, with no job behind it.
TEST_F(Layouts, ResultsEveryFileRendersWithReportTool) {
  const ReportJobFolder& folder = Scenario("scored-singles");
  // clang-format off
  const std::vector<std::string> names = {
      "Result", "ResultWithBirthday", "ResultWithClubNames", "Result_sign",
      "ResultForQualifyingRound", "OWG_Result", "OWG_ResultForSegment",
      "OWG_ResultForSegmentTeam", "ResultForSegmentDetails", "OWG_ResultForSegmentDetails",
      "OWG_ResultForSegmentDetailsTeam", "Details", "Classification", "ClassificationMark2",
      "DetailedClassification", "DetailedClassificationWithRA", "Marks", "ResultSystemMatrix",
      "ResultSystemMatrixJE", "OWG_JudgesScores", "JEVJudgesScores", "JudgesGOECounterForSegment",
      "JEVJudgesForSegment", "JEVOACScores", "JEVScoreAndDiffs", "JEVGOE", "JEVGOEComponents",
      "TeamStanding", "OWG_TeamStanding",
  };
  // clang-format on
  // Four at a time: each run starts a viewer of its own.
  for (size_t first = 0; first < names.size(); first += 4) {
    std::vector<std::future<std::string>> texts;
    for (size_t i = first; i < names.size() && i < first + 4; ++i)
      texts.push_back(std::async(std::launch::async, [&folder, name = names[i]] {
        const std::string pdf = folder.folder().File(name + ".pdf");
        const auto run = support::RunTool(
            "report-tool",
            support::ShellPath(folder.data()) + " " + support::ShellPath(ReportFile(name)) +
                " --formula \"MessageLine1=Men's Free\" --pdf " + support::ShellPath(pdf));
        return run.status == 0 ? PdfText(pdf) : std::string();
      }));
    for (size_t i = first; i < names.size() && i < first + 4; ++i)
      EXPECT_NE(texts[i - first].get().find("Men's Free"), std::string::npos) << names[i];
  }
}

// The event's entries under each category's heading, the versions of a new
// folder, and the bests after this event's short programs were taken over:
// every short program of this event is the skater's best, marked as set here,
// in the short program's column.
TEST_F(Layouts, ResultsEntriesVersionsAndBests) {
  const std::vector<IndexCase> cases = {
      {1, 1, 2, {"Small Trophy 2026", "Entries: 3", "Entries: 4"}, {" - Entries"}, {}},
      {65,
       1,
       2,
       {"Database version", "11149", "Calculation version", "1.0.0", "2021-2022",
        "Element list version", "not set"},
       {},
       {}},
      {87,
       1,
       2,
       {"Senior Men - Personal Bests", "Short Program", "Free Skating", "* 85.16", "158.20",
        "205.30"},
       {"QF", "* 205.30"},
       {2}},
  };
  const ReportJobFolder& folder = Scenario("scored-singles");
  const auto runs = RunCases(folder, cases);
  CheckRuns(folder, cases, runs);
  const std::string& entries = runs[0].text;
  std::vector<size_t> order;
  for (const char* text : {"Senior Men", "Lukas GRUBER", "Junior Women", "Elsa NILSSON"})
    order.push_back(entries.find(text));
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << entries;
  EXPECT_EQ(order.back() == std::string::npos, false) << entries;
}

// Nothing scored yet: the category's result lists its entries without
// places and says so; a team standing whose teams hold no points (they are
// entered or imported, never calculated) places no team, and the segment's
// result gives the teams no points.
TEST_F(Layouts, ResultsWithNothingScored) {
  const ReportJobFolder singles("scored-singles");
  const auto result = singles.Run(32, 1, 1, 2, "result");
  ASSERT_EQ(result.status, 0) << result.record;
  EXPECT_NE(result.text.find("No skater has been placed in this category yet."), std::string::npos)
      << result.text;
  EXPECT_NE(result.text.find("Lukas GRUBER"), std::string::npos) << result.text;
  EXPECT_EQ(result.text.find("0.00"), std::string::npos) << result.text;

  const ReportJobFolder team("scored-team");
  team.Calculate(1, 1, 2);
  for (const int index : {133, 136}) {
    const auto standing = team.Run(index, 1, 1, 2, "standing" + std::to_string(index));
    ASSERT_EQ(standing.status, 0) << standing.record;
    EXPECT_NE(standing.text.find("No team has points yet"), std::string::npos) << standing.text;
    for (const char* ranked : {"1 Team", "2 Team", "3 Team"})
      EXPECT_EQ(standing.text.find(ranked), std::string::npos) << index << "\n" << standing.text;
  }
  const auto segment = team.Run(134, 1, 1, 2, "segment");
  ASSERT_EQ(segment.status, 0) << segment.record;
  std::stringstream lines(segment.text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Haruto SATO") == std::string::npos) continue;
    EXPECT_NE(line.substr(line.find_last_not_of(' ') - 1), " 0") << line;
    EXPECT_NE(line.find("117.08"), std::string::npos) << line;
  }
}

// Synchronized skating and ice dance are scored element by element: every
// placed performance has a technical score, and the sheets print each
// element's base value and score.
TEST_F(Layouts, ResultsSynchroAndIceDanceElements) {
  struct Sheets {
    const char* scenario;
    std::vector<int> segments;
    std::vector<IndexCase> cases;
  };
  // clang-format off
  const Sheets scenarios[] = {
      {"scored-synchro", {1, 2}, {
          {34, 1, 1, {"Short Program - Result", "Team Maple"}, {}, {1}, true},
          {120, 1, 1, {"Judges Details per Skater", "B3", "4.00", "NHE4", "5.50"}, {}, {1}, true},
          {120, 1, 2, {"Judges Details per Skater", "PiB3", "4.50", "Cr1", "2.50"}, {}, {2}, true}}},
      {"scored-ice-dance", {1, 2, 3}, {
          {34, 1, 1, {"Pattern Dance Fourteenstep - Result"}, {}, {1}, true},
          {120, 1, 1, {"Judges Details per Skater", "FO1Sq", "3.00"}, {}, {1}, true},
          {120, 1, 2, {"Judges Details per Skater", "FT4Sq", "4.00"}, {}, {2}, true},
          {120, 1, 3, {"Judges Details per Skater", "SyTw4", "7.10"}, {}, {3}, true}}},
  };
  // clang-format on
  for (const Sheets& scenario : scenarios) {
    SCOPED_TRACE(scenario.scenario);
    const ReportJobFolder folder(scenario.scenario);
    for (const int segment : scenario.segments) folder.Calculate(1, 1, segment);
    for (const int segment : scenario.segments)
      for (const TableRow& prf : Placed(folder, segment))
        EXPECT_GT(std::atoi(prf.at("PRF_M1RES").c_str()), 0) << prf.at("NAME") << " " << segment;
    CheckRuns(folder, scenario.cases, RunCases(folder, scenario.cases));
  }
}

// Deductions entered by the panel stay: the calculation subtracts them and
// the sheets print them.
TEST_F(Layouts, ResultsKeepTheDeductions) {
  const ReportJobFolder& folder = Scenario("scored-singles");
  for (const TableRow& prf :
       folder.Rows("PRF", {"PRF_ID", "PRF_DED01", "PRF_POINTS", "PRF_M1RES", "PRF_M2RES"})) {
    if (prf.at("PRF_ID") != "2") continue;
    EXPECT_EQ(prf.at("PRF_DED01"), "100");
    EXPECT_EQ(
        std::atoi(prf.at("PRF_POINTS").c_str()),
        std::atoi(prf.at("PRF_M1RES").c_str()) + std::atoi(prf.at("PRF_M2RES").c_str()) - 100);
  }
  const std::vector<IndexCase> cases = {
      {34, 1, 2, {"Short Program - Result"}, {}, {2}, true},
      {120, 2, 6, {"Judges Details per Skater", "Falls", "-1.00"}, {}, {6}, true},
  };
  const auto runs = RunCases(folder, cases);
  CheckRuns(folder, cases, runs);
  EXPECT_NE(BlockOf(runs[0].text, "Lukas GRUBER", {"Mikko LAINE", "Jonas SCHMIDT"}).find("1.00"),
            std::string::npos)
      << runs[0].text;
}

// Entries that did not qualify stand in the category's result only once its
// last segment is done.
TEST_F(Layouts, ResultsListTheNotQualifiedOnTheLastSegmentOnly) {
  const auto folder = Scenario("scored-singles").Copy();
  folder->Set("PAR", "PAR_ID", 2, {{"PAR_STAT", "Q"}});
  const auto last = folder->Run(32, 1, 1, 3, "last");
  const auto earlier = folder->Run(32, 1, 1, 2, "earlier");
  ASSERT_EQ(last.status, 0);
  ASSERT_EQ(earlier.status, 0);
  EXPECT_NE(BlockOf(last.text, "LAINE", {"GRUBER", "SCHMIDT"}).find("199.58"), std::string::npos)
      << last.text;
  EXPECT_EQ(earlier.text.find("LAINE"), std::string::npos) << earlier.text;
  EXPECT_NE(earlier.text.find("GRUBER"), std::string::npos) << earlier.text;
}

// The value of a job's formula in the record output-tool prints
// ("ReportFlag='S'" gives S).
std::string FormulaOf(const std::string& record, const std::string& name) {
  for (int slot = 1; slot <= 19; ++slot) {
    const std::string pair = JobColumn(record, (slot < 10 ? "F0" : "F") + std::to_string(slot));
    if (pair.rfind(name + "='", 0) == 0 && pair.size() > name.size() + 2)
      return pair.substr(name.size() + 2, pair.size() - name.size() - 3);
  }
  return "";
}

// Every sheet of a scored competition as the Output menu prints it: no
// text is cut short, and every page ends with a footer that names the
// competition, says when the sheet was printed and which page it is, and
// shows none of the job's internal codes (its report flags, its file
// reference).
TEST_F(Layouts, EverySheetPrintsWholeTextsAndAReadableFooter) {
  // Rows of the report list without a report, and the assistant
  // specialist's sheet, which output-tool does not make.
  const std::set<int> without = {111, 147, 150, 152, 153, 154};
  std::vector<int> every;
  for (int index = 0; index <= 155; ++index)
    if (without.count(index) == 0) every.push_back(index);
  const struct {
    const char* scenario;
    int category;
    int segment;
    std::vector<int> indexes;
  } levels[] = {
      {"scored-ice-dance", 1, 3, every},  // couples' names, long category and dance names
      {"scored-synchro", 1, 2, every},    // long nation names
      // Judges' totals of 100 and more, the team's schedule and standings.
      {"scored-team", 1, 2, {22, 110, 133, 134, 141}},
  };
  const std::regex printed(R"(Printed \d\d\.\d\d\.\d{4} \d\d:\d\d)");
  const std::regex pageNumber(R"(Page \d+ of \d+)");
  for (const auto& level : levels) {
    SCOPED_TRACE(level.scenario);
    const ReportJobFolder& folder = Scenario(level.scenario);
    const std::string event = folder.Rows("EVT", {"EVT_NAME"}).at(0).at("EVT_NAME");
    std::vector<ReportJob> jobs;
    for (const int index : level.indexes) jobs.push_back({index, 1, level.category, level.segment});
    const auto runs = RunReportJobs(folder, jobs);
    for (size_t j = 0; j < jobs.size(); ++j) {
      SCOPED_TRACE("index " + std::to_string(jobs[j].index));
      const ReportJobFolder::Job& run = runs[j];
      ASSERT_EQ(run.status, 0) << run.record;
      std::vector<std::string> codes;  // the job's flags and file reference
      for (const char* name : {"ReportFlag", "ReportFlag2", "ExtRef"})
        if (const std::string value = FormulaOf(run.record, name); !value.empty())
          codes.push_back(value);
      if (codes.size() >= 2 && FormulaOf(run.record, "ReportFlag2") != "")
        codes.push_back(codes[0] + codes[1]);
      std::stringstream pages(run.text);
      std::string page;
      int number = 0;
      while (std::getline(pages, page, '\f')) {
        if (page.find_first_not_of(" \n") == std::string::npos) continue;
        SCOPED_TRACE("page " + std::to_string(++number));
        std::vector<std::string> lines;
        std::stringstream in(page);
        for (std::string line; std::getline(in, line);) {
          EXPECT_EQ(line.find("\xE2\x80\xA6"), std::string::npos) << "cut: " << line;
          lines.push_back(line);
        }
        size_t foot = lines.size();
        while (foot > 0 && !std::regex_search(lines[foot - 1], pageNumber)) --foot;
        ASSERT_GT(foot, 0u) << page;
        std::string footer;
        for (size_t l = foot - 1; l < lines.size(); ++l) footer += lines[l] + "\n";
        EXPECT_EQ(footer.substr(footer.find_first_not_of(' '), event.size()), event) << footer;
        EXPECT_TRUE(std::regex_search(footer, printed)) << footer;
        std::stringstream words(std::regex_replace(footer, pageNumber, ""));
        for (std::string word; words >> word;)
          for (const std::string& code : codes) EXPECT_NE(word, code) << footer;
        for (const std::string& code : codes)
          if (code.size() > 3) EXPECT_EQ(footer.find(code), std::string::npos) << footer;
      }
      EXPECT_GT(number, 0);
    }
  }
}

// The text from the line that holds `from` up to the next `to` after it.
std::string BlockBetween(const std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at == std::string::npos) return "";
  const size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at);
  return text.substr(begin, text.find(to, at) - begin);
}

// The judges' details per skater read as the published protocols: the
// information marks beside the elements, "x" beside the base value of an
// element with the second-half bonus, the total base value, each deduction
// by name and a legend of the marks the skater's elements carry.
TEST_F(Layouts, JudgesDetailsPerSkaterAsTheProtocolsShowThem) {
  const auto folder = Scenario("scored-singles").Copy();
  // Gruber's short program: an under-rotated Axel with a fall (the
  // scenario's fall deduction), a Lutz in the second half, a time violation
  // and a costume violation.
  folder->Set("PRF", "PRF_ID", 2,
              {{"PRF_E01INF", "<F"},
               {"PRF_E03WBP", "1"},
               {"PRF_DED02", "100"},
               {"PRF_DED04", "100"},
               {"PRF_POINTS", "8316"}});
  // The judges' scores sheets read the stored performance; the detailed
  // result reads the copy its preparation makes from the loaded segment,
  // whose base values and bonus flags are worked out anew.
  const std::vector<const char*> both = {
      R"(\n\s*1 3A\s+<F\s+8\.00 )",
      R"(Falls -1\.00\s+Time violation -1\.00\s+Costume/Prop violation -1\.00)",
      R"(Deductions.*-3\.00)", R"(< Under-rotated jump)", R"(F Fall)"};
  const std::vector<const char*> stored = {R"(\n\s*3 3Lz\s+5\.90\s+x\s)",
                                           R"(Total element score\s+38\.70\s+46\.61)",
                                           R"(x Second-half bonus)"};
  for (const int index : {120, 104, 105}) {
    SCOPED_TRACE("index " + std::to_string(index));
    const auto run = folder->Run(index, 1, 1, 2, "details" + std::to_string(index));
    ASSERT_EQ(run.status, 0) << run.record;
    const std::string block = BlockBetween(run.text, "Lukas GRUBER", "Rank ");
    std::vector<const char*> patterns = both;
    if (index != 105) patterns.insert(patterns.end(), stored.begin(), stored.end());
    for (const char* pattern : patterns)
      EXPECT_TRUE(std::regex_search(block, std::regex(pattern))) << pattern << "\n" << block;
    for (const char* absent : {"<< Downgraded", "e Wrong edge", "REP Jump", "q Jump"})
      EXPECT_EQ(block.find(absent), std::string::npos) << absent;
    // Schmidt's elements carry no mark: no legend.
    EXPECT_EQ(BlockBetween(run.text, "Jonas SCHMIDT", "Rank ").find("Under-rotated"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace skx::testing
