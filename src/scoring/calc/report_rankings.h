// Small rankings of the report tables: the medal table, the entries per
// nation, the judges' totals and the per-judge total rows of the evaluation
// reports. The report code fills the tables, then calls these.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

inline constexpr int MEDAL_TABLE_ROWS = 20;
inline constexpr int NATION_ENTRY_ROWS = 40;

// One row of the entries-per-nation table with its nation's sort texts.
struct NationEntryRow {
  store::NenRecord record;
  char NAT_SORT[6];
  char NAT_IOC[6];
};

extern store::MesRecord MedalTable[MEDAL_TABLE_ROWS];
extern NationEntryRow NationEntryTable[NATION_ENTRY_ROWS];

// Rows without medals after; gold, silver, bronze descending.
int CompareMedals(const store::MesRecord& a, const store::MesRecord& b);
// Rows without medals after; the total descending; the nation ascending.
int CompareMedalTotal(const store::MesRecord& a, const store::MesRecord& b);
// Rows without nation after; then the given name text ascending.
int CompareNationEntryName(const NationEntryRow& a, const NationEntryRow& b, const char* nameA,
                           const char* nameB);
// Total 0 after; totals descending (the judges' totals and the deviations).
int CompareJudgeTotal(int32_t a, int32_t b);
int CompareOacDeviation(int32_t a, int32_t b);

// MES_RANK by medals and MES_RANKBT by the total, shared on equal counts,
// and the tie flags MES_TIER and MES_TIERBT. 0.
int RankMedalTable();

// NEN_IINDEX by the nations' sort key and NEN_NINDEX by their IOC code
// (0-based positions; rows without nation last). 0.
int SortNationEntries();

// Places of one judge's totals (kind 0 technical, 1 component, 2 segment)
// among the loaded performances, from JudgeTotalRows into
// JEV_TEPnn/JEV_TCPnn/JEV_TSPnn. 0; -1 for a kind or judge out of range.
int RankJudgeTotals(int kind, int judge);

// Places of the per-judge total rows (JE4_SCORE into JE4_PLACE). 0.
int RankOacDeviations();

}  // namespace skx::scoring
