// Cost of the base values of one performance (20 executed codes, the loop the
// run window repeats whenever a code changes) against a full element list,
// and of the level analysis of one synchronized code against a full detail
// list. Element lookups go through the list's indexes; the detail patterns
// are matched one slot after the other, without a copy of each.
//
//   scoring_elements_bench [--elements N] [--rounds R]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"
#include "scoring/calc/base_value.h"
#include "scoring/calc/base_values_loop.h"
#include "scoring/elements/element_lists.h"
#include "scoring/elements/element_lookup.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace skx;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

void FillLists(int elements) {
  scoring::ClearElementList();
  scoring::ClearElementDetailList();
  for (int i = 0; i < elements && i < scoring::ELEMENT_LIST_SLOTS; ++i) {
    store::ElmRecord& e = scoring::ElementList[i];
    e.ELM_ID = i + 1;
    std::snprintf(e.ELM_SNAME, sizeof e.ELM_SNAME, "E%d", i);
    CopyText(e.ELM_SNAMWL, e.ELM_SNAME);
    e.ELM_GROUP = i % 2 == 0 ? 'S' : 'T';
    e.ELM_TYPE = i % 2 == 0 ? 'J' : 'o';
    e.ELM_CALCGR = ' ';
    e.ELM_VAL[5] = static_cast<int16_t>(100 + i % 900);
  }
  for (int i = 0; i < scoring::ELEMENT_DETAIL_SLOTS; ++i) {
    store::EllRecord& d = scoring::ElementDetailList[i];
    d.ELL_ID = i + 1;
    d.ELL_ELM_ID = (2 * i + 1) % elements + 1;
    std::snprintf(d.ELL_DETAIL, sizeof d.ELL_DETAIL, "E%d+FE%d+TW/TWIZ", 2 * i + 1, i % 4);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int elements = scoring::ELEMENT_LIST_SLOTS;
  int rounds = 200;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--elements" && i + 1 < argc)
      elements = std::atoi(argv[++i]);
    else if (a == "--rounds" && i + 1 < argc)
      rounds = std::atoi(argv[++i]);
    else {
      std::fprintf(stderr, "usage: scoring_elements_bench [--elements N] [--rounds R]\n");
      return 2;
    }
  }
  if (elements < PROGRAM_ELEMENTS) elements = PROGRAM_ELEMENTS;
  if (rounds < 1) rounds = 1;
  FillLists(elements);
  block::AllocateCompetitionBlock();
  block::LoadedCategory->CAT_TYPE = 'S';
  block::CurrentSegment->SCP_TYPE = 'F';
  block::CurrentSegment->SCP_DANCE = ' ';
  block::CurrentSegment->SCP_ELFRH2 = 11;
  CopyText(IniFilePath, "/nonexistent/QEVSkorix.ini");

  // The last elements of the list, where a scan would have to go furthest.
  store::PrfRecord performance{};
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    const int last = (elements - 1) / 2 * 2 - 2 * i;
    std::snprintf(performance.PRF_XNAEnn[i], sizeof performance.PRF_XNAEnn[i], "E%d+E%d", last,
                  last);
    performance.PRF_EnnHLF[i] = i >= 10 ? 2 : 1;
  }
  Clock::time_point start = Clock::now();
  for (int r = 0; r < rounds; ++r) scoring::CalcBaseValues(&performance, 0);
  const double perPerformance = Seconds(start) / rounds;

  char code[64];
  std::snprintf(code, sizeof code, "E%d+TW+FE3", 2 * (scoring::ELEMENT_DETAIL_SLOTS - 1) + 1);
  start = Clock::now();
  int16_t value = 0;
  for (int r = 0; r < rounds; ++r) {
    value = scoring::ElementBaseValue('T', 'F', code, scoring::ANY_CALC_GROUP, 'o', 100, 100);
  }
  const double perSynchro = Seconds(start) / rounds;
  std::printf("elements\trounds\tperformance_ms\tsynchro_code_ms\tsynchro_value\n");
  std::printf("%d\t%d\t%.3f\t%.3f\t%d\n", elements, rounds, perPerformance * 1000,
              perSynchro * 1000, value);
  return 0;
}
