// Cost of preparing a report job up to its job record, as the queue does it
// when the job's turn comes: the performance print copies (report 119,
// "ResultForSegmentDetails") and the judges' scores (report 120), on a
// championship-sized data folder (4,000 elements, a segment of 96 entries
// marked by 14 judges and the referee). Each round loads the level as the
// menu does, prepares the job (tables, formulas, report file, selection,
// title) and fills a job record; the median milliseconds per report are
// printed.
//
//   report_jobs_bench [--elements N] [--persons N] [--entries N] [--rounds R] [--keep DIR]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/bench_folder.h"
#include "common/championship.h"
#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "core/store/sync_link.h"
#include "core/util/text_copy.h"
#include "outputs/report_jobs/job_preparation.h"
#include "outputs/report_jobs/report_execution.h"
#include "outputs/report_jobs/viewer_record.h"
#include "outputs/report_queue/report_queue.h"
#include "outputs/report_tables/report_table_services.h"
#include "scoring/elements/element_list_load.h"
#include "setup/entries/entry_number_order.h"

namespace {

using namespace skx;
using bench::Clock;
using bench::Median;
using bench::Ms;

struct Options {
  int elements = 4000;
  int persons = 5000;
  int entries = 96;
  int rounds = 11;
  std::string keep;
};

bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    if (a == "--elements")
      o->elements = std::atoi(v);
    else if (a == "--persons")
      o->persons = std::atoi(v);
    else if (a == "--entries")
      o->entries = std::atoi(v);
    else if (a == "--rounds")
      o->rounds = std::atoi(v);
    else if (a == "--keep")
      o->keep = v;
    else
      return false;
  }
  return o->elements > 0 && o->entries > 0 && o->rounds > 0;
}

// One job of the report for the level, up to its filled record.
bool PrepareOnce(const bench::Ids& ids, int report) {
  block::Live->LoadedEventId = ids.event;
  block::Live->LoadedCategoryId = ids.category;
  block::Live->LoadedSegmentId = ids.segment;
  outputs::ClearReportQueue();
  outputs::MenuOutput output;
  CopyText(output.destination, "PDF");
  if (outputs::QueueMenuReport(report, false, true, output) != 0 || outputs::QueuedJobCount() != 1)
    return false;
  outputs::OutputJob& job = outputs::ReportQueue()[0];
  const outputs::PreparedReport prepared = outputs::PrepareViewerJob(job);
  static viewer::ViewerJob record;
  outputs::FillViewerJob(record, job, prepared);
  return !prepared.formula.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: report_jobs_bench [--elements N] [--persons N] [--entries N] "
                 "[--rounds R] [--keep DIR]\n");
    return 2;
  }
  const std::string folder = bench::MakeBenchFolder(o.keep, "report-jobs-bench");
  if (folder.empty()) return 2;
  CopyText(ReportsFolder, (folder + "/reports").c_str());
  scoring::RegisterElementListLoaders();
  if (block::AllocateCompetitionBlock() != 0 || store::OpenCfgTable() != 0 ||
      store::OpenDatabase() != 0) {
    std::fprintf(stderr, "report_jobs_bench: the data folder cannot be opened\n");
    return 2;
  }
  setup::RegisterEntryOrderServices();
  outputs::RegisterReportTableServices();
  bench::FillElementTables(o.elements);
  const bench::Ids ids = bench::BuildChampionship(o.entries, o.persons);
  store::TakeQueuedSyncTexts();
  std::printf("folder: %d elements, %d entries; median ms of %d rounds\n", o.elements, o.entries,
              o.rounds);
  std::printf("report\tprepare_ms\n");
  int status = 0;
  for (const int report : {119, 120}) {
    std::vector<double> times;
    for (int r = 0; r < o.rounds; ++r) {
      const auto start = Clock::now();
      if (!PrepareOnce(ids, report)) {
        std::fprintf(stderr, "report_jobs_bench: report %d could not be prepared\n", report);
        status = 2;
        break;
      }
      times.push_back(Ms(Clock::now() - start));
    }
    if (!times.empty()) std::printf("%d\t%.2f\n", report, Median(times));
  }
  store::CloseDatabase();
  store::CloseCfgTable();
  bench::RemoveBenchFolder(folder, o.keep);
  return status;
}
