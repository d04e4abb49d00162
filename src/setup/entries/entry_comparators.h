// The orders of a category's loaded entries. Each comparator takes the keys
// taken before the sort (TakeEntrySortKeys) and two items of an index array
// of the loaded entries, and returns a negative number when the first comes
// first, positive when the second does. Entries that the rule itself does not
// tell apart are ordered by PAR_ID and then by loaded row, so every order is
// total and any sort gives the same result.
#pragma once

#include "core/block/competition_block.h"
#include "setup/entries/entry_sort_keys.h"

namespace skx::setup {

// PAR_CSNAM, byte-wise.
int CompareEntriesByClub(const EntrySortKeys& keys, const block::ShortSortItem& a,
                         const block::ShortSortItem& b);
// The nations' sort keys, byte-wise.
int CompareEntriesByNationSort(const EntrySortKeys& keys, const block::ShortSortItem& a,
                               const block::ShortSortItem& b);
// Family name in upper case, then given name as stored, byte-wise.
int CompareEntriesByName(const EntrySortKeys& keys, const block::ShortSortItem& a,
                         const block::ShortSortItem& b);
// Complete name in upper case, byte-wise.
int CompareEntriesByTeamName(const EntrySortKeys& keys, const block::ShortSortItem& a,
                             const block::ShortSortItem& b);
// Withdrawn ('W') last; then the club order when the club flag was set, else
// the nation order when the nation flag was set; then the complete name in a
// synchronized category and the family and given name in any other.
int CompareEntriesForEntryList(const EntrySortKeys& keys, const block::ShortSortItem& a,
                               const block::ShortSortItem& b);
// Withdrawn last; when either has a world rank, one without comes last
// (zeroFirst 0) or first (zeroFirst 1) and two ranks ascend; then the random
// world rank ascending; then the entry-list order.
int CompareEntriesByRank(const EntrySortKeys& keys, const block::ShortSortItem& a,
                         const block::ShortSortItem& b, int zeroFirst);
int CompareEntriesByWorldRankZeroLast(const EntrySortKeys& keys, const block::ShortSortItem& a,
                                      const block::ShortSortItem& b);
int CompareEntriesByWorldRankZeroFirst(const EntrySortKeys& keys, const block::ShortSortItem& a,
                                       const block::ShortSortItem& b);
// Withdrawn last; the draw groups in the blocks 1 (and every unknown group),
// 2, 5, 3, then 0 and 4 together; within the last block the entry-list order,
// within the others the world-rank order with unranked entries last.
int CompareEntriesByDrawGroup(const EntrySortKeys& keys, const block::ShortSortItem& a,
                              const block::ShortSortItem& b);

}  // namespace skx::setup
