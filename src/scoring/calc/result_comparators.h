// Comparators of the result orders. Each takes two sort items (their rows
// index the loaded entries and performances) and is negative when the first
// goes first. Wherever names decide, the entries' PAR_NAT and then their
// persons' PCT_FNAMEC are compared.
#pragma once

#include <cstdint>

#include "core/block/competition_block.h"

namespace skx::scoring {

// The first pair byte-wise, on equality the second pair.
int CompareNames(const char* a1, const char* b1, const char* a2, const char* b2);
// The names of two loaded entries.
int CompareEntryNames(int rowA, int rowB);
// A score descending, then the entries' names.
int CompareScoreThenNames(int32_t scoreA, int32_t scoreB, int rowA, int rowB);

// Status groups, then points, the segment's tie value (SCP_MPRIO) and names.
int CompareSegmentResult(const block::SortItem& a, const block::SortItem& b);
// Status and withdrawal groups, then totals, the last segments' places
// (unless pattern dances decide) and names; reads Ranking.
int CompareCategoryResult(const block::SortItem& a, const block::SortItem& b);
// PRF_STNUM ascending, 0 after everything.
int CompareStartNumber(const block::ShortSortItem& a, const block::ShortSortItem& b);

// Orders by the items' own values (the team orders of the feeds).
int CompareSortKey(const block::SortItem& a, const block::SortItem& b);
int CompareSortKeys(const block::SortItem& a, const block::SortItem& b);
// Place; on equal places items marked 'A' after the others, two of them by key.
int CompareTeamSortKey(const block::SortItem& a, const block::SortItem& b);
// Place; on equal places items marked 'A' after the others, two of them by
// the CTE_NAT of their team entries.
int CompareTeamByKeyAndName(const block::SortItem& a, const block::SortItem& b);
// Place, then the entries' names.
int CompareKeyThenName(const block::SortItem& a, const block::SortItem& b);
// 16-bit values descending.
int CompareShortDescending(int16_t a, int16_t b);

}  // namespace skx::scoring
