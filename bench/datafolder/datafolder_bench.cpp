// Cost of the data folder's two hot paths for a championship-sized folder:
// closing and reopening all 39 tables as every segment save does (with the
// element table's pack and the reload of the three element lists by the
// scoring's own loaders), and inserting rows through the accessors. Times
// are medians over the cycles.
//
//   datafolder_bench [--persons N] [--elements N] [--performances N]
//                    [--inserts N] [--cycles N] [--dir DIR]
#include <optional>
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
#include "platform/os/paths.h"
#include "core/log/log_hooks.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_hooks.h"
#include "core/store/database_open.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/sync_link.h"
#include "core/store/table_handles.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/elements/element_list_load.h"

namespace {

using namespace skx::store;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// The scoring's element-list loaders, each timed (over all cycles).
double elementsMs = 0, detailsMs = 0, groupsMs = 0;

// main registers this loader and the two below with SetElementListLoaders, so they run inside
// OpenDatabase. Each hands the scoring's result back unchanged and adds its time to a sum that
// grows over all opens until main resets it.
int32_t LoadElements() {
  Clock::time_point start = Clock::now();
  int32_t result = skx::scoring::LoadElementList();
  elementsMs += Milliseconds(start);
  return result;
}

int32_t LoadDetails() {
  Clock::time_point start = Clock::now();
  int32_t result = skx::scoring::LoadElementDetailList();
  detailsMs += Milliseconds(start);
  return result;
}

int32_t LoadGroups() {
  Clock::time_point start = Clock::now();
  int32_t result = skx::scoring::LoadDifficultyGroups();
  groupsMs += Milliseconds(start);
  return result;
}

// Does the full work of an insert: highest id, blank row, write with a change record. The id is
// copied over the first four bytes of the record, so R has to begin with its 32-bit id, and one
// record can be reused for many rows; -1 stands for the row just appended.
template <typename R>
void Insert(skx::xbase::Table* table, int32_t (*last)(), int32_t (*access)(int32_t, char, R*),
            R& record) {
  int32_t id = last() + 1;
  if (table->AppendBlank() != skx::xbase::kOk) std::fprintf(stderr, "a table write failed\n");
  std::memcpy(&record, &id, sizeof(id));
  access(-1, ACCESS_WRITE, &record);
}

// Gives PrfAccess the three-parameter shape that Insert and Place call, with the fourth argument
// fixed at 1.
int32_t WritePerformance(int32_t id, char mode, PrfRecord* record) {
  return PrfAccess(id, mode, record, 1);
}

// The folder is filled with ids counted here, without the highest-id scan of
// every insert, and without change records.
template <typename R>
void Place(skx::xbase::Table* table, int32_t id, int32_t (*access)(int32_t, char, R*), R& record) {
  if (table->AppendBlank() != skx::xbase::kOk) std::fprintf(stderr, "a table write failed\n");
  std::memcpy(&record, &id, sizeof(id));
  access(-1, ACCESS_WRITE_NO_SYNC, &record);
}

// Each record is made once and reused, so fields the loops leave alone stay as they were
// initialized. Ids count from 1 in each table, so the tables must be empty.
void Fill(int persons, int elementCount, int performances) {
  auto person = std::make_unique<PctRecord>();
  for (int i = 0; i < persons; ++i) {
    std::snprintf(person->PCT_CNAME, sizeof(person->PCT_CNAME), "Skater %05d", i);
    std::strcpy(person->PCT_TYPE, "PER");
    std::strcpy(person->PCT_NAT, "SUI");
    Place(PctTable, i + 1, PctAccess, *person);
  }
  auto element = std::make_unique<ElmRecord>();
  for (int i = 0; i < elementCount; ++i) {
    std::snprintf(element->ELM_SNAME, sizeof(element->ELM_SNAME), "E%05d", i);
    std::snprintf(element->ELM_SORT, sizeof(element->ELM_SORT), "%08d", i % 100000000);
    element->ELM_GROUP = "SPDT"[i % 4];
    for (int v = 0; v < 11; ++v) element->ELM_VAL[v] = static_cast<int16_t>(100 + v * 10 + i % 50);
    Place(ElmTable, i + 1, ElmAccess, *element);
  }
  auto performance = std::make_unique<PrfRecord>();
  for (int i = 0; i < performances; ++i) {
    performance->PAR_ID = i + 1;
    // Thirty performances share a segment number: the default 2000 give 1 to 67. No segment rows
    // are written for them.
    performance->SCP_ID = i / 30 + 1;
    for (int e = 0; e < 12; ++e) {
      std::snprintf(performance->PRF_INAEnn[e], sizeof(performance->PRF_INAEnn[e]), "3Lz+3T");
      // Marks from 1 to 5, the same for all twelve elements: i = 3, j = 4 gives 3.
      for (int j = 0; j < 9; ++j)
        performance->PRF_EnnJnn[e][j] = static_cast<int16_t>(1 + (i + j) % 5);
    }
    Place(PrfTable, i + 1, WritePerformance, *performance);
  }
  CloseDatabase();  // everything on disk before the timing starts
  if (OpenDatabase() != 0) std::fprintf(stderr, "the data folder cannot be opened again\n");
  TakeQueuedSyncTexts();
}

}  // namespace

int main(int argc, char** argv) {
  int persons = 5000, elementCount = 4000, performances = 2000, inserts = 1000, cycles = 10;
  std::string dir;
  // Pairs of name and value; an unknown name is passed over, and a last name without a value is
  // not read.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    int value = std::atoi(argv[i + 1]);
    if (a == "--persons")
      persons = value;
    else if (a == "--elements")
      elementCount = value;
    else if (a == "--performances")
      performances = value;
    else if (a == "--inserts")
      inserts = value;
    else if (a == "--cycles")
      cycles = value;
    else if (a == "--dir")
      dir = argv[i + 1];
  }
  // Decides at the end whether the folder is deleted: one named with --dir stays, with its rows.
  bool ownFolder = dir.empty();
  if (ownFolder)
    dir = (std::filesystem::temp_directory_path() /
           ("skx-datafolder-bench-" + std::to_string(::getpid())))
              .string();
  std::filesystem::create_directories(dir);
  // remove_all needs the native name, kept here, while the tables take the program text put into
  // dir.
  const std::string native = dir;
  dir = skx::bench::ProgramFolder(native);
  if (dir.empty()) return 2;
  skx::CopyText(skx::DataFolder, dir.c_str());
  skx::SetMessageBoxHook([](const char*, const char*, skx::BoxIcon) {});
  // Has to come before the first OpenDatabase, which is where the lists are loaded.
  SetElementListLoaders({LoadElements, LoadDetails, LoadGroups});

  if (OpenCfgTable() != 0 || OpenDatabase() != 0) {
    std::fprintf(stderr, "datafolder_bench: cannot open %s\n", dir.c_str());
    return 2;
  }
  Clock::time_point start = Clock::now();
  Fill(persons, elementCount, performances);
  double fill = Milliseconds(start);
  std::printf("folder: %d persons, %d elements, %d performances (filled in %.0f ms)\n", persons,
              elementCount, performances, fill);

  // The segment save's reopen.
  elementsMs = detailsMs = groupsMs = 0;
  // The sums start again at zero because the opens in main and in Fill had already added to them.
  std::vector<double> reopen;
  for (int c = 0; c < cycles; ++c) {
    start = Clock::now();
    // The CFG table has its own open and close and stays open over the cycles, outside the time
    // taken.
    CloseDatabase();
    if (OpenDatabase() != 0) return 2;
    reopen.push_back(Milliseconds(start));
  }
  // The total serves the means below, the sorted list the median; with 10 cycles that is index 5,
  // the sixth smallest.
  double total = 0;
  for (double r : reopen) total += r;
  std::sort(reopen.begin(), reopen.end());
  std::printf(
      "close and reopen of 39 tables with the element lists: median %.2f ms over %d cycles\n",
      reopen.empty() ? 0 : reopen[reopen.size() / 2], cycles);
  if (cycles > 0) {
    // The loaders run inside the timed reopen, so their sums are taken off the total to leave the
    // tables' share: 500 ms over 10 cycles with 300 ms in the lists leaves 20 ms each. As these
    // are means, they need not add up to the median printed above.
    double lists = elementsMs + detailsMs + groupsMs;
    std::printf(
        "  mean per cycle: tables %.2f ms, element list with the pack %.2f, details %.2f, "
        "groups %.2f\n",
        (total - lists) / cycles, elementsMs / cycles, detailsMs / cycles, groupsMs / cycles);
  }

  // Inserts through the accessors: new id, blank row, write with change record.
  auto performance = std::make_unique<PrfRecord>();
  start = Clock::now();
  for (int i = 0; i < inserts; ++i) {
    performance->PAR_ID = i + 1;
    Insert(PrfTable, LastPrfId, WritePerformance, *performance);
  }
  double prf = Milliseconds(start);
  auto person = std::make_unique<PctRecord>();
  start = Clock::now();
  for (int i = 0; i < inserts; ++i) {
    std::snprintf(person->PCT_CNAME, sizeof(person->PCT_CNAME), "New skater %05d", i);
    Insert(PctTable, LastPctId, PctAccess, *person);
  }
  double pct = Milliseconds(start);
  // Drops the change texts the inserts queued.
  TakeQueuedSyncTexts();
  // The highest-id lookup is part of each Insert; timed alone over the same count, it shows how
  // much of the insert figures is lookup. The tables now hold the inserted rows too, 3000 in PRF
  // and 6000 in PCT by default.
  start = Clock::now();
  for (int i = 0; i < inserts; ++i) LastPrfId();
  double lastPrf = Milliseconds(start);
  start = Clock::now();
  for (int i = 0; i < inserts; ++i) LastPctId();
  double lastPct = Milliseconds(start);
  std::printf("highest id alone: PRF %.3f ms, PCT %.3f ms\n", inserts > 0 ? lastPrf / inserts : 0.0,
              inserts > 0 ? lastPct / inserts : 0.0);
  std::printf("%d inserts into PRF (flushed): %.3f ms each; into PCT: %.3f ms each\n", inserts,
              inserts > 0 ? prf / inserts : 0.0, inserts > 0 ? pct / inserts : 0.0);

  CloseDatabase();
  CloseCfgTable();
  if (ownFolder) std::filesystem::remove_all(native);
  return 0;
}
