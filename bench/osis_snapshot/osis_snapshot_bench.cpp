// Cost and size of the live feed's Segment_Start message for a
// championship-sized category: by default 96 entries whose planned programs
// hold 13 elements each, with bests, coaches, a full panel and the US
// attributes on, in a data folder of 4,000 elements and 5,000 persons. Each
// round builds the message from the loaded segment and takes its text, as the
// full refresh does before it frames it; the median milliseconds and the
// text's size are printed.
//
//   osis_snapshot_bench [--elements N] [--persons N] [--entries N] [--rounds R]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/bench_folder.h"
#include "common/championship.h"
#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "core/store/sync_link.h"
#include "core/util/text_copy.h"
#include "osis/osis_document.h"
#include "osis/osis_segment_start.h"
#include "platform/os/file_io.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "setup/entries/entry_number_order.h"
#include "setup/warm_up/warm_up_sizes.h"

namespace {

using namespace skx;
using bench::Clock;
using bench::Median;
using bench::Ms;

constexpr int PLANNED_ELEMENTS = 13;

// What a championship entry carries beyond the benchmark folder's rows:
// planned programs, bests and long names.
void FillEntries() {
  for (int n = 0; n < block::Live->EntryCount; ++n) {
    store::PrfRecord& performance = block::Performances[n];
    for (int e = 0; e < PLANNED_ELEMENTS; ++e) {
      CopyText(performance.PRF_PNAEnn[e], performance.PRF_XNAEnn[e % bench::BENCH_ELEMENTS]);
    }
    performance.PRF_PTOSKA = 6543;
    store::BstRecord& bests = block::EntryBests[n];
    bests.BST_ID = block::EntryPersons[n].PCT_ID;
    for (int b = 0; b < 8; ++b) {
      bests.BST_nPBSCR[b] = 15000 + 100 * n + b;
      std::snprintf(bests.BST_nPBEVT[b], sizeof bests.BST_nPBEVT[b],
                    "ISU Grand Prix of Figure Skating Final %d", b);
    }
    store::PctRecord& person = block::EntryPersons[n];
    std::snprintf(person.PCT_SPMNAM, sizeof person.PCT_SPMNAM, "Music of the short program %d", n);
    std::snprintf(person.PCT_FSMNAM, sizeof person.PCT_FSMNAM, "Music of the free skating %d", n);
    std::snprintf(person.PCT_COANAM, sizeof person.PCT_COANAM, "Coach number %d", n);
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::ChampionshipOptions o;
  if (!bench::ParseChampionshipOptions(argc, argv, "--rounds", &o)) {
    std::fprintf(stderr,
                 "usage: osis_snapshot_bench [--elements N] [--persons N] [--entries N] "
                 "[--rounds R]\n");
    return 2;
  }
  const std::string folder = bench::MakeBenchFolder("", "osis-snapshot-bench");
  if (folder.empty()) return 2;
  const std::string ini = folder + "/QEVSkorix.INI";
  if (!os::ReplaceFile(ini, "[General]\r\nUS_OSIS=1\r\n")) return 2;
  CopyText(IniFilePath, ini.c_str());
  scoring::RegisterElementListLoaders();
  if (block::AllocateCompetitionBlock() != 0 || store::OpenCfgTable() != 0 ||
      store::OpenDatabase() != 0) {
    std::fprintf(stderr, "osis_snapshot_bench: the data folder cannot be opened\n");
    return 2;
  }
  setup::RegisterEntryOrderServices();
  bench::FillElementTables(o.elements);
  const bench::Ids ids = bench::BuildChampionship(o.entries, o.persons);
  store::TakeQueuedSyncTexts();
  if (scoring::LoadSegment(ids.event, ids.category, ids.segment) != 0 ||
      setup::RecalcWarmUpGroups() != 0 || setup::AssignWarmUpGroups() != 0) {
    std::fprintf(stderr, "osis_snapshot_bench: the segment cannot be loaded\n");
    return 2;
  }
  FillEntries();

  std::vector<double> times;
  size_t size = 0;
  int performances = 0;
  for (int r = 0; r < o.rounds; ++r) {
    const auto start = Clock::now();
    osis::OsisDom dom;
    osis::BuildOsisSegmentStart(dom);
    const std::string text = dom.Text();
    times.push_back(Ms(Clock::now() - start));
    size = text.size();
    performances = 0;
    for (size_t at = text.find("<Performance "); at != std::string::npos;
         at = text.find("<Performance ", at + 1))
      ++performances;
  }
  std::printf("entries\tstart_list\tplanned_elements\tbytes\tmedian_ms\n");
  std::printf("%d\t%d\t%d\t%zu\t%.2f\n", block::Live->EntryCount, performances, PLANNED_ELEMENTS,
              size, Median(times));

  store::CloseDatabase();
  store::CloseCfgTable();
  bench::RemoveBenchFolder(folder, "");
  return size > 0 ? 0 : 1;
}
