#include "feeds/odf/odf_places.h"

#include <algorithm>

#include "core/block/competition_block.h"
#include "scoring/calc/result_comparators.h"

namespace skx::feeds {

bool HasEqualCategoryPlace(int32_t entryId, int16_t place) {
  if (place == 0) return false;
  for (int i = 0; i < block::MAX_ENTRIES; ++i) {
    const int row = block::SegmentOrder[i].row;
    if (row < 0 || row >= block::MAX_ENTRIES) continue;
    const store::ParRecord& other = block::Entries[row];
    if (other.PAR_STAT == '\0' || other.PAR_STAT == ' ' || other.PAR_STAT == 'W') continue;
    if (other.PAR_ID != entryId && other.PAR_TPLACE == place) return true;
  }
  return false;
}

std::vector<block::SortItem> LoadedTeamOrder(int16_t store::CteRecord::*key) {
  std::vector<block::SortItem> order;
  for (int t = 0; t < block::MAX_TEAM_ENTRIES; ++t)
    if (block::TeamEntries[t].CTE_ID > 0)
      order.push_back(block::SortItem{static_cast<int16_t>(t), block::TeamEntries[t].*key, 0, 0});
  std::stable_sort(order.begin(), order.end(),
                   [](const block::SortItem& a, const block::SortItem& b) {
                     return scoring::CompareSortKey(a, b) < 0;
                   });
  return order;
}

}  // namespace skx::feeds
