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

#include "platform/os/cp1252.h"
#include "report_fixture.h"

namespace skx::testing {
namespace {

// Chloe Martin of Junior Women, under a name of the tables' code page.
constexpr const char* kChloe = "Chloé D'ARCY-MÜLLER";

using ListJobFolder = ReportJobFolder;

struct ListCase {
  int index;
  const char* scenario;
  int event, category, segment;
  std::vector<const char*> expected;
  std::vector<const char*> absent;
};

// What the scored scenarios lack for these reports and a test sets: the
// versions of the element lists, Senior Men's free skating saved (which
// makes the category's result final), in Junior Women an entry placed
// fourth, and a name with an accent, an umlaut and an apostrophe.
void Prepare(const std::string& scenario, const ReportFolder& folder) {
  if (scenario != "scored-singles") return;
  ASSERT_EQ(
      support::RunTool("segment-tool",
                       "--workdir " + support::ShellPath(folder.folder().path()) + " data 1 1 3")
          .status,
      0);
  folder.Set("CFG", "CFG_ID", 0, {{"CFG_SELVER", "ISU 2026/27"}, {"CFG_ELVER", "Elements 7.3"}});
  folder.Set("PAR", "PAR_ID", 8, {{"PAR_STAT", "A"}, {"PAR_TPLACE", "4"}});
  folder.Set("PCT", "PCT_ID", 15, {{"PCT_PLNAME", os::Utf8ToCp1252(kChloe)}});
}

// Runs the cases on a few workers; each worker has its own copy of each
// scenario, since a job's preparation rewrites report tables of its folder.
std::vector<ListJobFolder::Job> RunCases(const std::vector<ListCase>& cases) {
  constexpr size_t kWorkers = 4;
  std::vector<ListJobFolder::Job> jobs(cases.size());
  // The folders are made before the workers start (the scenarios are built
  // once per test program).
  std::vector<std::map<std::string, std::unique_ptr<ListJobFolder>>> folders(kWorkers);
  for (size_t i = 0; i < cases.size(); ++i) {
    auto& folder = folders[i % kWorkers][cases[i].scenario];
    if (folder != nullptr) continue;
    folder = std::make_unique<ListJobFolder>(cases[i].scenario);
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
  const std::vector<ListJobFolder::Job> jobs = RunCases(cases);
  for (size_t i = 0; i < cases.size(); ++i) {
    const ListCase& c = cases[i];
    const ListJobFolder::Job& job = jobs[i];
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
       {"Event Report - Competitors", "Senior Men", "Junior Women", kChloe},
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
       {"Junior Women - Free Skating - Medallists", kChloe},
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
       {"Diploma", "Elsa NILSSON", "1. Place", "Emily JOHNSON", kChloe, "Junior Women",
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
       {"Senior Men - Personal Bests", "Lukas GRUBER", "239.70", "Autumn Classic 2025", "* 79.72"},
       {"Noah MEIER", "NILSSON"}},
      {88,
       "scored-singles",
       1,
       1,
       1,
       {"Senior Men - Season Bests", "* 85.16", "209.00"},
       {"Noah MEIER"}},
      {86,
       "scored-singles",
       1,
       1,
       1,
       {"New Personal Bests", "Jonas SCHMIDT", "* 79.72", "Lukas GRUBER"},
       {"Noah MEIER"}},
      {37,
       "scored-singles",
       1,
       2,
       4,
       {"Junior Women - New Season Bests", "Emily JOHNSON", "* 78.35", "Elsa NILSSON"},
       {"GRUBER"}},
      {89,
       "scored-singles",
       1,
       2,
       5,
       {"Junior Women - Short Program - Personal Bests", kChloe, "155.30"},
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

// Team reports of the team event and its segments.
std::vector<ListCase> ListsOfTeams() {
  return {
      {6,
       "scored-synchro",
       1,
       1,
       1,
       {"Senior Synchronized - Members of Teams", "Team Aurora", "Skater2 AURORA", "Team Liberty",
        "Members: 4"},
       {"Team Thames", "Skater1 THAMES"}},
      {138,
       "scored-team",
       1,
       1,
       1,
       {"Team Competition - Entries of Teams", "Team Canada", "Liam TREMBLAY",
        "Emma GAGNON / Noah COTE", "Ice Dance", "withdrawn"},
       {}},
      {139, "scored-team", 1, 2, 3, {"Entry List - Teams", "Team Japan", "Yui SUZUKI"}, {}},
      {140,
       "scored-team",
       1,
       1,
       2,
       {"Men Free Skating - Medallists", "1.", "Team Italy", "Matteo RICCI", "3.", "Team Japan"},
       {}},
  };
}

// Data checks: registration data and what is missing of it.
std::vector<ListCase> ListsOfDataChecks() {
  return {
      {82,
       "scored-singles",
       1,
       1,
       1,
       {"Entry Data Check List - Competitors", "Giulia BIANCHI", "registration number", "26009",
        "Persons: 8, of them with missing data: 1"},
       {"Anna BERGER"}},
      {83,
       "scored-singles",
       1,
       1,
       1,
       {"Entry Data Check List - O", "Anna BERGER", "Judge", "date of birth"},
       {"Lukas GRUBER"}},
      {85, "scored-singles", 1, 1, 1, {"Paul MILLER", "Judge"}, {"Thomas WEBER", "Referee"}},
      {84,
       "scored-ice-dance",
       1,
       1,
       1,
       {"Entry Data Check List - Couples", "Mia FISCHER / Paul BECKER", "27018", "Paul BECKER"},
       {"Anna BERGER"}},
      {151,
       "scored-team",
       1,
       1,
       1,
       {"Entry Data Check List - Teams", "Team Canada", "28001"},
       {"Liam TREMBLAY"}},
      {8,
       "scored-singles",
       1,
       1,
       1,
       {"Event Report - O", "Referee", "Thomas WEBER", "Judge", "Keiko TANAKA", "Number of o"},
       {}},
  };
}

// Element lists with their scale of values, the scoring set-up and the
// configuration's versions.
std::vector<ListCase> ListsOfTheSetUp() {
  return {
      {99,
       "scored-singles",
       1,
       1,
       1,
       {"Elements", "System element list ISU 2026/27", "Element list Elements 7.3", "Singles",
        "Triple Axel", "8.00", "-4.00", "4.00"},
       {}},
      {155,
       "scored-team",
       1,
       3,
       5,
       {"Elements of the Category", "Pairs", "Throw Triple Lutz"},
       {"Triple Axel", "Singles"}},
      {47,
       "scored-singles",
       1,
       1,
       1,
       {"Senior Men - Competition Setup", "Short Program (SP)", "Skating Skills", "1.67", "Falls",
        "Automatic"},
       {"Referee        Signature"}},
      {146,
       "scored-singles",
       1,
       2,
       4,
       {"Junior Women - Calculation Setup Veri", "2.67", "The calculation set-up above has been",
        "Signature"},
       {"3.33"}},
      {65,
       "scored-singles",
       1,
       1,
       1,
       {"Version", "System element list version", "ISU 2026/27", "Elements 7.3"},
       {}},
      {98,
       "scored-singles",
       1,
       1,
       2,
       {"Senior Men - Planned Program Content", "Lukas GRUBER", "Free program", "4T 3A 3Lz 3F 3Lo"},
       {"Noah MEIER"}},
  };
}

// Every file of the family through report-tool, reading all the rows of its
// tables: the message line, the marks of a revised test job and the page
// count on its pages.
void CheckEveryFileWithMessageAndMarks() {
  const char* const files[] = {"EntriesOfGroups",
                               "EntriesWithBirthdate",
                               "EntriesWithODRhythm",
                               "MembersOfTeam",
                               "EntriesWRank",
                               "EntriesDrawOrder",
                               "EntriesTeam",
                               "OWG_EntriesTeam",
                               "OWG_EntryListByNOC",
                               "OWG_EntryListByEvent",
                               "OWG_EntriesDrawOrder",
                               "PlannedProgramEntries",
                               "EventReportCompetitors",
                               "EventReportOfficials",
                               "EventReportClubs",
                               "EventReportNations",
                               "EventReportAthletes",
                               "EventReportCouples",
                               "EntryDataCheckList",
                               "EntryDataCheckListOfficials",
                               "EntryDataCheckListCouples",
                               "EntryDataCheckListTeam",
                               "NumberOfEntries",
                               "PersonalBest",
                               "SeasonBest",
                               "NewPersonalBest",
                               "NewSeasonBest",
                               "OWG_PersonalBest",
                               "WorldStanding",
                               "MedalStanding",
                               "MedalistByEvent",
                               "MedalistOfEvent",
                               "OWG_MedalistOfEventTeam",
                               "OWG_MedallistOfEvent",
                               "DiplomaSingles",
                               "DiplomaCouples",
                               "DiplomaTeamMembers",
                               "Elements",
                               "ElementsByCategory",
                               "CompetitionSetup",
                               "CalculationSetupVerificationforReferee",
                               "Version"};
  ReportFolder folder("scored-singles");
  std::vector<std::future<std::string>> texts;
  for (const char* name : files) {
    texts.push_back(std::async(std::launch::async, [&folder, name] {
      const std::string pdf = folder.folder().File(std::string(name) + ".pdf");
      const support::CommandOutput run = support::RunTool(
          "report-tool", support::ShellPath(folder.data()) + " " +
                             support::ShellPath(ReportFile(name)) +
                             " --formula \"MessageLine1='Men's Free'\" --formula TestFlag=1"
                             " --formula RevisedFlag=1 --formula Version=2 --pdf " +
                             support::ShellPath(pdf));
      if (run.status != 0) return "exit " + std::to_string(run.status);
      // In reading order, so that the turned mark reads as one word.
      return support::RunCommand("pdftotext -raw " + support::ShellPath(pdf) + " -").out;
    }));
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string text = texts[i].get();
    for (const char* want : {"Men's Free", "TEST", "REVISED", "Version 2", "Page 1 of "})
      EXPECT_NE(text.find(want), std::string::npos) << files[i] << ": " << want << "\n" << text;
  }
}

// A definition that cannot be read stops the job of every list that shares
// it, with a message naming the file; no PDF is written.
void CheckADamagedLayoutStopsTheJob() {
  ListJobFolder folder("scored-singles");
  folder.folder().Write("reports/RpXiEn/EntriesWithBirthdate.RPT", "<report><data>");
  const ListJobFolder::Job job = folder.Run(24, 1, 1, 1, "damaged");
  EXPECT_NE(job.status, 0);
  EXPECT_NE(job.record.find("EntriesWithBirthdate.RPT"), std::string::npos) << job.record;
  EXPECT_TRUE(job.text.empty());
}

// One test program, so that each scenario is built once and the jobs of all
// the lists share the workers.
TEST(Layouts, Lists) {
  std::vector<ListCase> cases;
  for (auto family :
       {ListsOfEntries, ListsOfTheEvent, ListsOfMedallists, ListsOfDiplomas, ListsOfBests,
        ListsOfNations, ListsOfTeams, ListsOfDataChecks, ListsOfTheSetUp})
    for (const ListCase& c : family()) cases.push_back(c);
  Check(cases);
  CheckEveryFileWithMessageAndMarks();
  CheckADamagedLayoutStopsTheJob();
}

}  // namespace
}  // namespace skx::testing
