// Cost of a segment's reports as PDFs on a championship-sized data folder:
// 5,000 persons, a segment of 100 placed entries, a panel of nine judges
// who marked the first 96 of them (12 elements, 5 components each). Each
// round does what the viewer does for a PDF job, for the result list and for
// the judges' scores sheet: reads the definition, sets the job's selection
// and formula values, reads and joins the tables, lays out the pages and
// writes the PDF. The median of each step and of the whole is printed in
// milliseconds per report, and the whole of the first round.
//
//   report_bench [--entries N] [--persons N] [--rounds R] [--report PATH] [--keep DIR]
//
// --report replaces the result list's definition; --keep leaves the folder
// (its tables in DIR/data) for report-tool.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bench_folder.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/judges_report_rows.h"
#include "core/store/records.h"
#include "core/store/sync_link.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/report/report.h"
#include "platform/report/report_pdf.h"
#include "platform/ui/app.h"
#include "support/build_folders.h"

namespace {

using namespace skx;
using bench::Clock;
using bench::Median;
using bench::Ms;
using bench::Put;

constexpr int32_t kEvent = 1, kCategory = 1, kSegment = 1;
constexpr int32_t kClubs = 40;  // the first persons are clubs
constexpr int kMaxTwoDigits = 99;
// Entries past this count get a placed performance but no judges' marks, so they can appear in the
// result list and not in the judges' scores sheet.
constexpr int kMarkedEntries = 96;
constexpr int kJudges = 9;
constexpr int kElements = 12;
constexpr int kComponents = 5;
constexpr int kWarmUpGroup = 6;

struct Options {
  int entries = 100;
  int persons = 5000;
  int rounds = 11;
  std::string report = support::SourcePath("reports/RpXiEn/ResultForSegment.RPT");
  std::string judges = support::SourcePath("reports/RpXiEn/JudgesScores.RPT");
  std::string keep;
};

// Fixes the fourth argument of PrfAccess at 0, which leaves the three-argument form that Put takes
// for the other tables.
int32_t WritePerformance(int32_t id, char mode, store::PrfRecord* record) {
  return store::PrfAccess(id, mode, record, 0);
}

// Needs the tables open. The ids are fixed here and not handed out by the store, so a record can
// name another that is written later, as the category does with its segment.
void BuildFolder(const Options& o) {
  store::EvtRecord event{};
  CopyText(event.EVT_SNAME, "Bench");
  CopyText(event.EVT_NAME, "Bench Championships");
  CopyText(event.EVT_PLACE, "Graz");
  CopyText(event.EVT_BEGDAT, "20270120");
  CopyText(event.EVT_ENDDAT, "20270124");
  event.EVT_TYPE = 'T';
  Put(store::EvtTable, kEvent, store::EvtAccess, event);

  store::CatRecord category{};
  category.EVT_ID = kEvent;
  CopyText(category.CAT_NAME, "Senior Men");
  category.CAT_TYPE = 'S';
  category.CAT_SCPIDn[1] = kSegment;
  Put(store::CatTable, kCategory, store::CatAccess, category);

  store::ScpRecord segment{};
  CopyText(segment.SCP_NAME, "Free Skating");
  segment.CAT_ID = kCategory;
  segment.SCP_TYPE = 'F';
  segment.SCP_FACTOR = 100;
  segment.SCP_NJUDGP = kJudges;
  for (int j = 0; j < kJudges; ++j) segment.SCP_JIDnn[j] = j + 1;
  const char* components[kComponents] = {"Skating Skills", "Transitions", "Performance",
                                         "Composition", "Interpretation of the Music"};
  for (int c = 0; c < kComponents; ++c) {
    CopyText(segment.SCP_CRITnn[c], components[c]);
    segment.SCP_CRFRnn[c] = 200;
  }
  CopyText(segment.SCP_DEDUnn[0], "Falls");
  CopyText(segment.SCP_DEDUnn[1], "Time violation");
  Put(store::ScpTable, kSegment, store::ScpAccess, segment);

  // One record serves the whole loop and is cleared on each pass; otherwise the last club's name
  // would stay in the skaters that follow.
  auto person = std::make_unique<store::PctRecord>();
  // Raises a small --persons so that each entry has a skater: 10 persons with 100 entries still
  // gives 140 records.
  const int persons = std::max(o.persons, kClubs + o.entries);
  for (int i = 0; i < persons; ++i) {
    *person = store::PctRecord{};
    if (i < kClubs) {
      CopyText(person->PCT_TYPE, "CLB");
      std::snprintf(person->PCT_CNAME, sizeof person->PCT_CNAME, "Skating Club %02d", i + 1);
    } else {
      CopyText(person->PCT_TYPE, "PER");
      std::snprintf(person->PCT_FNAME, sizeof person->PCT_FNAME, "SKATER%05d", i);
      std::snprintf(person->PCT_GNAME, sizeof person->PCT_GNAME, "Given%d", i);
      std::snprintf(person->PCT_PLNAME, sizeof person->PCT_PLNAME, "Given%d SKATER%05d", i, i);
      // Ids are i + 1, so clubs hold 1 to 40 and the remainder stays in that range: i = 40 gives
      // club 1, i = 79 club 40, i = 80 club 1 again.
      person->PCT_CLBID = i % kClubs + 1;
    }
    CopyText(person->PCT_NAT, i % 2 ? "GER" : "FRA");
    Put(store::PctTable, i + 1, store::PctAccess, *person);
  }

  auto prf = std::make_unique<store::PrfRecord>();
  auto jes = std::make_unique<store::JesRecord>();
  // Entry, performance and marks of one skater share the id n + 1, and PAR_ID in the latter two
  // relies on it.
  for (int n = 0; n < o.entries; ++n) {
    store::ParRecord entry{};
    // Skips the clubs: entry 1 is person 41, the first skater.
    entry.PCT_ID = kClubs + n + 1;
    entry.CAT_ID = kCategory;
    entry.PAR_STAT = 'A';
    entry.PAR_ENTNUM = static_cast<int16_t>(n + 1);
    // Matches the nation in the person's own record only because kClubs is even: entry n is person
    // index 40 + n, which has the same parity.
    CopyText(entry.PAR_NAT, n % 2 ? "GER" : "FRA");
    Put(store::ParTable, n + 1, store::ParAccess, entry);

    *prf = store::PrfRecord{};
    prf->PAR_ID = n + 1;
    prf->SCP_ID = kSegment;
    // Start numbers and places are two-digit fields: the last ones tie.
    prf->PRF_STNUM = static_cast<int16_t>((o.entries - n - 1) % kMaxTwoDigits + 1);
    prf->PRF_STAT = 'L';
    // With 100 entries, n = 98 and n = 99 both get place 99.
    prf->PRF_PLACE = static_cast<int16_t>(std::min(n + 1, kMaxTwoDigits));
    prf->PRF_M1RES = static_cast<int16_t>(15000 - 97 * n);
    prf->PRF_M2RES = static_cast<int16_t>(9000 - 53 * n);
    prf->PRF_DEDnn[0] = static_cast<int16_t>(n % 5 == 0 ? 100 : 0);
    // Points fall by 150 an entry before deductions, more than the 100 taken from every fifth, so
    // their order agrees with the places: n = 5 has 23150 and n = 6 has 23100.
    prf->PRF_POINTS = static_cast<int16_t>(prf->PRF_M1RES + prf->PRF_M2RES - prf->PRF_DEDnn[0]);
    // Start numbers 1 to 6 give group 1, 7 gives group 2 and 99 gives group 17.
    prf->PRF_STGNUM = static_cast<int16_t>((prf->PRF_STNUM - 1) / kWarmUpGroup + 1);
    // Must hold at least kElements names, since the loop below indexes it up to that count.
    const char* names[] = {"4T",        "3A",     "3Lz+3T", "FCSp4", "StSq3", "3F",
                           "2A+1Eu+3S", "CCoSp4", "3Lo",    "ChSq1", "3Lz",   "FSSp4"};
    for (int e = 0; e < kElements; ++e) {
      CopyText(prf->PRF_XNAEnn[e], names[e]);
      // Base values run from 300 to 707 and the panel's part cycles through 50, 40, 30 and 20, so
      // the first element results in 350. PRF_M1RES is set on its own above and is not the sum of
      // these.
      prf->PRF_XBVEnn[e] = static_cast<int16_t>(300 + 37 * e);
      prf->PRF_EnnPNL[e] = static_cast<int16_t>(50 - 10 * (e % 4));
      prf->PRF_EnnRES[e] = static_cast<int16_t>(prf->PRF_XBVEnn[e] + prf->PRF_EnnPNL[e]);
    }
    // The remainder is taken of 5 * n, not of 200 alone: the value falls from 800 at n = 0 to 605
    // at n = 39 and starts again at 800 for n = 40.
    for (int c = 0; c < kComponents; ++c)
      prf->PRF_CnnPNL[c] = static_cast<int16_t>(800 - 5 * n % 200);
    Put(store::PrfTable, n + 1, WritePerformance, *prf);

    if (n >= kMarkedEntries) continue;
    *jes = store::JesRecord{};
    jes->PAR_ID = n + 1;
    jes->SCP_ID = kSegment;
    // Copied from the performance, so this has to follow its filling; the judges' scores job
    // selects on JES_PLACE.
    jes->JES_STNUM = prf->PRF_STNUM;
    jes->JES_STGNUM = prf->PRF_STGNUM;
    jes->JES_PLACE = prf->PRF_PLACE;
    for (int j = 0; j < kJudges; ++j) {
      // Grades stay within 4 to 8 and vary by judge, element and entry; judge 0, element 0 of
      // entry 0 gets 6 + 0 - 2 = 4.
      for (int e = 0; e < kElements; ++e)
        jes->JES_JnnEnn[j][e] = static_cast<int16_t>(6 + (j + e + n) % 5 - 2);
      // Component marks cycle through 775, 800 and 825.
      for (int c = 0; c < kComponents; ++c)
        jes->JES_JnnCnn[j][c] = static_cast<int16_t>(775 + 25 * ((j + c + n) % 3));
    }
    jes->JES_ID = n + 1;
    // A failed write is only reported; the build goes on with the next entry.
    if (store::WriteJesRecord(jes->JES_ID, store::ACCESS_WRITE, jes.get()) != 0)
      std::fprintf(stderr, "a table write failed\n");
  }
}

// Every option takes a value, so a trailing option without one is refused, as is an unknown name.
bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (arg == "--entries")
      o->entries = std::atoi(value.c_str());
    else if (arg == "--persons")
      o->persons = std::atoi(value.c_str());
    else if (arg == "--rounds")
      o->rounds = std::atoi(value.c_str());
    else if (arg == "--report")
      o->report = bench::ProgramFolder(value);
    else if (arg == "--keep")
      o->keep = value;
    else
      return false;
  }
  // Text that is no number becomes 0 through atoi and is refused here for entries and rounds. Zero
  // persons is allowed because BuildFolder raises the count.
  return o->entries > 0 && o->persons >= 0 && o->rounds > 0 && !o->report.empty();
}

// A report of one round: its definition and the job's selection.
struct Job {
  // Serves as the PDF's title and file name and as the label of the printed row.
  const char* name;
  std::string definition;
  const char* selection;
};

// Each vector gains one value per completed round, while pages keeps the last round's count.
struct Figures {
  std::vector<double> open, run, pdf, total;
  size_t pages = 0;
};

// One PDF job; false with the reason on stderr.
bool Round(const Job& job, const std::string& data, const std::string& pdf, Figures* f) {
  std::string error;
  const auto start = Clock::now();
  auto report = report::Report::Open(job.definition, &error);
  if (report == nullptr) {
    std::fprintf(stderr, "report_bench: %s\n", error.c_str());
    return false;
  }
  // Neighbouring steps share a time point, so the three parts of a round add up to its total. The
  // printed medians are taken per column and need not.
  const auto opened = Clock::now();
  report->SetTitle(std::string(job.name) + ".pdf");
  (void)report->SetFormulaValue("MessageLine1", "'Final Result'");
  // The selection must be set before Run, and a refused one skips Run, leaving its reason in
  // error.
  if (!report->SetSelectionFormula(job.selection, &error) || !report->Run(data, &error)) {
    std::fprintf(stderr, "report_bench: %s\n", error.c_str());
    return false;
  }
  const auto laidOut = Clock::now();
  // Each round writes to the same path, so the earlier PDF goes first; a missing file is no error.
  // The removal counts in the pdf step.
  std::filesystem::remove(pdf);
  if (!report::WritePdf(report->document(), pdf, &error)) {
    std::fprintf(stderr, "report_bench: %s\n", error.c_str());
    return false;
  }
  const auto written = Clock::now();
  // Recorded only once all steps have succeeded, which keeps the four vectors equally long.
  f->open.push_back(Ms(opened - start));
  f->run.push_back(Ms(laidOut - opened));
  f->pdf.push_back(Ms(written - laidOut));
  f->total.push_back(Ms(written - start));
  f->pages = report->document().pages.size();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: report_bench [--entries N] [--persons N] [--rounds R] [--report PATH] "
                 "[--keep DIR]\n");
    return 2;
  }
  // The final 0 keeps a platform the caller has already set. Qt reads the variable when the
  // application is created, so this comes before the UI starts.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ui::StartUiDefault();
  const std::string folder = bench::MakeBenchFolder(o.keep, "report-bench");
  if (folder.empty()) return 2;
  const std::string data = folder + "/data";
  if (store::OpenCfgTable() != 0 || store::OpenDatabase() != 0) {
    std::fprintf(stderr, "report_bench: the data folder cannot be opened\n");
    return 2;
  }
  const auto built = Clock::now();
  BuildFolder(o);
  (void)store::TakeQueuedSyncTexts();
  // The rounds read the tables through the data path given to Run, not through the store, so the
  // store is closed before them. The printed build time includes this.
  store::CloseDatabase();
  store::CloseCfgTable();
  std::printf("folder: %d persons, %d placed entries (built in %.0f ms); median ms of %d rounds\n",
              std::max(o.persons, kClubs + o.entries), o.entries, Ms(Clock::now() - built),
              o.rounds);

  // The 1 in both selections is kSegment written out; a change of that constant has to be made
  // here too.
  const Job jobs[] = {
      {"Result", o.report, "({SCP.SCP_ID} = 1 ) and ({PRF.PRF_PLACE} > 0)"},
      {"JudgesScores", o.judges, "({SCP.SCP_ID} = 1 ) and ({JES.JES_PLACE} > 0)"},
  };
  // The first round is what a viewer process pays: it renders one job.
  std::printf("report\tpages\topen\tread_and_layout\tpdf\ttotal\tfirst_total\n");
  // Both jobs run in this one process, so the second job's first round comes after all rounds of
  // the first.
  for (const Job& job : jobs) {
    Figures f;
    for (int r = 0; r < o.rounds; ++r) {
      if (!Round(job, data, folder + "/" + job.name + ".pdf", &f)) return 2;
    }
    // Taking the front is valid because ParseOptions demands at least one round and a failed round
    // has already ended the program.
    std::printf("%s\t%zu\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\n", job.name, f.pages, Median(f.open),
                Median(f.run), Median(f.pdf), Median(f.total), f.total.front());
  }

  bench::RemoveBenchFolder(folder, o.keep);
  return 0;
}
