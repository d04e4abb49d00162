/*
 * Tells whether another entry shares a place, and orders the loaded teams, reading the shared
 * competition block directly. The three place tests differ only in the field they hand to one
 * common scan over the segment order, so the block has to be loaded before a call.
 */
#include "feeds/odf/odf_places.h"

#include <algorithm>

#include "core/block/competition_block.h"
#include "scoring/calc/result_comparators.h"

namespace skx::feeds {

bool IsListedEntry(const store::ParRecord& entry) {
  return entry.PAR_STAT != '\0' && entry.PAR_STAT != ' ' && entry.PAR_STAT != 'W';
}

bool HasEqualEntryPlace(int32_t entryId, int16_t place,
                        const std::function<int16_t(int entry)>& placeOf) {
  // Unplaced entries hold 0; without this exit they would count as tied with each other.
  if (place <= 0) return false;
  for (int position = 0; position < block::MAX_ENTRIES; ++position) {
    const int i = block::SegmentOrder[position].row;
    if (i < 0 || i >= block::MAX_ENTRIES) continue;
    const store::ParRecord& other = block::Entries[i];
    // An entry is told apart by PAR_ID: with places 1, 2, 2 both entries on 2 get true and the
    // first gets false.
    if (IsListedEntry(other) && other.PAR_ID != entryId && placeOf(i) == place) return true;
  }
  return false;
}

bool HasEqualCategoryPlace(int32_t entryId, int16_t place) {
  return HasEqualEntryPlace(entryId, place, [](int i) { return block::Entries[i].PAR_TPLACE; });
}

bool HasEqualSegmentPlace(int32_t entryId, int16_t place) {
  return HasEqualEntryPlace(entryId, place, [](int i) { return block::Performances[i].PRF_PLACE; });
}

bool HasEqualSlotPlace(int32_t entryId, int16_t place, int slot) {
  // The slot indexes PAR_PLACEn, so it is checked before the scan reads the array.
  if (slot < 0 || slot >= block::SEGMENT_SLOTS) return false;
  return HasEqualEntryPlace(entryId, place,
                            [slot](int i) { return block::Entries[i].PAR_PLACEn[slot]; });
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
