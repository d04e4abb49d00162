// The result reports from the scored scenarios, made as the Output menu
// makes them (output-tool job ... --pdf): every index renders, and the
// numbers it prints are the ones the calculation stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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

// The singles scenario with all its scored segments calculated: Senior Men
// (category 1: qualifying round 1, short 2, free 3; Meier withdrawn) and
// Junior Women (category 2: 4, 5, 6; Bianchi retired before the free).
class Layouts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new ReportJobFolder("scored-singles");
    for (int segment : {2, 3}) folder_->Calculate(1, 1, segment);
    for (int segment : {5, 6}) folder_->Calculate(1, 2, segment);
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  // The placed performances of a segment with their names.
  static std::vector<TableRow> Placed(int segment) {
    std::vector<TableRow> placed;
    const auto names = folder_->Rows("PCT", {"PCT_ID", "PCT_PLNAME"});
    const auto entries = folder_->Rows("PAR", {"PAR_ID", "PCT_ID"});
    for (TableRow prf : folder_->Rows(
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

  static ReportJobFolder* folder_;
};

ReportJobFolder* Layouts::folder_ = nullptr;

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
  };
  std::vector<ReportJob> jobs;
  for (const auto& c : cases) jobs.push_back({c.index, 1, c.category, c.segment, ""});
  const auto runs = RunReportJobs(*folder_, jobs);
  for (size_t i = 0; i < cases.size(); ++i) {
    const IndexCase& c = cases[i];
    const ReportJobRun& run = runs[i];
    SCOPED_TRACE("index " + std::to_string(c.index));
    ASSERT_EQ(run.status, 0) << run.record;
    for (const auto& text : c.expected) EXPECT_NE(run.text.find(text), std::string::npos) << text;
    for (const auto& text : c.absent) EXPECT_EQ(run.text.find(text), std::string::npos) << text;
    for (const int segment : c.scored) {
      for (const TableRow& prf : Placed(segment)) {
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

// Entries that did not qualify stand in the category's result only once its
// last segment is done.
TEST_F(Layouts, ResultsListTheNotQualifiedOnTheLastSegmentOnly) {
  const auto folder = folder_->Copy();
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
