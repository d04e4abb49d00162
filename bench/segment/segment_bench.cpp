// Cost of one score confirmation on a championship-sized segment: load
// (which scores and ranks), a full recalculation, the rankings, and the
// save with its close and reopen of every table. Plain timing over a
// number of rounds; the median of each step is printed in milliseconds.
//
//   segment_bench [--entries N] [--rounds R] [--keep DIR]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/code_tables.h"
#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"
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
using Clock = std::chrono::steady_clock;

constexpr int JUDGES = 13;  // seats 1-13; with the referee 15 mark columns are filled
constexpr int ELEMENTS = 12;
constexpr int COMPONENTS = 5;

const char* const kCodes[] = {"4T", "3A",     "3LZ",   "3F",    "3LO",   "3S",
                              "2A", "CCOSP4", "FCSP4", "STSQ4", "CHSQ1", "CSSP4"};
const int16_t kBases[] = {950, 800, 590, 530, 490, 430, 330, 350, 320, 390, 300, 300};

template <typename R>
int32_t Insert(xbase::Table* table, int32_t (*last)(), int32_t (*access)(int32_t, char, R*),
               R& record) {
  const int32_t id = last() + 1;
  table->AppendBlank();
  std::memcpy(&record, &id, sizeof id);
  access(-1, store::ACCESS_WRITE, &record);
  return id;
}

// The element rows go into the element table, so that every reopen of the
// tables loads them as the program does.
void FillElementTable() {
  for (int i = 0; i < ELEMENTS; ++i) {
    store::ElmRecord e{};
    std::snprintf(e.ELM_SORT, sizeof e.ELM_SORT, "%04d", i + 1);
    CopyText(e.ELM_SNAME, kCodes[i]);
    CopyText(e.ELM_SNAMWL, kCodes[i]);
    e.ELM_GROUP = 'S';
    e.ELM_TYPE = i < 7 ? 'J' : 'S';
    e.ELM_CALCGR = ' ';
    for (int g = -5; g <= 5; ++g) e.ELM_VAL[g + 5] = static_cast<int16_t>(g * kBases[i] / 10);
    e.ELM_VAL[5] = kBases[i];
    Insert(store::ElmTable, store::LastElmId, store::ElmAccess, e);
  }
}

struct Ids {
  int32_t event, category, segment;
};

Ids BuildChampionship(int entries) {
  Ids ids{};
  store::EvtRecord event{};
  CopyText(event.EVT_SNAME, "Bench");
  event.EVT_TYPE = 'T';
  event.EVT_CALCTM = 'D';
  ids.event = Insert(store::EvtTable, store::LastEvtId, store::EvtAccess, event);

  store::ScpRecord segment{};
  CopyText(segment.SCP_NAME, "Free Skating");
  segment.SCP_TYPE = 'F';
  segment.SCP_FACTOR = 100;
  segment.SCP_CRFRGN = 10;
  segment.SCP_ELFRH2 = 11;
  segment.SCP_MPRIO = '1';
  segment.SCP_NWCAT = 2;
  segment.SCP_DANCE = ' ';
  for (int c = 0; c < 10; ++c) segment.SCP_CRFRnn[c] = c < COMPONENTS ? 200 : 100;
  for (int16_t& f : segment.SCP_DEFRnn) f = 100;
  segment.SCP_DEMJnn[0] = 3;
  segment.SCP_DEMJnn[1] = -1;
  segment.SCP_DEMJnn[2] = -1;
  for (int j = 0; j < 16; ++j) {
    store::PctRecord judge{};
    std::snprintf(judge.PCT_FNAMEC, sizeof judge.PCT_FNAMEC, "JUDGE %02d", j + 1);
    const int32_t id = Insert(store::PctTable, store::LastPctId, store::PctAccess, judge);
    if (j < JUDGES) segment.SCP_JIDnn[j] = id;
    if (j == 15) segment.SCP_JIDnn[15] = id;
  }
  ids.segment = Insert(store::ScpTable, store::LastScpId, store::ScpAccess, segment);

  store::CatRecord category{};
  category.EVT_ID = ids.event;
  CopyText(category.CAT_NAME, "Men");
  category.CAT_TYPE = 'S';
  category.CAT_SCPIDn[1] = ids.segment;
  ids.category = Insert(store::CatTable, store::LastCatId, store::CatAccess, category);
  store::ScpAccess(ids.segment, store::ACCESS_READ, &segment);
  segment.CAT_ID = ids.category;
  store::ScpAccess(ids.segment, store::ACCESS_WRITE, &segment);

  auto prf = std::make_unique<store::PrfRecord>();
  for (int n = 0; n < entries; ++n) {
    store::PctRecord person{};
    std::snprintf(person.PCT_FNAMEC, sizeof person.PCT_FNAMEC, "SKATER %03d", n);
    CopyText(person.PCT_NAT, n % 2 ? "GER" : "FRA");
    store::ParRecord entry{};
    entry.PCT_ID = Insert(store::PctTable, store::LastPctId, store::PctAccess, person);
    entry.CAT_ID = ids.category;
    entry.PAR_STAT = 'A';
    entry.PAR_ENTNUM = static_cast<int16_t>(n + 1);
    CopyText(entry.PAR_NAT, person.PCT_NAT);
    for (char& s : entry.PAR_STATn) s = 'M';
    const int32_t par = Insert(store::ParTable, store::LastParId, store::ParAccess, entry);

    *prf = store::PrfRecord{};
    prf->PAR_ID = par;
    prf->SCP_ID = ids.segment;
    prf->PRF_STNUM = static_cast<int16_t>(n + 1);
    prf->PRF_STAT = 'L';
    for (auto& d : prf->PRF_DnnJnn)
      for (int16_t& v : d) v = -99;
    for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
      for (int j = 0; j < 17; ++j) prf->PRF_EnnJnn[e][j] = 9;
      if (e >= ELEMENTS) continue;
      CopyText(prf->PRF_XNAEnn[e], kCodes[(e + n) % ELEMENTS]);
      prf->PRF_EnnHLF[e] = e >= ELEMENTS / 2 ? 2 : 1;
      for (int j = 0; j < 15; ++j)
        prf->PRF_EnnJnn[e][j] = GoeCode(static_cast<int16_t>((n + e + j) % 7 - 2));
    }
    for (int c = 0; c < 10; ++c) {
      for (int j = 0; j < 17; ++j) prf->PRF_CnnJnn[c][j] = -9;
      if (c >= COMPONENTS) continue;
      for (int j = 0; j < 15; ++j)
        prf->PRF_CnnJnn[c][j] = static_cast<int16_t>(500 + 25 * ((n * 3 + c + j) % 16));
    }
    for (int j = 0; j < 15; ++j) prf->PRF_DnnJnn[0][j] = (n + j) % 3 == 0 ? 100 : 0;
    prf->PRF_ID = store::LastPrfId() + 1;
    store::PrfTable->AppendBlank();
    store::PrfAccess(-1, store::ACCESS_WRITE, prf.get(), 0);
  }
  return ids;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int entries = 100;
  int rounds = 20;
  std::string keep;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--entries")
      entries = std::clamp(std::atoi(argv[i + 1]), 1, block::MAX_ENTRIES);
    else if (name == "--rounds")
      rounds = std::max(1, std::atoi(argv[i + 1]));
    else if (name == "--keep")
      keep = argv[i + 1];
  }

  std::string folder = keep;
  if (folder.empty()) {
    char pattern[] = "/tmp/segment-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 2;
    folder = pattern;
  }
  const std::string data = folder + "/data";
  std::filesystem::create_directories(data);
  CopyText(WorkingFolder, folder.c_str());
  CopyText(DataFolder, data.c_str());

  scoring::RegisterElementListLoaders();
  if (block::AllocateCompetitionBlock() != 0 || store::OpenCfgTable() != 0 ||
      store::OpenDatabase() != 0) {
    std::fprintf(stderr, "segment_bench: the data folder cannot be opened\n");
    return 2;
  }
  setup::RegisterEntryOrderServices();
  FillElementTable();
  const Ids ids = BuildChampionship(entries);
  store::CloseDatabase();
  store::OpenDatabase();

  std::vector<double> load, calc, rank, save, total;
  for (int r = 0; r < rounds; ++r) {
    const auto t0 = Clock::now();
    if (scoring::LoadSegment(ids.event, ids.category, ids.segment) != 0) return 2;
    const auto t1 = Clock::now();
    for (int n = 0; n < block::Live->EntryCount; ++n) block::Performances[n].Calculated = 0;
    scoring::RecalculateSegment();
    const auto t2 = Clock::now();
    scoring::PlaceSegment();
    scoring::UpdateCategoryResult();
    const auto t3 = Clock::now();
    if (scoring::SaveSegment() != 0) return 2;
    const auto t4 = Clock::now();
    load.push_back(Ms(t1 - t0));
    calc.push_back(Ms(t2 - t1));
    rank.push_back(Ms(t3 - t2));
    save.push_back(Ms(t4 - t3));
    total.push_back(Ms(t4 - t0));
  }
  std::printf("segment of %d entries, %d judges and the referee, %d rounds (median ms)\n", entries,
              JUDGES, rounds);
  std::printf("load (scores and ranks)\t%.2f\n", Median(load));
  std::printf("calculation\t%.2f\n", Median(calc));
  std::printf("ranking\t%.2f\n", Median(rank));
  std::printf("save (with reopen)\t%.2f\n", Median(save));
  std::printf("after a score (calculation, ranking, save)\t%.2f\n",
              Median(calc) + Median(rank) + Median(save));
  std::printf("load to save\t%.2f\n", Median(total));

  store::CloseDatabase();
  store::CloseCfgTable();
  if (keep.empty()) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  return 0;
}
