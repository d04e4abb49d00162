// The result reports from the scored scenarios, made as the Output menu
// makes them (output-tool job ... --pdf): every index renders, and the
// numbers it prints are the ones the calculation stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "viewer/app/report_jobs.h"

namespace skx::testing {
namespace {

// Points in hundredths as the reports print them.
std::string Points(const std::string& hundredths) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::atoi(hundredths.c_str()) / 100.0);
  return text;
}

// The line of the text that holds the name (empty when none does).
std::string LineWith(const std::string& text, const std::string& name) {
  const size_t at = text.find(name);
  if (at == std::string::npos) return "";
  const size_t begin = text.rfind('\n', at);
  const size_t end = text.find('\n', at);
  return text.substr(begin == std::string::npos ? 0 : begin + 1,
                     end == std::string::npos ? std::string::npos : end - begin - 1);
}

// The scored scenarios with their segments calculated as the program does,
// built once per test program:
// - scored-singles: Senior Men (category 1: qualifying round 1, short 2,
//   free 3; Meier withdrawn) and Junior Women (category 2: 4, 5, 6; Bianchi
//   retired before the free);
// - scored-team: four categories of two segments each (1-8) and three teams;
//   the team standing as the team calculation would store it.
// - scored-ice-dance: rhythm dance 1 and free dance 2.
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
  // Segments whose placed skaters each have a line with their points.
  std::vector<int> scored;
  // The line holds the place, TES and PCS of the job's segment too.
  bool segmentResult = false;
};

// Checks each run against its case: it succeeded, shows and leaves out the
// texts, and prints every placed skater of the scored segments with the
// numbers the calculation stored.
void CheckRuns(const ReportJobFolder& folder, const std::vector<IndexCase>& cases,
               const std::vector<ReportJobRun>& runs) {
  for (size_t i = 0; i < cases.size(); ++i) {
    const IndexCase& c = cases[i];
    const ReportJobRun& run = runs[i];
    SCOPED_TRACE("index " + std::to_string(c.index));
    ASSERT_EQ(run.status, 0) << run.record;
    for (const auto& text : c.expected) EXPECT_NE(run.text.find(text), std::string::npos) << text;
    for (const auto& text : c.absent) EXPECT_EQ(run.text.find(text), std::string::npos) << text;
    for (const int segment : c.scored) {
      for (const TableRow& prf : Placed(folder, segment)) {
        const std::string line = LineWith(run.text, prf.at("NAME"));
        ASSERT_FALSE(line.empty()) << prf.at("NAME") << "\n" << run.text;
        EXPECT_NE(line.find(Points(prf.at("PRF_POINTS"))), std::string::npos) << line;
        if (!c.segmentResult || segment != c.segment) continue;
        const size_t first = line.find_first_not_of(' ');
        EXPECT_EQ(line.compare(first, prf.at("PRF_PLACE").size() + 1, prf.at("PRF_PLACE") + " "), 0)
            << line;
        for (const char* field : {"PRF_M1RES", "PRF_M2RES"})
          EXPECT_NE(line.find(Points(prf.at(field))), std::string::npos) << field << ": " << line;
      }
    }
  }
}

std::vector<ReportJobRun> RunCases(const ReportJobFolder& folder,
                                   const std::vector<IndexCase>& cases) {
  std::vector<ReportJob> jobs;
  for (const auto& c : cases) jobs.push_back({c.index, 1, c.category, c.segment, ""});
  return RunReportJobs(folder, jobs);
}

TEST_F(Layouts, ResultsEveryIndexRendersTheStoredNumbers) {
  const std::vector<IndexCase> cases = {
      {32, 1, 3, {"Senior Men - Result", "233.55", "Page 1 of 1"}, {"MEIER"}, {2, 3}},
      {33, 1, 3, {"Date of Birth", "15.03.2001"}, {"MEIER"}, {2, 3}},
      {57, 1, 3, {"Club", "Austria Skating Club"}, {"MEIER"}, {2, 3}},
      {67, 1, 3, {"Referee", "Technical Controller"}, {"MEIER"}, {2, 3}},
      {78, 1, 3, {"Senior Men - Results", "Referee"}, {"MEIER"}, {2, 3}},
      {90, 1, 3, {"Senior Men - Results"}, {"MEIER", "Referee"}, {2, 3}},
      {34, 1, 2, {"Short Program - Result"}, {"MEIER"}, {2}, true},
      {72, 2, 6, {"Free Skating - Results", "WD"}, {"Referee"}, {6}, true},
      {79, 2, 6, {"Free Skating - Results", "Referee", "BIANCHI"}, {}, {6}, true},
      // The qualifying round was not skated: names, no scores.
      {35, 1, 1, {"Qualifying Round - Result", "GRUBER", "SCHMIDT"}, {"MEIER", "0.00"}, {}},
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
  };
  const ReportJobFolder& folder = Scenario("scored-team");
  const auto runs = RunCases(folder, cases);
  CheckRuns(folder, cases, runs);
  // The standing in stored order with each team's total and segment points.
  const std::string& standing = runs[0].text;
  const size_t japan = standing.find("Team Japan"), canada = standing.find("Team Canada");
  ASSERT_LT(japan, canada) << standing;
  EXPECT_LT(canada, standing.find("Team Italy"));
  EXPECT_NE(LineWith(standing, "Team Japan").find(" 50 "), std::string::npos) << standing;
  EXPECT_NE(LineWith(standing, "Team Italy").find(" 8 (3)"), std::string::npos) << standing;
  EXPECT_NE(LineWith(runs[4].text, "SATO").find(" 10"), std::string::npos) << runs[4].text;
}

// Entries that did not qualify stand in the category's result only once its
// last segment is done.
TEST_F(Layouts, ResultsListTheNotQualifiedOnTheLastSegmentOnly) {
  const auto folder = Scenario("scored-singles").Copy();
  folder->Set("PAR", "PAR_ID", 2, {{"PAR_STAT", "Q"}});
  const auto last = folder->Run({32, 1, 1, 3, ""});
  const auto earlier = folder->Run({32, 1, 1, 2, ""});
  ASSERT_EQ(last.status, 0);
  ASSERT_EQ(earlier.status, 0);
  EXPECT_NE(LineWith(last.text, "LAINE").find("199.58"), std::string::npos) << last.text;
  EXPECT_EQ(earlier.text.find("LAINE"), std::string::npos) << earlier.text;
  EXPECT_NE(earlier.text.find("GRUBER"), std::string::npos) << earlier.text;
}

}  // namespace
}  // namespace skx::testing
