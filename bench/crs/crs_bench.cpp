// The CRS person and team lists and the schedule of a championship-sized
// folder: thousands of persons (athletes, officials, couples and clubs),
// the entries of one event in six categories, and its schedule. Each
// message is distributed as the output list does it (the announcing line
// goes nowhere); printed are the median and the largest milliseconds of
// each message over the rounds, and the size of its file.
//
//   crs_bench [--persons N] [--entries N] [--rounds R] [--keep DIR]
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/bench_folder.h"
#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/sync_link.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "olympic/result_frame.h"
#include "platform/os/ini.h"

namespace {

using namespace skx;
using bench::Clock;
using bench::Median;
using bench::Ms;
using bench::Put;

// Has to stay 1: BuildFolder gives the last two categories to event 2 as the other event.
constexpr int32_t kEvent = 1;
constexpr int kCategories = 6;  // men, ladies, pairs, ice dance and two of another event
// Person ids 1 to 40 are the clubs, so a club's number serves directly as PCT_CLBID.
constexpr int kClubs = 40;      // the first persons
constexpr int kOfficialEvery = 10;

struct Options {
  int persons = 5000;
  int entries = 300;
  int rounds = 11;
  std::string keep;
};

// Options come in pairs of name and value; false on an unknown name or a missing value, with the
// options read so far already stored in o.
bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (arg == "--persons")
      o->persons = std::atoi(value.c_str());
    else if (arg == "--entries")
      o->entries = std::atoi(value.c_str());
    else if (arg == "--rounds")
      o->rounds = std::atoi(value.c_str());
    else if (arg == "--keep")
      o->keep = value;
    else
      return false;
  }
  // A value that is no number becomes 0 through atoi and is refused here. A positive round count
  // also keeps the list of times in main from being empty, which max_element there relies on.
  return o->persons > kClubs && o->entries > 0 && o->rounds > 0;
}

// Needs empty tables: ids are counted here from 1 and each row is appended. Category, segment and
// schedule ids are computed from the loop counters, which is what links the rows.
void BuildFolder(const Options& o) {
  for (int32_t id = 1; id <= 2; ++id) {
    store::EvtRecord event{};
    CopyText(event.EVT_SNAME, id == kEvent ? "Bench" : "Other");
    Put(store::EvtTable, id, store::EvtAccess, event);
  }
  const char types[kCategories] = {'S', 'S', 'P', 'D', 'S', 'S'};
  const char genders[kCategories] = {'M', 'F', 'X', 'X', 'M', 'F'};
  for (int c = 0; c < kCategories; ++c) {
    store::CatRecord category{};
    // Categories 1 to 4 belong to event 1, 5 and 6 to event 2. As the entries are dealt out in
    // turn, 200 of the default 300 end up in event 1.
    category.EVT_ID = c < 4 ? kEvent : 2;
    std::snprintf(category.CAT_NAME, sizeof category.CAT_NAME, "Category %d", c + 1);
    category.CAT_TYPE = types[c];
    category.CAT_GENDER = genders[c];
    Put(store::CatTable, c + 1, store::CatAccess, category);
    for (int s = 0; s < 2; ++s) {
      store::ScpRecord segment{};
      segment.CAT_ID = c + 1;
      CopyText(segment.SCP_NAME, s == 0 ? "Short Program" : "Free Skating");
      segment.SCP_TYPE = s == 0 ? 'S' : 'F';
      Put(store::ScpTable, c * 2 + s + 1, store::ScpAccess, segment);
      store::TimRecord time{};
      time.EVT_ID = category.EVT_ID;
      // The schedule row and its segment share one id: c = 2, s = 1 gives 6.
      time.SCP_ID = c * 2 + s + 1;
      std::snprintf(time.TIM_DATE, sizeof time.TIM_DATE, "202701%02d", 20 + s + c % 2);
      // In seconds, two hours later per category: the last starts at 20 * 3600 = 72000 and ends at
      // 82800, before the 86400 of a full day.
      time.TIM_BEGTIM = (10 + 2 * c) * 3600;
      time.TIM_ENDTIM = time.TIM_BEGTIM + 3 * 3600;
      time.TIM_STATUS = 'a';
      time.TIM_GROUP = 'a';
      Put(store::TimTable, c * 2 + s + 1, store::TimAccess, time);
    }
  }

  // Clubs, then persons: every tenth an official, the others athletes;
  // the pairs and dance entries are couples of two athletes each.
  auto person = std::make_unique<store::PctRecord>();
  for (int i = 0; i < o.persons; ++i) {
    *person = store::PctRecord{};
    if (i < kClubs) {
      CopyText(person->PCT_TYPE, "CLU");
      std::snprintf(person->PCT_CNAME, sizeof person->PCT_CNAME, "Skating Club %02d", i + 1);
    } else {
      CopyText(person->PCT_TYPE, "PER");
      CopyText(person->PCT_AFUNCT, i % kOfficialEvery == 0 ? "JDG" : "CMP");
      std::snprintf(person->PCT_FNAME, sizeof person->PCT_FNAME, "Skater%05d", i);
      std::snprintf(person->PCT_FNAMEC, sizeof person->PCT_FNAMEC, "SKATER%05d", i);
      std::snprintf(person->PCT_GNAME, sizeof person->PCT_GNAME, "Given%d", i);
      std::snprintf(person->PCT_REGNUM, sizeof person->PCT_REGNUM, "%d", 100000 + i);
      CopyText(person->PCT_BDAY, "20010101");
      CopyText(person->PCT_HEIGHM, "1.72");
      person->PCT_STAT = i % 3 == 0 ? 'N' : 'A';
      person->PCT_ACCSTA = 'A';
      // Spreads the persons over ids 1 to 40, the clubs' rows: i = 85 gives club 6.
      person->PCT_CLBID = i % kClubs + 1;
    }
    CopyText(person->PCT_NAT, i % 2 ? "GER" : "FRA");
    Put(store::PctTable, i + 1, store::PctAccess, *person);
  }
  // Couples are persons too and take the ids after the last one, 5001 onward by default.
  int32_t pct = o.persons;
  for (int n = 0; n < o.entries; ++n) {
    const int c = n % kCategories;
    store::ParRecord entry{};
    // Goes through the persons after the clubs in steps of 7. The modulus stops one short, so the
    // highest pick for 5000 persons is 4999 and the partner at PCT_ID + 1 still exists.
    entry.PCT_ID = kClubs + 1 + (n * 7) % (o.persons - kClubs - 1);
    if (types[c] == 'P' || types[c] == 'D') {
      *person = store::PctRecord{};
      CopyText(person->PCT_TYPE, "COU");
      CopyText(person->PCT_AFUNCT, "CMP");
      std::snprintf(person->PCT_REGNUM, sizeof person->PCT_REGNUM, "C%d", n);
      person->PCT_PCTID = entry.PCT_ID;
      person->PCT_PPCTID = entry.PCT_ID + 1;
      // Both partners are stored before this line replaces the entry's person by the couple; the
      // other way round the couple would name itself.
      entry.PCT_ID = ++pct;
      Put(store::PctTable, pct, store::PctAccess, *person);
    }
    entry.CAT_ID = c + 1;
    entry.PAR_STAT = 'A';
    Put(store::ParTable, n + 1, store::ParAccess, entry);
  }
}

// Gives -1 for a file that is not there, which shows up in the bytes column instead of ending the
// run.
off_t FileSize(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: crs_bench [--persons N] [--entries N] [--rounds R] [--keep DIR]\n");
    return 2;
  }
  const std::string folder = bench::MakeBenchFolder(o.keep, "crs-bench");
  if (folder.empty()) return 2;
  ::mkdir((folder + "/results").c_str(), 0755);
  ::mkdir((folder + "/results/CRS").c_str(), 0755);
  CopyText(IniFilePath, (folder + "/QEVSkorix.INI").c_str());
  // The steps run in this order, and the first that fails skips the rest. The INI entry names the
  // results folder, where the files are measured below.
  if (!os::IniWriteString(IniFilePath, "Messages", "XMLFilePath", folder + "/results") ||
      block::AllocateCompetitionBlock() != 0 || store::OpenCfgTable() != 0 ||
      store::OpenDatabase() != 0) {
    std::fprintf(stderr, "crs_bench: the data folder cannot be opened\n");
    return 2;
  }
  const auto start = Clock::now();
  BuildFolder(o);
  (void)store::TakeQueuedSyncTexts();
  std::printf("folder: %d persons, %d entries (built in %.0f ms); ms over %d rounds\n", o.persons,
              o.entries, Ms(Clock::now() - start), o.rounds);

  // The selection is set after the reset: event 1 loaded, -1 for category and segment, level E.
  block::ResetCompetitionBlock();
  block::Live->LoadedEventId = kEvent;
  block::Live->LoadedCategoryId = -1;
  block::Live->LoadedSegmentId = -1;
  block::Live->SelectionLevel = 'E';
  olympic::ResultFileHooks hooks;
  hooks.sendListLine = [](const char*) {};
  olympic::SetResultFileHooks(hooks);

  std::printf("message\tmedian\tmax\tbytes\n");
  for (const char* code : {"X01", "X02", "X30", "X05"}) {
    store::OouRecord row{};
    CopyText(row.OOU_ORISID, code);
    CopyText(row.OOU_VERSIO, "1");
    std::vector<double> times;
    for (int r = 0; r < o.rounds; ++r) {
      // Timed is the whole call; the row is filled once, before the rounds.
      const auto begin = Clock::now();
      olympic::WriteResultXmlMessage(row, 2);
      times.push_back(Ms(Clock::now() - begin));
    }
    // The name has to match the one the message writer makes for this code. The size is read once,
    // after the last round.
    const std::string file = folder + "/results/CRS/FS0000000_" + code + ".CRS";
    std::printf("%s\t%.1f\t%.1f\t%lld\n", code, Median(times),
                *std::max_element(times.begin(), times.end()),
                static_cast<long long>(FileSize(file)));
  }
  // The tables are closed before their folder is removed.
  store::CloseDatabase();
  store::CloseCfgTable();
  bench::RemoveBenchFolder(folder, o.keep);
  return 0;
}
