// Cost of the run window's tick, which runs eleven times a second while a
// segment is run: the run window is opened offscreen on the first entry of a
// championship-sized segment (100 entries, 14 judges and the referee, 4,000
// elements), its clock running, and the tick is timed as the timers call it:
// without any change in the live record, after one judge's grade changed,
// and after an executed element changed (base values recalculated and the
// element list refilled). The median and the 99th percentile of each are
// printed in milliseconds.
//
//   run_tick_bench [--elements N] [--persons N] [--entries N] [--ticks N] [--keep DIR]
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
#include "core/util/code_tables.h"
#include "core/util/text_copy.h"
#include "platform/ui/app.h"
#include "run/clock/clock_ids.h"
#include "run/window/run_commands.h"
#include "run/window/run_state.h"
#include "run/window/run_tick.h"
#include "run/window/run_window.h"
#include "scoring/elements/element_list_load.h"
#include "setup/entries/entry_number_order.h"

namespace {

using namespace skx;
using bench::Clock;
using bench::Ms;

constexpr int kJudges = 14;  // seats 1-14 and the referee: every judge position marked

// Times `ticks` ticks, each after `change` altered the live record.
template <typename Change>
std::vector<double> TimeTicks(int ticks, Change change) {
  std::vector<double> times;
  for (int t = 0; t < ticks; ++t) {
    change(t);
    const auto start = Clock::now();
    run::RunTick(run::Run(), run::RunClock(), true);
    times.push_back(Ms(Clock::now() - start));
  }
  return times;
}

void Print(const char* name, const std::vector<double>& times) {
  std::printf("%s\t%.3f\t%.3f\n", name, bench::Median(times), bench::Percentile(times, 0.99));
}

}  // namespace

int main(int argc, char** argv) {
  bench::ChampionshipOptions o;
  o.entries = 100;
  o.rounds = 1001;
  if (!bench::ParseChampionshipOptions(argc, argv, "--ticks", &o)) {
    std::fprintf(stderr,
                 "usage: run_tick_bench [--elements N] [--persons N] [--entries N] [--ticks N] "
                 "[--keep DIR]\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string folder = bench::MakeBenchFolder(o.keep, "run-tick-bench");
  if (folder.empty()) return 2;
  scoring::RegisterElementListLoaders();
  if (block::AllocateCompetitionBlock() != 0 || store::OpenCfgTable() != 0 ||
      store::OpenDatabase() != 0) {
    std::fprintf(stderr, "run_tick_bench: the data folder cannot be opened\n");
    return 2;
  }
  setup::RegisterEntryOrderServices();
  bench::FillElementTables(o.elements);
  bench::PlaceSegmentElements(bench::Place::kSpread, o.elements);
  const bench::Ids ids = bench::BuildChampionship(o.entries, o.persons, kJudges);
  store::TakeQueuedSyncTexts();
  (void)scoring::LoadElementList();

  ui::StartUiDefault();
  if (!run::StartRunEventFor(ids.event, ids.category, ids.segment, 1)) {
    std::fprintf(stderr, "run_tick_bench: the segment cannot be loaded\n");
    return 2;
  }
  run::RunState& state = run::Run();
  (void)run::RunCommand(state, run::CMD_TIME_PLUS);
  block::LiveScoreRecord& live = *block::Live;
  run::RunTick(state, run::RunClock(), true);  // the first tick takes the performance over

  std::printf("segment: %d entries, %d judges and the referee, %d elements; %d ticks each\n",
              o.entries, kJudges, o.elements, o.rounds);
  std::printf("tick\tmedian_ms\tp99_ms\n");
  Print("no_change", TimeTicks(o.rounds, [](int) {}));
  Print("grade_changed", TimeTicks(o.rounds, [&](int t) {
          // One judge after the other changes the grade of the first element.
          live.GoeMarks[0][t % JUDGE_SLOTS] = GoeCode(int16_t(t % 2 ? 1 : -1));
          live.JudgeStates[t % JUDGE_SLOTS].GoeReceived = 1;
        }));
  Print("element_changed", TimeTicks(o.rounds, [&](int t) {
          CopyText(live.ExecutedElements[t % 12], (t / 12) % 2 ? "3A" : "4T");
        }));

  run::CloseRunWindowQuietly();
  store::TakeQueuedSyncTexts();
  store::CloseDatabase();
  store::CloseCfgTable();
  bench::RemoveBenchFolder(folder, o.keep);
  return 0;
}
