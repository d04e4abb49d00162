/*
 * Sorts the report tables and writes places back into their rows. Each ranking follows the same
 * path: a comparator orders the rows with a stable sort, then a walk over neighbours hands out
 * shared places, so the sort must come before the walk. The medal and nation tables are reordered
 * themselves, while judge totals and deviations stay put and only their SortItem lists move.
 */
#include "scoring/calc/report_rankings.h"

#include <algorithm>
#include <cstring>

#include "core/block/competition_block.h"

namespace skx::scoring {

store::MesRecord MedalTable[MEDAL_TABLE_ROWS] = {};
NationEntryRow NationEntryTable[NATION_ENTRY_ROWS] = {};

namespace {

int LoadedEntryCount() { return std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES); }

// Gives -1 when a is greater; comparing instead of subtracting cannot overflow.
int Descending(int32_t a, int32_t b) { return (a < b) - (a > b); }

// Ranks sorted rows: equal rows (same()) share a place, the next row gets
// its position + 1.
template <typename Same, typename Write>
void GiveSharedRanks(Same same, Write write) {
  // Only neighbours are compared, so equal rows must already stand together. If the second and
  // third rows are equal, the first four get 1, 2, 2, 4, because ties holds back the skipped
  // places until the group ends.
  int16_t place = 1;
  int16_t ties = 0;
  for (int i = 0; i < MEDAL_TABLE_ROWS; ++i) {
    write(MedalTable[i], place);
    if (i + 1 < MEDAL_TABLE_ROWS && same(MedalTable[i], MedalTable[i + 1])) {
      ++ties;
    } else {
      place = static_cast<int16_t>(place + ties + 1);
      ties = 0;
    }
  }
}

// Walks an order sorted by CompareJudgeTotal: equal totals share a place, a
// total of 0 (and all after it) gets place 0.
template <typename Total, typename Write>
void PlaceTotals(block::SortItem* order, int count, Total total, Write write) {
  // Totals 900, 700, 700, 0 get places 1, 2, 2, 0. The place goes into the order item as well as
  // the row.
  int16_t place = 1;
  bool zeroMet = false;
  for (int i = 0; i < count; ++i) {
    const int32_t value = total(order[i].row);
    if (value == 0) zeroMet = true;
    const int16_t itemPlace = zeroMet ? 0 : place;
    order[i].place = itemPlace;
    write(order[i].row, itemPlace);
    if (i + 1 < count && total(order[i + 1].row) != value) place = static_cast<int16_t>(i + 2);
  }
}

}  // namespace

int CompareMedals(const store::MesRecord& a, const store::MesRecord& b) {
  // The total decides which rows count as without medals; the three medal counts are compared only
  // after that.
  if ((a.MES_TT == 0) != (b.MES_TT == 0)) return a.MES_TT == 0 ? 1 : -1;
  if (a.MES_T1 != b.MES_T1) return Descending(a.MES_T1, b.MES_T1);
  if (a.MES_T2 != b.MES_T2) return Descending(a.MES_T2, b.MES_T2);
  return Descending(a.MES_T3, b.MES_T3);
}

int CompareMedalTotal(const store::MesRecord& a, const store::MesRecord& b) {
  if ((a.MES_TT == 0) != (b.MES_TT == 0)) return a.MES_TT == 0 ? 1 : -1;
  if (a.MES_TT != b.MES_TT) return Descending(a.MES_TT, b.MES_TT);
  // The nation only settles the order of equal totals; RankMedalTable still gives such rows the
  // same place.
  return std::strcmp(a.MES_NAT, b.MES_NAT);
}

int CompareNationEntryName(const NationEntryRow& a, const NationEntryRow& b, const char* nameA,
                           const char* nameB) {
  // Emptiness is judged by the record's nation, not by the name texts, so one comparator serves
  // both sort keys.
  const bool emptyA = a.record.NEN_NAT[0] == '\0';
  const bool emptyB = b.record.NEN_NAT[0] == '\0';
  if (emptyA != emptyB) return emptyA ? 1 : -1;
  return std::strcmp(nameA, nameB);
}

int CompareJudgeTotal(int32_t a, int32_t b) {
  // Only an exact 0 goes last; a negative total still comes before it.
  if ((a == 0) != (b == 0)) return a == 0 ? 1 : -1;
  return Descending(a, b);
}

int CompareOacDeviation(int32_t a, int32_t b) { return CompareJudgeTotal(a, b); }

int RankMedalTable() {
  // MES_RANK must be written while the table is in medal order, because the next sort rearranges
  // it.
  std::stable_sort(
      MedalTable, MedalTable + MEDAL_TABLE_ROWS,
      [](const store::MesRecord& a, const store::MesRecord& b) { return CompareMedals(a, b) < 0; });
  GiveSharedRanks(
      [](const store::MesRecord& a, const store::MesRecord& b) {
        return a.MES_T1 == b.MES_T1 && a.MES_T2 == b.MES_T2 && a.MES_T3 == b.MES_T3;
      },
      [](store::MesRecord& row, int16_t place) { row.MES_RANK = place; });

  // This second order is the one the table is left in.
  std::stable_sort(MedalTable, MedalTable + MEDAL_TABLE_ROWS,
                   [](const store::MesRecord& a, const store::MesRecord& b) {
                     return CompareMedalTotal(a, b) < 0;
                   });
  GiveSharedRanks(
      [](const store::MesRecord& a, const store::MesRecord& b) { return a.MES_TT == b.MES_TT; },
      [](store::MesRecord& row, int16_t place) { row.MES_RANKBT = place; });

  // Tie flags need both ranks complete. Each row is checked against all others; rows with no
  // medals share a rank too, so several of them are flagged as tied.
  for (store::MesRecord& row : MedalTable) {
    if (row.MES_RANK <= 0) continue;
    row.MES_TIER = 0;
    row.MES_TIERBT = 0;
    for (const store::MesRecord& other : MedalTable) {
      if (&other == &row) continue;
      if (other.MES_RANK == row.MES_RANK) row.MES_TIER = 1;
      if (other.MES_RANKBT == row.MES_RANKBT) row.MES_TIERBT = 1;
    }
  }
  return 0;
}

int SortNationEntries() {
  NationEntryRow* rows = NationEntryTable;
  std::stable_sort(rows, rows + NATION_ENTRY_ROWS,
                   [](const NationEntryRow& a, const NationEntryRow& b) {
                     return CompareNationEntryName(a, b, a.NAT_SORT, b.NAT_SORT) < 0;
                   });
  // The position is stored in the record before the next sort, so it travels with the row.
  // Afterwards the table stands in NAT_IOC order and NEN_NINDEX equals the row's own index.
  for (int i = 0; i < NATION_ENTRY_ROWS; ++i) rows[i].record.NEN_IINDEX = static_cast<int16_t>(i);
  std::stable_sort(rows, rows + NATION_ENTRY_ROWS,
                   [](const NationEntryRow& a, const NationEntryRow& b) {
                     return CompareNationEntryName(a, b, a.NAT_IOC, b.NAT_IOC) < 0;
                   });
  for (int i = 0; i < NATION_ENTRY_ROWS; ++i) rows[i].record.NEN_NINDEX = static_cast<int16_t>(i);
  return 0;
}

int RankJudgeTotals(int kind, int judge) {
  if (kind < 0 || kind >= block::TOTAL_KINDS || judge < 0 || judge >= JUDGE_SLOTS) return -1;
  const int count = LoadedEntryCount();
  // Picks the total by performance row; the sort and the placing both use it, so they cannot
  // disagree on the kind.
  auto total = [kind, judge](int row) -> int32_t {
    const store::JevRecord& jev = block::JudgeTotalRows[row];
    if (kind == 0) return jev.JEV_TESnn[judge];
    if (kind == 1) return jev.JEV_TCSnn[judge];
    return jev.JEV_TSSnn[judge];
  };
  block::SortItem* order = block::JudgeTotalOrder[kind][judge];
  // Sorting only rearranges the items, so the first count entries of this list must already name
  // the loaded rows, each once.
  std::stable_sort(order, order + count,
                   [&total](const block::SortItem& a, const block::SortItem& b) {
                     return CompareJudgeTotal(total(a.row), total(b.row)) < 0;
                   });
  PlaceTotals(order, count, total, [kind, judge](int row, int16_t place) {
    store::JevRecord& jev = block::JudgeTotalRows[row];
    if (kind == 0) jev.JEV_TEPnn[judge] = place;
    if (kind == 1) jev.JEV_TCPnn[judge] = place;
    if (kind == 2) jev.JEV_TSPnn[judge] = place;
  });
  return 0;
}

int RankOacDeviations() {
  const int count = LoadedEntryCount();
  auto score = [](int row) -> int32_t { return block::ComponentDeviationRows[row].JE4_SCORE; };
  block::SortItem* order = block::OacOrder;
  // OacOrder has the same precondition: its first count items must already hold the loaded rows. A
  // score of 0 sorts last and gets place 0.
  std::stable_sort(order, order + count,
                   [&score](const block::SortItem& a, const block::SortItem& b) {
                     return CompareOacDeviation(score(a.row), score(b.row)) < 0;
                   });
  PlaceTotals(order, count, score,
              [](int row, int16_t place) { block::ComponentDeviationRows[row].JE4_PLACE = place; });
  return 0;
}

}  // namespace skx::scoring
