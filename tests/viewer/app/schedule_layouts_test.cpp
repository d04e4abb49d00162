// The starting orders, time schedules, panel lists, protocol head pages,
// planned-content reports and officials' sheets of a segment, each made as
// the Output menu makes it: output-tool prepares the job on a scored
// scenario and the viewer exports it; the PDF's text is read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "report_fixture.h"

namespace skx::testing {
namespace {

struct JobCase {
  const char* folder;     // the scenario, "#n" for a copy of its own
  const char* arguments;  // INDEX EVT CAT SCP [--stnum N]
  std::vector<const char*> expected;
  std::vector<const char*> absent;
  int status = 0;  // of output-tool: 0 when the viewer made the PDF
};

// Writes the segment's panel table ("EVT CAT SCP") as the judges' panel
// dialog writes it.
void WritePanel(const ReportFolder& folder, const char* segment) {
  EXPECT_EQ(
      support::RunTool("segment-tool", "--workdir " + support::ShellPath(folder.folder().path()) +
                                           " data " + segment + " --panel")
          .status,
      0)
      << segment;
}

// Runs the cases, each folder's in order on a thread of its own; the
// folders are made by the callback before the threads start. Gives each
// case's run.
std::vector<support::CommandOutput> RunCases(
    const std::vector<JobCase>& cases,
    const std::function<void(const std::string&, const ReportJobFolder&)>& prepare = {}) {
  std::map<std::string, std::unique_ptr<ReportJobFolder>> folders;
  for (const JobCase& c : cases) {
    if (folders.count(c.folder) != 0) continue;
    const std::string scenario = std::string(c.folder).substr(0, std::string(c.folder).find('#'));
    folders[c.folder] = std::make_unique<ReportJobFolder>(scenario);
    if (prepare) prepare(c.folder, *folders[c.folder]);
  }
  std::vector<support::CommandOutput> runs(cases.size());
  std::vector<std::thread> threads;
  for (const auto& [name, folder] : folders) {
    threads.emplace_back([&, name = name, folder = folder.get()] {
      for (size_t i = 0; i < cases.size(); ++i) {
        if (name != cases[i].folder) continue;
        const ReportJobFolder::Job job = folder->Run(cases[i].arguments, "job" + std::to_string(i));
        runs[i].status = job.status;
        runs[i].out = job.text;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (size_t i = 0; i < cases.size(); ++i) {
    const JobCase& c = cases[i];
    const std::string what = std::string(c.folder) + ": job " + c.arguments;
    EXPECT_EQ(runs[i].status, c.status) << what;
    for (const char* want : c.expected)
      EXPECT_NE(runs[i].out.find(want), std::string::npos) << what << ": " << want << "\n"
                                                           << runs[i].out;
    for (const char* notWanted : c.absent)
      EXPECT_EQ(runs[i].out.find(notWanted), std::string::npos) << what << ": " << notWanted << "\n"
                                                                << runs[i].out;
  }
  return runs;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Starting orders and time schedules: the warm-up groups, resurfacings and
// skaters of the segment with the columns each file's name promises.
TEST(Layouts, SchedulesStartingOrdersAndTimeSchedules) {
  const char* men = "Senior Men - Short Program";
  const std::vector<JobCase> cases = {
      {"scored-singles",
       "13 1 1 2",
       {men, "Starting Order", "Lukas GRUBER", "Austria Skating Club"},
       {"Elsa NILSSON"}},
      {"scored-singles",
       "14 1 1 2",
       {men, "Starting Order", "Jonas SCHMIDT", "Germany Skating Club"},
       {"Elsa NILSSON"}},
      {"scored-singles",
       "15 1 1 2",
       {"Current Rank", "Lukas GRUBER", "1. 85.16", "3. 73.17"},
       {"Elsa NILSSON"}},
      {"scored-singles", "26 1 1 2", {"Starting Order (extended)", "Age", "Mikko LAINE"}, {}},
      {"scored-singles",
       "91 1 1 2",
       {"Start List", "NOC", "Start time 13.02.2026 11:00", "GRUBER"},
       {"Club", "Austria Skating Club"}},
      {"scored-singles", "81 1 1 2", {"Start List", "Current Rank", "2. 79.72"}, {"Club"}},
      {"scored-ice-dance",
       "16 1 1 1",
       {"Pattern Dance Fourteenstep", "Pattern Dances: Fourteenstep / Foxtrot", "Lena HUBER"},
       {}},
      {"scored-ice-dance", "17 1 1 3", {"Rhythms", "Tango", "Quickstep", "Adam SVOBODA"}, {}},
      {"scored-ice-dance", "93 1 1 3", {"Start List", "Rhythms", "Foxtrot"}, {"Club"}},
      {"scored-ice-dance", "94 1 1 3", {"Free Dance", "Carmen Suite", "Moonlight Serenade"}, {}},
      {"scored-ice-dance", "92 1 1 3", {"Start List", "NOC", "Free Dance", "Swing Time"}, {"Club"}},
      // Time schedules of the men's short program: Laine has not been
      // planned yet, Meier withdrew.
      {"scored-singles",
       "20 1 1 2",
       {men, "Time Schedule", "13.02.2026", "Warm-up Group 1", "Ice Resurfacing", "Warm-up Group 2",
        "11:06", "11:36", "Lukas GRUBER", "Austria Skating Club"},
       {"Noah MEIER", "Elsa NILSSON"}},
      {"scored-singles", "63 1 1 2", {"Current Rank", "1. 85.16", "Jonas SCHMIDT"}, {}},
      {"scored-singles", "74 1 1 2", {"NOC", "11:10", "Mikko LAINE"}, {"Club", "Nation"}},
      {"scored-singles", "75 1 1 2", {"NOC", "Current Rank", "2. 79.72"}, {"Club"}},
      {"scored-singles", "68 1 1 2", {"NOC", "Warm-up Group 2", "GER"}, {"GRUBER", "Name"}},
      // The event's schedules: every planned segment under its own heading.
      {"scored-singles",
       "19 1 1 2",
       {"Small Trophy 2026", "Senior Men - Short Program", "Junior Women - Short Program",
        "Lukas GRUBER", "Elsa NILSSON"},
       {"BIANCHI"}},
      {"scored-singles",
       "21 1 1 2",
       {"Time Schedule", "Senior Men - Short Program", "Junior Women - Short Program",
        "Emily JOHNSON"},
       {"BIANCHI"}},
      {"scored-singles",
       "22 1 1 2",
       {"Competition Time Overview", "Men Free Skating", "16:00"},
       {}},
      {"scored-singles", "77 1 1 2", {"Competition Schedule", "Status", "Scheduled", "12:30"}, {}},
      {"scored-ice-dance",
       "64 1 1 3",
       {"Time Schedule", "Rhythms", "Blues", "Ice Resurfacing"},
       {"KORHONEN / Eetu MAKINEN   GER"}},
      {"scored-ice-dance", "76 1 1 3", {"NOC", "Rhythms", "Tango"}, {"Club"}},
      {"scored-ice-dance", "95 1 1 3", {"Free Dance", "Carmen Suite", "10:41"}, {}},
      {"scored-ice-dance", "80 1 1 3", {"NOC", "Free Dance", "Singin in the Rain"}, {"Club"}},
      {"scored-team", "141 1 1 1", {"Men Short Program", "Team", "Team Italy", "Haruto SATO"}, {}},
      // The plan from numbers alone carries no names, and the print leaves
      // the segment's timetable as it was: the time schedule after it still
      // names the skaters at their times, with the resurfacing.
      {"scored-singles#plan",
       "18 1 1 2",
       {men, "Time Schedule", "Warm-up Group 1", "11:00", "11:07"},
       {"GRUBER", "LAINE", "SCHMIDT", "MEIER"}},
      {"scored-singles#plan",
       "20 1 1 2",
       {men, "Lukas GRUBER", "Ice Resurfacing", "11:06", "11:10"},
       {"11:07"}},
      // Nothing running: the warm-up printer says so.
      {"scored-singles",
       "66 1 1 2",
       {"Warm-up Groups", "No segment is getting ready or running."},
       {"GRUBER"}},
      // The men's short program running: its groups alone.
      {"scored-singles#running",
       "66 1 1 2",
       {"Warm-up Groups", men, "Warm-up Group 2", "11:30 - 11:36", "Jonas SCHMIDT"},
       {"Junior Women", "Elsa NILSSON", "No segment"}},
  };
  RunCases(cases, [](const std::string& name, const ReportJobFolder& folder) {
    if (name == "scored-singles#running") folder.Set("TIM", "TIM_ID", 3, {{"TIM_STATUS", "e"}});
  });
}

// Panel lists, protocol head pages and planned program content.
TEST(Layouts, SchedulesPanelsProtocolsAndPlannedContent) {
  const std::vector<JobCase> cases = {
      // The category's panel list and the segment's (report flag "S").
      {"scored-singles",
       "11 1 1 2",
       {"Senior Men - Panel of Judges", "Technical Controller", "Liisa VIRTANEN", "Referee",
        "Thomas WEBER", "Judge No.9", "Sarah BROWN", "Great Britain"},
       {"Short Program"}},
      {"scored-singles",
       "12 1 1 2",
       {"Senior Men - Short Program - Panel of Judges", "Anna BERGER"},
       {}},
      {"scored-singles",
       "73 1 1 2",
       {"Senior Men - Judges Panel", "NOC", "Keiko TANAKA"},
       {"Short Program", "Japan"}},
      {"scored-singles",
       "96 1 1 2",
       {"Senior Men - Short Program - Judges Panel", "Jan NOVAK"},
       {}},
      {"scored-singles", "39 1 1 2", {"Short Program", "Peter SMITH", "GBR"}, {}},
      // The judges for the protocol: judges' seats alone.
      {"scored-singles",
       "102 1 1 2",
       {"Senior Men - Judges", "Judge No.1", "Claude DUBOIS"},
       {"Short Program", "Referee", "WEBER", "VIRTANEN"}},
      {"scored-singles",
       "103 1 1 2",
       {"Senior Men - Short Program - Judges", "Judge No.9", "CAN"},
       {"Technical", "WEBER"}},
      // Head pages: the category's segments with their schedule rows and
      // panels, the technical delegate.
      {"scored-singles",
       "48 1 1 2",
       {"Protocol", "Senior Men", "Technical Delegate", "Ingrid HOLM", "Qualifying Round",
        "12.02.2026 10:00", "Free Skating", "14.02.2026 13:00", "Thomas WEBER", "Judge No.9",
        "Sarah BROWN"},
       {"Junior Women", "Judge No.10", "Assistant"}},
      {"scored-singles", "49 1 1 2", {"Championship Protocol", "Short Program", "Anna BERGER"}, {}},
      {"scored-singles",
       "69 1 2 5",
       {"and Schedule", "Junior Women", "13.02.2026 14:00", "Heidi KELLER"},
       {"Senior Men"}},
      {"scored-team",
       "142 1 1 1",
       {"Team Event Protocol", "Men Short Program", "05.03.2026"},
       {"Men Free Skating", "Women"}},
      // Planned elements of the men's short program, of every skater with
      // a start number.
      {"scored-singles",
       "97 1 1 2",
       {"Senior Men - Short Program - Planned Program Content", "Lukas GRUBER", "FCSp4", "StSq3"},
       {"Elsa NILSSON", "ChSq1"}},
      {"scored-singles",
       "106 1 1 3",
       {"Free Skating - Planned Program Content", "Planned Elements", "Mikko LAINE",
        "1) 4T 2) 3A 3) 3Lz", "12) LSp4"},
       {"StSq3"}},
      {"scored-singles", "109 1 1 2", {"NOC", "Jonas SCHMIDT", "7) 3F"}, {"Nation"}},
      // Nobody planned: the skaters are listed and say so.
      {"scored-singles",
       "97 1 2 6",
       {"Junior Women", "Elsa NILSSON", "Giulia BIANCHI", "No elements planned."},
       {}},
  };
  RunCases(cases,
           [](const std::string&, const ReportJobFolder& folder) { WritePanel(folder, "1 1 2"); });
}

// Officials' sheets: one per seat and skater, the technical panel's,
// the referee's, the deductions, the assessment and the times.
TEST(Layouts, SchedulesOfficialsSheets) {
  const char* sp = "Senior Men - Short Program (Singles)";
  const std::vector<JobCase> cases = {
      // 0: one blank sheet per skater with a start number, naming no judge.
      {"scored-singles",
       "27 1 1 2",
       {sp, "Judge's Sheet - Short Program", "Lukas GRUBER", "Noah MEIER", "StSq3", "CCoSp4", "+5",
        "Skating Skills", "Signature"},
       {"WEBER", "BERGER", "Judge No.", "ChSq1"}},
      // 1: the referee's and each judge's sheet for every skater.
      {"scored-singles",
       "28 1 1 2",
       {"Referee Thomas WEBER GER", "Judge No.1 Anna BERGER AUT", "Judge No.9 Sarah BROWN CAN"},
       {"VIRTANEN", "SMITH", "Judge No.10"}},
      // 2, 3: the sheets of one skater, or of all when none was chosen.
      {"scored-singles", "131 1 1 2 --stnum 2", {"Mikko LAINE"}, {"GRUBER", "BERGER"}},
      {"scored-singles",
       "132 1 1 2 --stnum 3",
       {"Jonas SCHMIDT", "Judge No.5 Keiko TANAKA"},
       {"GRUBER", "LAINE"}},
      {"scored-singles", "131 1 1 2", {"Lukas GRUBER", "Jonas SCHMIDT"}, {"BERGER"}},
      {"scored-singles", "132 1 1 2", {"Lukas GRUBER", "Noah MEIER", "Thomas WEBER"}, {}},
      // The free skating's sheets, then the short program's: the print copy
      // is the short program's again.
      {"scored-singles", "27 1 1 3", {"Free Program", "ChSq1", "LSp4"}, {"StSq3"}},
      {"scored-singles",
       "100 1 1 2",
       {"Short Program", "StSq3", "Jonas SCHMIDT"},
       {"ChSq1", "BERGER"}},
      {"scored-singles",
       "101 1 1 2",
       {"Short Program", "Judge No.3 Erik LIND SWE", "StSq3"},
       {"ChSq1"}},
      {"scored-singles",
       "30 1 1 2",
       {"Senior Men - Short Program - Judge's Personal Protocol", "Mikko LAINE", "E13", "SS"},
       {"BERGER"}},
      {"scored-singles",
       "31 1 1 2",
       {"Referee Thomas WEBER GER", "Judge No.7 Heidi KELLER"},
       {"VIRTANEN"}},
      {"scored-singles",
       "29 1 1 2",
       {"Marking Protocol", "Lukas GRUBER", "J9", "3A", "Skating Skills", "Presentation"},
       {"J10"}},
      // The technical panel: no assistant is seated, so report 111 queues
      // nothing; with one, it prints her sheets.
      {"scored-singles", "111 1 1 2", {}, {}, 2},
      {"scored-singles#assistant",
       "111 1 1 2",
       {"Assistant Technical Specialist - Short Program", "Ingrid HOLM SWE", "Jonas SCHMIDT",
        "Called Element", "Review"},
       {"Peter SMITH"}},
      {"scored-singles",
       "112 1 1 2",
       {"Technical Specialist - Short Program", "Peter SMITH GBR", "Lukas GRUBER", "StSq3"},
       {}},
      {"scored-singles",
       "128 1 1 2 --stnum 4",
       {"Noah MEIER", "Planned Element"},
       {"GRUBER", "LAINE"}},
      {"scored-singles", "129 1 1 2 --stnum 2", {"Peter SMITH", "Mikko LAINE"}, {"GRUBER"}},
      {"scored-singles", "129 1 1 2", {"Lukas GRUBER", "Noah MEIER"}, {}},
      {"scored-singles", "128 1 1 2", {"Mikko LAINE", "Jonas SCHMIDT"}, {}},
      {"scored-singles", "130 1 1 2", {"Liisa VIRTANEN", "Lukas GRUBER", "Noah MEIER"}, {}},
      {"scored-singles",
       "113 1 1 2",
       {"Technical Controller - Short Program", "Liisa VIRTANEN FIN", "Jonas SCHMIDT"},
       {"SMITH"}},
      {"scored-singles", "130 1 1 2 --stnum 3", {"Liisa VIRTANEN", "Jonas SCHMIDT"}, {"GRUBER"}},
      {"scored-singles",
       "114 1 1 2",
       {"Referee - Short Program", "Thomas WEBER GER", "Falls", "Late start", "Duration",
        "Lukas GRUBER", "CCoSp4"},
       {}},
      {"scored-singles",
       "115 1 1 2",
       {"Senior Men - Short Program - Deduction Protocol", "Falls", "Costume/Prop",
        "Jonas SCHMIDT"},
       {"Elsa NILSSON"}},
      {"scored-singles",
       "107 1 1 2",
       {"Assessment", "Lukas GRUBER", "Score 85.16", "3A", "8.00", "9.83", "OAC"},
       {}},
      {"scored-singles",
       "46 1 1 2",
       {"Senior Men - Short Program - Time Protocol", "11:06", "11:06:40", "00:02:48",
        "Mikko LAINE"},
       {"Elsa NILSSON"}},
      // A seat of the panel without official keeps its sheets.
      {"scored-singles#vacant", "28 1 1 2", {"Judge No.10", "Judge No.9 Sarah BROWN"}, {}},
      // A segment without start numbers prints its heading and says why.
      {"scored-singles#nostart",
       "27 1 1 1",
       {"Senior Men - Qualifying Round", "no skater has a start number"},
       {"GRUBER"}},
      // Ice dance: the pattern dance's sheets.
      {"scored-ice-dance",
       "28 1 1 1",
       {"Advanced Novice Ice Dance - Pattern Dance Fourteenstep (Ice Dance)", "Lena HUBER"},
       {}},
  };
  const auto runs = RunCases(cases, [](const std::string& name, const ReportJobFolder& folder) {
    if (name == "scored-ice-dance") {
      WritePanel(folder, "1 1 1");
      return;
    }
    WritePanel(folder, "1 1 2");
    WritePanel(folder, "1 1 3");
    folder.Set("PRF", "PRF_ID", 2, {{"PRF_STRTIM", "11:06:40"}, {"PRF_DURTIM", "00:02:48"}});
    if (name == "scored-singles#nostart") folder.Set("PRF", "SCP_ID", 1, {{"PRF_STNUM", "0"}});
    if (name == "scored-singles#assistant") {
      folder.Set("SCP", "SCP_ID", 2, {{"SCP_JID19", "29"}, {"SCP_JNAT19", "SWE"}});
    } else if (name == "scored-singles#vacant") {
      folder.Set("SCP", "SCP_ID", 2, {{"SCP_NJUDGP", "10"}});
      WritePanel(folder, "1 1 2");
    }
  });
  // One sheet a page: four skaters with a start number, ten officials
  // marking (the referee and nine judges, no assistant at ice level).
  EXPECT_EQ(Count(runs[0].out, "Start No."), 4u);
  EXPECT_EQ(Count(runs[0].out, "\f"), 4u);
  EXPECT_EQ(Count(runs[1].out, "Start No."), 40u);
  EXPECT_EQ(Count(runs[1].out, "Judge No.4 Maria ROSSI"), 4u);
  EXPECT_EQ(Count(runs[1].out, "Referee Thomas WEBER"), 4u);
  EXPECT_EQ(Count(runs[2].out, "Start No."), 1u);
  EXPECT_EQ(Count(runs[3].out, "Start No."), 10u);
  EXPECT_EQ(Count(runs[5].out, "Start No."), 40u);
  EXPECT_EQ(Count(runs[26].out, "Start No."), 44u);
}

// A panel seated without the panel dialog (loaded, synchronised, mirrored)
// has never been written to the panel table: every sheet and list of the
// panel in seat order still shows the segment's seats.
TEST(Layouts, SchedulesPanelSheetsOfAPanelSeatedWithoutTheDialog) {
  const std::vector<JobCase> cases = {
      {"scored-singles",
       "27 1 1 2",
       {"Judge's Sheet - Short Program", "Lukas GRUBER", "StSq3"},
       {"No sheet"}},
      {"scored-singles",
       "28 1 1 2",
       {"Referee Thomas WEBER GER", "Judge No.9 Sarah BROWN CAN"},
       {"No sheet"}},
      {"scored-singles", "131 1 1 2 --stnum 2", {"Mikko LAINE"}, {"GRUBER", "No sheet"}},
      {"scored-singles", "132 1 1 2 --stnum 3", {"Judge No.5 Keiko TANAKA"}, {"No sheet"}},
      {"scored-singles", "102 1 1 2", {"Judge No.1", "Claude DUBOIS"}, {"No judge"}},
      {"scored-singles", "103 1 1 2", {"Judge No.9", "CAN"}, {"No judge"}},
      {"scored-singles", "30 1 1 2", {"Judge's Personal Protocol", "Mikko LAINE"}, {"No skater"}},
      {"scored-singles", "31 1 1 2", {"Judge No.7 Heidi KELLER"}, {"No skater"}},
      // Without rows the protocols keep their headings and say why.
      {"scored-singles#nostart",
       "30 1 1 1",
       {"Small Trophy 2026", "Senior Men - Qualifying Round - Judge's Personal Protocol",
        "No skater has a start number in this segment yet."},
       {"GRUBER"}},
      {"scored-singles#nopanel",
       "31 1 1 2",
       {"Senior Men - Short Program - Judge's Personal Protocol",
        "No judge or referee is seated for this segment."},
       {"GRUBER", "No skater"}},
  };
  RunCases(cases, [](const std::string& name, const ReportJobFolder& folder) {
    if (name == "scored-singles#nostart") folder.Set("PRF", "SCP_ID", 1, {{"PRF_STNUM", "0"}});
    if (name != "scored-singles#nopanel") return;
    std::map<std::string, std::string> empty = {{"SCP_NJUDGP", "0"}};
    for (int seat = 1; seat <= 22; ++seat)
      empty[(seat < 10 ? "SCP_JID0" : "SCP_JID") + std::to_string(seat)] = "0";
    folder.Set("SCP", "SCP_ID", 2, empty);
  });
}

}  // namespace
}  // namespace skx::testing
