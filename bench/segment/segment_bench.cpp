// Cost of one score confirmation on a championship-sized data folder: 4,000
// elements, 5,000 persons, a segment of 100 entries marked by 14 judges and
// the referee (every mark column). The segment's own elements are placed first,
// in the middle, last, or spread over the three places of the element list
// (ELM_SORT order), since the lookups must not get slower the later an
// element sorts. Each round times the close and reopen of every table, the
// load (which scores and ranks), a full recalculation, the rankings and the
// save (which ends with the reopen); the median of each step is printed in
// milliseconds, one line per placement. As after a real score, one
// performance has a changed mark in every round (a component mark of the
// first judge, another entry each round), so its row and its entry's points
// are written anew.
//
//   segment_bench [--elements N] [--persons N] [--entries N] [--rounds R]
//                 [--place first|middle|last|spread|all] [--keep DIR]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/bench_folder.h"
#include "common/championship.h"
#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/sync_link.h"
#include "core/store/table_handles.h"
#include "core/util/code_tables.h"
#include "core/util/competition_counts.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/calc/category_ranking.h"
#include "scoring/calc/segment_calc.h"
#include "scoring/calc/segment_placing.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "setup/entries/entry_number_order.h"

namespace {

using namespace skx;
using bench::Clock;
using bench::Ids;
using bench::kPlaceNames;
using bench::Median;
using bench::Ms;
using bench::Place;
using bench::Put;
constexpr int JUDGES = bench::BENCH_JUDGES;
constexpr int OFFICIALS = bench::BENCH_OFFICIALS;
constexpr int ELEMENTS = bench::BENCH_ELEMENTS;
// A component mark changed by one step, up or down, stays within the marks.
constexpr int16_t kMarkStep = 25;
constexpr int16_t kChangedMarkLimit = 900;

struct Options {
  int elements = 4000;
  int persons = 5000;
  int entries = 100;
  int rounds = 11;
  std::vector<Place> places{Place::kFirst, Place::kMiddle, Place::kLast, Place::kSpread};
  std::string keep;
};

bool ParsePlace(const std::string& name, std::vector<Place>* places) {
  if (name == "all") {
    *places = {Place::kFirst, Place::kMiddle, Place::kLast, Place::kSpread};
    return true;
  }
  for (int p = 0; p < 4; ++p) {
    if (name == kPlaceNames[p]) {
      *places = {static_cast<Place>(p)};
      return true;
    }
  }
  return false;
}

bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[i + 1];
    if (name == "--elements")
      o->elements = std::clamp(std::atoi(value), ELEMENTS, 100000);
    else if (name == "--persons")
      o->persons = std::max(0, std::atoi(value));
    else if (name == "--entries")
      o->entries = std::clamp(std::atoi(value), 1, block::MAX_ENTRIES);
    else if (name == "--rounds")
      o->rounds = std::max(1, std::atoi(value));
    else if (name == "--place") {
      if (!ParsePlace(value, &o->places)) return false;
    } else if (name == "--keep")
      o->keep = value;
    else
      return false;
  }
  return true;
}

struct Figures {
  std::vector<double> reopen, load, calc, rank, save, afterScore;
};

// One round: reopen, load, a changed mark, recalculation of every
// performance, rankings, save. False when a step fails.
bool Round(const Ids& ids, int round, Figures* f) {
  const auto t0 = Clock::now();
  store::CloseDatabase();
  if (store::OpenDatabase() != 0) return false;
  const auto t1 = Clock::now();
  if (scoring::LoadSegment(ids.event, ids.category, ids.segment) != 0) return false;
  const auto t2 = Clock::now();
  int16_t& mark = block::Performances[round % block::Live->EntryCount].PRF_CnnJnn[0][0];
  mark = static_cast<int16_t>(mark < kChangedMarkLimit ? mark + kMarkStep : mark - kMarkStep);
  for (int n = 0; n < block::Live->EntryCount; ++n) block::Performances[n].Calculated = 0;
  scoring::RecalculateSegment();
  const auto t3 = Clock::now();
  scoring::PlaceSegment();
  scoring::UpdateCategoryResult();
  const auto t4 = Clock::now();
  if (scoring::SaveSegment() != 0) return false;
  const auto t5 = Clock::now();
  store::TakeQueuedSyncTexts();  // what the synchronisation would send meanwhile
  f->reopen.push_back(Ms(t1 - t0));
  f->load.push_back(Ms(t2 - t1));
  f->calc.push_back(Ms(t3 - t2));
  f->rank.push_back(Ms(t4 - t3));
  f->save.push_back(Ms(t5 - t4));
  f->afterScore.push_back(Ms(t5 - t2));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: segment_bench [--elements N] [--persons N] [--entries N] [--rounds R]\n"
                 "                     [--place first|middle|last|spread|all] [--keep DIR]\n");
    return 2;
  }
  const std::string folder = bench::MakeBenchFolder(o.keep, "segment-bench");
  if (folder.empty()) return 2;
  scoring::RegisterElementListLoaders();
  if (block::AllocateCompetitionBlock() != 0 || store::OpenCfgTable() != 0 ||
      store::OpenDatabase() != 0) {
    std::fprintf(stderr, "segment_bench: the data folder cannot be opened\n");
    return 2;
  }
  setup::RegisterEntryOrderServices();
  const auto built = Clock::now();
  bench::FillElementTables(o.elements);
  const Ids ids = bench::BuildChampionship(o.entries, o.persons);
  store::TakeQueuedSyncTexts();
  std::printf(
      "folder: %d elements, %d persons, %d entries, %d judges and the referee (built in %.0f ms); "
      "median ms of %d rounds\n",
      o.elements, std::max(o.persons, OFFICIALS + o.entries), o.entries, JUDGES,
      Ms(Clock::now() - built), o.rounds);
  std::printf("elements\treopen\tload\tcalculation\tranking\tsave\tafter_a_score\n");
  for (Place place : o.places) {
    bench::PlaceSegmentElements(place, o.elements);
    Figures f;
    for (int r = 0; r < o.rounds; ++r) {
      if (!Round(ids, r, &f)) {
        std::fprintf(stderr, "segment_bench: a round failed\n");
        return 2;
      }
    }
    std::printf("%s\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\n", kPlaceNames[static_cast<int>(place)],
                Median(f.reopen), Median(f.load), Median(f.calc), Median(f.rank), Median(f.save),
                Median(f.afterScore));
  }

  store::CloseDatabase();
  store::CloseCfgTable();
  bench::RemoveBenchFolder(folder, o.keep);
  return 0;
}
