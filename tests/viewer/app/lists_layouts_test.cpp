// The entry lists, event reports, data checks, bests, medals, diplomas,
// element lists and set-up reports, each made as the Output menu makes it:
// output-tool prepares the job of the index for a level of a scored
// scenario and the report viewer writes its PDF, whose text is read back.
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "report_fixture.h"

namespace skx::testing {
namespace {

struct ListCase {
  int index;
  const char* scenario;
  int event, category, segment;
  std::vector<const char*> expected;
  std::vector<const char*> absent;
};

// What the scored scenarios lack for these reports and a test sets: the
// versions of the element lists, Senior Men's free skating saved (which
// makes the category's result final) and in Junior Women an entry placed
// fourth.
void Prepare(const std::string& scenario, const ReportFolder& folder) {
  if (scenario != "scored-singles") return;
  folder.Set("CFG", "CFG_ID", 0, {{"CFG_SELVER", "ISU 2026/27"}, {"CFG_ELVER", "Elements 7.3"}});
  ASSERT_EQ(
      support::RunTool("segment-tool",
                       "--workdir " + support::ShellQuoted(folder.folder().path()) + " data 1 1 3")
          .status,
      0);
  folder.Set("PAR", "PAR_ID", 8, {{"PAR_STAT", "A"}, {"PAR_TPLACE", "4"}});
}

// Runs the cases on a few workers; each worker has its own copy of each
// scenario, since a job's preparation rewrites report tables of its folder.
std::vector<ReportJobFolder::Job> RunCases(const std::vector<ListCase>& cases) {
  constexpr size_t kWorkers = 4;
  std::vector<ReportJobFolder::Job> jobs(cases.size());
  // The folders are made before the workers start (the scenarios are built
  // once per test program).
  std::vector<std::map<std::string, std::unique_ptr<ReportJobFolder>>> folders(kWorkers);
  for (size_t i = 0; i < cases.size(); ++i) {
    auto& folder = folders[i % kWorkers][cases[i].scenario];
    if (folder != nullptr) continue;
    folder = std::make_unique<ReportJobFolder>(cases[i].scenario);
    Prepare(cases[i].scenario, *folder);
  }
  std::vector<std::future<void>> workers;
  for (size_t w = 0; w < kWorkers; ++w) {
    workers.push_back(std::async(std::launch::async, [&, w] {
      for (size_t i = w; i < cases.size(); i += kWorkers) {
        const ListCase& c = cases[i];
        jobs[i] = folders[w][c.scenario]->Run(c.index, c.event, c.category, c.segment,
                                              "job" + std::to_string(i));
      }
    }));
  }
  for (auto& worker : workers) worker.get();
  return jobs;
}

void Check(const std::vector<ListCase>& cases) {
  const std::vector<ReportJobFolder::Job> jobs = RunCases(cases);
  for (size_t i = 0; i < cases.size(); ++i) {
    const ListCase& c = cases[i];
    const ReportJobFolder::Job& job = jobs[i];
    EXPECT_EQ(job.status, 0) << "index " << c.index << "\n" << job.record;
    for (const char* want : c.expected)
      EXPECT_NE(job.text.find(want), std::string::npos)
          << "index " << c.index << ": " << want << "\n"
          << job.text;
    for (const char* notWanted : c.absent)
      EXPECT_EQ(job.text.find(notWanted), std::string::npos)
          << "index " << c.index << ": " << notWanted << "\n"
          << job.text;
  }
}

// Lists of entries, of a category, a segment or the whole event; Noah MEIER
// has withdrawn from Senior Men.
std::vector<ListCase> ListsOfEntries() {
  return {
      {0,
       "scored-singles",
       1,
       1,
       1,
       {"Senior Men - Entries", "Lukas GRUBER", "Page 1 of 1"},
       {"Noah MEIER", "Elsa NILSSON"}},
      {1, "scored-singles", 1, 1, 1, {"Lukas GRUBER", "Elsa NILSSON"}, {"Noah MEIER"}},
      {2,
       "scored-singles",
       1,
       1,
       2,
       {"Senior Men - Short Program - Entries of the Group", "Mikko LAINE"},
       {"Noah MEIER", "NILSSON"}},
      {3,
       "scored-singles",
       1,
       2,
       4,
       {"Junior Women - Entries with Date of Birth", "20.02.2008", "Elsa NILSSON",
        "Sweden Skating Club"},
       {"GRUBER"}},
      {4,
       "scored-singles",
       1,
       1,
       1,
       {"Senior Men", "Junior Women", "15.03.2001", "Number of entries: 7"},
       {"Noah MEIER"}},
      {5,
       "scored-ice-dance",
       1,
       1,
       1,
       {"Advanced Novice Ice Dance - Entries with Rhythm", "Lena HUBER / Felix WAGNER"},
       {"Zofia NOWAK"}},
      {24, "scored-singles", 1, 1, 1, {"Entries with World Rank", "Jonas SCHMIDT"}, {"Noah MEIER"}},
      {25, "scored-singles", 1, 1, 1, {"Entries in Draw Order", "Jonas SCHMIDT"}, {"Noah MEIER"}},
      {71,
       "scored-singles",
       1,
       2,
       5,
       {"Junior Women - Short Program - Entry List by Event", "Emily JOHNSON"},
       {"GRUBER"}},
      {144,
       "scored-singles",
       1,
       1,
       2,
       {"Senior Men - Short Program - Draw Order", "StN.", "Mikko LAINE"},
       {"Noah MEIER"}},
  };
}

// Event reports: the event's entries by category, club or nation.
std::vector<ListCase> ListsOfTheEvent() {
  return {
      {7,
       "scored-singles",
       1,
       1,
       1,
       {"Event Report - Competitors", "Senior Men", "Junior Women", "Chloe MARTIN"},
       {"Noah MEIER"}},
      {9,
       "scored-singles",
       1,
       1,
       1,
       {"Event Report - Clubs", "Canada Skating Club", "Junior Women"},
       {"Noah MEIER"}},
      {10,
       "scored-singles",
       1,
       1,
       1,
       {"Event Report - Nations", "SUI Switzerland", "Noah MEIER"},
       {}},
      {58, "scored-singles", 1, 1, 1, {"Event Report - Athletes", "CAN Canada", "20.04.2008"}, {}},
      {59,
       "scored-ice-dance",
       1,
       1,
       1,
       {"Event Report - Couples", "Mia FISCHER / Paul BECKER", "GER Germany"},
       {"Mia Fischer "}},
      {70,
       "scored-singles",
       1,
       1,
       1,
       {"Entry List by NOC", "FIN Finland", "Mikko LAINE"},
       {"Noah MEIER"}},
  };
}

// Medallists: places 1-3 of the category, of the segment's category and of
// every category of the event.
std::vector<ListCase> ListsOfMedallists() {
  return {
      {60,
       "scored-singles",
       1,
       1,
       1,
       {"Medallists by Event", "Senior Men", "Lukas GRUBER", "Junior Women", "Elsa NILSSON"},
       {"Noah MEIER", "Giulia BIANCHI"}},
      {61,
       "scored-singles",
       1,
       1,
       1,
       {"Senior Men - Medallists", "Jonas SCHMIDT"},
       {"Noah MEIER", "NILSSON"}},
      {148,
       "scored-singles",
       1,
       2,
       6,
       {"Junior Women - Free Skating - Medallists", "Chloe MARTIN"},
       {"Giulia BIANCHI"}},
  };
}

// Diplomas: a page per entry, places 1-3 and 4 and below by the job's
// selection, the members of a team under its name.
std::vector<ListCase> ListsOfDiplomas() {
  return {
      {51,
       "scored-singles",
       1,
       2,
       4,
       {"Diploma", "Elsa NILSSON", "1. Place", "Emily JOHNSON", "Chloe MARTIN", "Junior Women",
        "Page 3 of 3"},
       {"Giulia BIANCHI", "4. Place"}},
      {52,
       "scored-singles",
       1,
       2,
       4,
       {"Giulia BIANCHI", "4. Place", "Page 1 of 1"},
       {"NILSSON", "JOHNSON", "MARTIN"}},
      {53,
       "scored-ice-dance",
       1,
       1,
       1,
       {"Lena HUBER / Felix WAGNER", "3. Place"},
       {"Aino KORHONEN", "Grace TAYLOR"}},
      {54,
       "scored-ice-dance",
       1,
       1,
       1,
       {"Aino KORHONEN / Eetu MAKINEN", "4. Place"},
       {"Lena HUBER"}},
      {55,
       "scored-synchro",
       1,
       1,
       1,
       {"Team Aurora", "Team Members", "Skater3 AURORA", "Team Maple", "Skater1 MAPLE"},
       {"Team Liberty", "Team Thames"}},
      {56,
       "scored-synchro",
       1,
       1,
       1,
       {"Senior Synchronized - Diploma", "No entries."},
       {"Team Aurora"}},
  };
}

// Bests in the order the preparation ranked them, those set at this event
// marked, and the world standing of the category's discipline.
std::vector<ListCase> ListsOfBests() {
  return {
      {87,
       "scored-singles",
       1,
       1,
       1,
       {"Senior Men - Personal Bests", "Lukas GRUBER", "239.70", "Autumn Classic 2025", "* 205.30"},
       {"Noah MEIER", "NILSSON"}},
      {88,
       "scored-singles",
       1,
       1,
       1,
       {"Senior Men - Season Bests", "* 239.70", "209.00"},
       {"Noah MEIER"}},
      {86,
       "scored-singles",
       1,
       1,
       1,
       {"New Personal Bests", "Jonas SCHMIDT", "* 135.50"},
       {"Lukas GRUBER", "Mikko LAINE"}},
      {37,
       "scored-singles",
       1,
       2,
       4,
       {"Junior Women - New Season Bests", "Emily JOHNSON"},
       {"Elsa NILSSON", "Chloe MARTIN"}},
      {89,
       "scored-singles",
       1,
       2,
       5,
       {"Junior Women - Short Program - Personal Bests", "Chloe MARTIN", "155.30"},
       {"GRUBER"}},
      {38,
       "scored-singles",
       1,
       1,
       1,
       {"Senior Men - World Standing", "Noah MEIER", "2400", "Mikko LAINE"},
       {"Jonas SCHMIDT", "NILSSON"}},
  };
}

// The tables the job's preparation writes: medals and entries per nation.
std::vector<ListCase> ListsOfNations() {
  return {
      {62,
       "scored-singles",
       1,
       1,
       1,
       {"Medal Standing", "AUT Austria", "1-0-0", "GER Germany", "0-1-0", "FIN Finland"},
       {"SWE Sweden"}},
      {23,
       "scored-singles",
       1,
       1,
       1,
       {"Number of Entries per Nation", "USA United States of America", "Total (7 nations)"},
       {"SUI Switzerland"}},
  };
}

// One test program, so that each scenario is built once and the jobs of all
// the lists share the workers.
TEST(Layouts, Lists) {
  std::vector<ListCase> cases;
  for (auto family : {ListsOfEntries, ListsOfTheEvent, ListsOfMedallists, ListsOfDiplomas,
                      ListsOfBests, ListsOfNations})
    for (const ListCase& c : family()) cases.push_back(c);
  Check(cases);
}

}  // namespace
}  // namespace skx::testing
