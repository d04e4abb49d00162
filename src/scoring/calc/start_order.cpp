/*
 * Refills StartOrder with the row numbers on each call, so an earlier order has no influence, and
 * sorts it stably, which keeps entries with equal start numbers in row order.
 */
#include "scoring/calc/start_order.h"

#include <algorithm>

#include "core/block/competition_block.h"
#include "scoring/calc/result_comparators.h"

namespace skx::scoring {

int SortByStartNumber() {
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  for (int n = 0; n < count; ++n) block::StartOrder[n].row = static_cast<int16_t>(n);
  std::stable_sort(block::StartOrder, block::StartOrder + count,
                   [](const block::ShortSortItem& a, const block::ShortSortItem& b) {
                     return CompareStartNumber(a, b) < 0;
                   });
  return 0;
}

}  // namespace skx::scoring
