/*
 * Fills the data folder's tables with made-up rows computed from loop counters, so the same
 * arguments give the same rows. FillElementTables writes the element, detail and group lists, and
 * PlaceSegmentElements later rewrites the sort keys of the first twelve elements.
 * BuildChampionship adds the event, its segment, the persons and the marked performances, which
 * name their elements by the codes in kCodes. Rows are appended with ids counted here, so the
 * tables have to be empty at the start.
 */
#include "common/championship.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/bench_folder.h"
#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/code_tables.h"
#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"

namespace skx::bench {

namespace {

constexpr int OFFICIALS = BENCH_OFFICIALS;
constexpr int ELEMENTS = BENCH_ELEMENTS;
constexpr int COMPONENTS = 5;
constexpr int SORT_STEP = 100;  // gap between the sort keys of the other elements
constexpr int DETAILS = 600;    // synchronized code patterns, ids with gaps
constexpr int GROUPS = 60;      // difficulty groups

const char* const kCodes[] = {"4T", "3A",     "3LZ",   "3F",    "3LO",   "3S",
                              "2A", "CCOSP4", "FCSP4", "STSQ4", "CHSQ1", "CSSP4"};
const int16_t kBases[] = {950, 800, 590, 530, 490, 430, 330, 350, 320, 390, 300, 300};

// PrfAccess takes a fourth argument; this wrapper fixes it at 0 to get the three-parameter shape
// that Put calls.
int32_t WritePerformance(int32_t id, char mode, store::PrfRecord* record) {
  return store::PrfAccess(id, mode, record, 0);
}

// The sort key of the segment's element k for a placement among `others`
// other elements, whose keys are SORT_STEP apart.
void SortKey(char (&sort)[9], Place place, int k, int others) {
  // With 3988 others, whose keys run from 100 to 398800, first gives 1 to 12, middle 199401 to
  // 199412 and last 398901 to 398912. None meets another element's key, as those are multiples of
  // 100.
  const int first = 1 + k;
  const int middle = SORT_STEP * (others / 2) + 1 + k;
  const int last = SORT_STEP * (others + 1) + 1 + k;
  int key = last;
  // kSpread deals the elements out by k % 3: 0 goes first, 1 to the middle, and 2 keeps the last
  // key set above.
  if (place == Place::kFirst || (place == Place::kSpread && k % 3 == 0)) key = first;
  if (place == Place::kMiddle || (place == Place::kSpread && k % 3 == 1)) key = middle;
  // Leading zeros make text order equal number order; eight digits and the terminator fill sort
  // exactly.
  std::snprintf(sort, sizeof sort, "%08d", key % 100000000);
}

}  // namespace

// The segment's elements get ids 1..ELEMENTS, the others follow; ELL and DGR
// rows make the detail and group lists championship-sized as well.
void FillElementTables(int elementCount) {
  auto e = std::make_unique<store::ElmRecord>();
  const int others = std::max(0, elementCount - ELEMENTS);
  for (int i = 0; i < ELEMENTS; ++i) {
    *e = store::ElmRecord{};
    SortKey(e->ELM_SORT, Place::kFirst, i, others);
    CopyText(e->ELM_SNAME, kCodes[i]);
    CopyText(e->ELM_SNAMWL, kCodes[i]);
    e->ELM_GROUP = 'S';
    e->ELM_TYPE = i < 7 ? 'J' : 'S';
    e->ELM_CALCGR = ' ';
    // The slots hold -5 to +5 around index 5: for 4T with base 950 they run from -475 to 475. The
    // loop leaves 0 in the middle slot, so the base value has to be written after it.
    for (int g = -5; g <= 5; ++g) e->ELM_VAL[g + 5] = static_cast<int16_t>(g * kBases[i] / 10);
    e->ELM_VAL[5] = kBases[i];
    Put(store::ElmTable, i + 1, store::ElmAccess, *e);
  }
  // Other elements of every group, some of them with the segment's codes.
  const char groups[] = "SPIRCTU";
  for (int i = 0; i < others; ++i) {
    *e = store::ElmRecord{};
    std::snprintf(e->ELM_SORT, sizeof e->ELM_SORT, "%08d", SORT_STEP * (i + 1) % 100000000);
    e->ELM_GROUP = groups[i % 7];
    // Group S is left out, so each of the segment's codes occurs there just once, while other
    // groups repeat them: i = 5 has group T and gets 3S.
    if (e->ELM_GROUP != 'S' && i % 5 == 0)
      CopyText(e->ELM_SNAME, kCodes[i % ELEMENTS]);
    else
      std::snprintf(e->ELM_SNAME, sizeof e->ELM_SNAME, "%dX%04d", i % 4 + 1, i);
    CopyText(e->ELM_SNAMWL, e->ELM_SNAME);
    e->ELM_TYPE = "JSo"[i % 3];
    e->ELM_CALCGR = ' ';
    for (int g = 0; g < 11; ++g) e->ELM_VAL[g] = static_cast<int16_t>(50 * (g - 5) + i % 40);
    Put(store::ElmTable, ELEMENTS + i + 1, store::ElmAccess, *e);
  }
  store::EllRecord d{};
  for (int i = 0; i < DETAILS; ++i) {
    d = store::EllRecord{};
    // Details point at the other elements, from id 13 up; max keeps the modulus from being 0 when
    // there are none.
    d.ELL_ELM_ID = ELEMENTS + 1 + (7 * i + 5) % std::max(1, others);
    std::snprintf(d.ELL_DETAIL, sizeof d.ELL_DETAIL, "%dX%04d+FE%d+TW/TWIZ", i % 4 + 1, i, i % 4);
    Put(store::EllTable, 1 + 7 * i, store::EllAccess, d);
  }
  store::DgrRecord g{};
  for (int i = 0; i < GROUPS; ++i) {
    g = store::DgrRecord{};
    // Four codes share a name: i = 6 gives name F01, code F012 and 7 points.
    std::snprintf(g.DGR_NAME, sizeof g.DGR_NAME, "F%02d", i / 4);
    std::snprintf(g.DGR_CODEL, sizeof g.DGR_CODEL, "F%02d%d", i / 4, i % 4);
    g.DGR_POINTS = static_cast<int16_t>(5 + i % 4);
    Put(store::DgrTable, i + 1, store::DgrAccess, g);
  }
}

// Reads each row back and changes nothing but its sort key. elementCount must be the count given
// to FillElementTables, or the middle and last keys miss their places.
void PlaceSegmentElements(Place place, int elementCount) {
  const int others = std::max(0, elementCount - ELEMENTS);
  auto e = std::make_unique<store::ElmRecord>();
  for (int i = 0; i < ELEMENTS; ++i) {
    store::ElmAccess(i + 1, store::ACCESS_READ, e.get());
    SortKey(e->ELM_SORT, place, i, others);
    store::ElmAccess(i + 1, store::ACCESS_WRITE_NO_SYNC, e.get());
  }
}

Ids BuildChampionship(int entries, int persons, int judges) {
  // The ids are fixed before any row exists, so the segment can name its category, which is
  // written after it.
  Ids ids{1, 1, 1};
  store::EvtRecord event{};
  CopyText(event.EVT_SNAME, "Bench");
  event.EVT_TYPE = 'T';
  event.EVT_CALCTM = 'D';
  Put(store::EvtTable, ids.event, store::EvtAccess, event);

  // Persons: the officials, the skaters, and everybody else of the season.
  auto person = std::make_unique<store::PctRecord>();
  int32_t pct = 0;
  // The count is raised when needed so that each entry finds its person: entry n takes person 17 +
  // n.
  for (int i = 0; i < std::max(persons, OFFICIALS + entries); ++i) {
    *person = store::PctRecord{};
    if (i < OFFICIALS)
      std::snprintf(person->PCT_FNAMEC, sizeof person->PCT_FNAMEC, "JUDGE %02d", i + 1);
    else
      std::snprintf(person->PCT_FNAMEC, sizeof person->PCT_FNAMEC, "SKATER %05d", i);
    CopyText(person->PCT_TYPE, "PER");
    CopyText(person->PCT_NAT, i % 2 ? "GER" : "FRA");
    Put(store::PctTable, ++pct, store::PctAccess, *person);
  }

  store::ScpRecord segment{};
  CopyText(segment.SCP_NAME, "Free Skating");
  segment.CAT_ID = ids.category;
  segment.SCP_TYPE = 'F';
  segment.SCP_FACTOR = 100;
  segment.SCP_CRFRGN = 10;
  segment.SCP_ELFRH2 = 11;
  segment.SCP_MPRIO = '1';
  segment.SCP_NWCAT = 2;
  segment.SCP_DANCE = ' ';
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) segment.SCP_CRFRnn[c] = c < COMPONENTS ? 200 : 100;
  for (int16_t& f : segment.SCP_DEFRnn) f = 100;
  segment.SCP_DEMJnn[0] = 3;
  segment.SCP_DEMJnn[1] = -1;
  segment.SCP_DEMJnn[2] = -1;
  // At most 14 seats are filled, with persons 1 to 14; the referee is person 16 and does not count
  // towards judges.
  for (int j = 0; j < judges && j < OFFICIALS - 2; ++j) segment.SCP_JIDnn[j] = j + 1;
  segment.SCP_JIDnn[REFEREE_SEAT] = OFFICIALS;  // the referee
  Put(store::ScpTable, ids.segment, store::ScpAccess, segment);

  store::CatRecord category{};
  category.EVT_ID = ids.event;
  CopyText(category.CAT_NAME, "Men");
  category.CAT_TYPE = 'S';
  category.CAT_SCPIDn[1] = ids.segment;
  Put(store::CatTable, ids.category, store::CatAccess, category);

  auto prf = std::make_unique<store::PrfRecord>();
  for (int n = 0; n < entries; ++n) {
    store::ParRecord entry{};
    entry.PCT_ID = OFFICIALS + n + 1;
    entry.CAT_ID = ids.category;
    entry.PAR_STAT = 'A';
    entry.PAR_ENTNUM = static_cast<int16_t>(n + 1);
    // Agrees with the person's nation: OFFICIALS is even, so n and the person's index are odd or
    // even together.
    CopyText(entry.PAR_NAT, n % 2 ? "GER" : "FRA");
    for (char& s : entry.PAR_STATn) s = 'M';
    Put(store::ParTable, n + 1, store::ParAccess, entry);

    *prf = store::PrfRecord{};
    prf->PAR_ID = n + 1;
    prf->SCP_ID = ids.segment;
    prf->PRF_STNUM = static_cast<int16_t>(n + 1);
    prf->PRF_STAT = 'L';
    for (auto& d : prf->PRF_DnnJnn)
      for (int16_t& v : d) v = -99;
    for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
      for (int j = 0; j < 17; ++j) prf->PRF_EnnJnn[e][j] = 9;
      if (e >= ELEMENTS) continue;
      // Each skater gets the same twelve codes, started one further along per entry.
      CopyText(prf->PRF_XNAEnn[e], kCodes[(e + n) % ELEMENTS]);
      prf->PRF_EnnHLF[e] = e >= ELEMENTS / 2 ? 2 : 1;
      // Grades cycle through -2 to 4: n = 3, e = 2, j = 4 gives 9 % 7 - 2 = 0.
      for (int j = 0; j < JUDGE_SLOTS; ++j)
        prf->PRF_EnnJnn[e][j] = GoeCode(static_cast<int16_t>((n + e + j) % 7 - 2));
    }
    for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
      for (int j = 0; j < 17; ++j) prf->PRF_CnnJnn[c][j] = -9;
      if (c >= COMPONENTS) continue;
      // Marks run from 500 to 875 in steps of 25: n = 1, c = 2, j = 4 gives 725.
      for (int j = 0; j < JUDGE_SLOTS; ++j)
        prf->PRF_CnnJnn[c][j] = static_cast<int16_t>(500 + 25 * ((n * 3 + c + j) % 16));
    }
    for (int j = 0; j < JUDGE_SLOTS; ++j) prf->PRF_DnnJnn[0][j] = (n + j) % 3 == 0 ? 100 : 0;
    Put(store::PrfTable, n + 1, WritePerformance, *prf);
  }
  return ids;
}

bool ParseChampionshipOptions(int argc, char** argv, const char* roundsName,
                              ChampionshipOptions* o) {
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return false;
    const int value = std::atoi(argv[i + 1]);
    // A text that is no number counts as 0 and is raised to the minimum of 12. At the upper limit
    // the largest sort key is 9998912, still within eight digits.
    if (name == "--elements")
      o->elements = std::clamp(value, BENCH_ELEMENTS, 100000);
    else if (name == "--persons")
      o->persons = std::max(0, value);
    else if (name == "--entries")
      o->entries = std::clamp(value, 1, block::MAX_ENTRIES);
    else if (name == roundsName)
      o->rounds = std::max(1, value);
    else if (name == "--keep")
      o->keep = argv[i + 1];
    else
      return false;
  }
  return true;
}

}  // namespace skx::bench
