#include "setup/entries/entry_numbering.h"

#include <algorithm>
#include <memory>

#include "core/block/competition_block.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "setup/entries/entry_comparators.h"
#include "setup/entries/entry_number_order.h"
#include "setup/entries/entry_sort_keys.h"

namespace skx::setup {

int32_t StartingOrderSelection = 0;

namespace {

using Comparator = int (*)(const EntrySortKeys&, const block::ShortSortItem&,
                           const block::ShortSortItem&);

int LoadedEntryCount() { return std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES); }

// order := 0 .. EntryCount - 1 sorted by the comparator on keys taken first.
void BuildIndex(block::ShortSortItem* order, Comparator compare) {
  auto keys = std::make_unique<EntrySortKeys>();
  TakeEntrySortKeys(*keys);
  const int count = LoadedEntryCount();
  for (int n = 0; n < count; ++n) order[n] = {static_cast<int16_t>(n), 0};
  std::sort(order, order + count,
            [&](const block::ShortSortItem& a, const block::ShortSortItem& b) {
              return compare(*keys, a, b) < 0;
            });
}

// Loads the loaded category alone; false when it cannot be loaded.
bool ReloadCategory() {
  block::Live->LoadedSegmentId = -1;
  return scoring::LoadSegment(block::Live->LoadedEventId, block::Live->LoadedCategoryId, -1) >= 0;
}

// Writes position + 1 of each entry of the order into its field, then saves.
void NumberAndSave(const block::ShortSortItem* order, int16_t store::ParRecord::*field) {
  const int count = LoadedEntryCount();
  for (int n = 0; n < count; ++n) block::Entries[order[n].row].*field = static_cast<int16_t>(n + 1);
  StartingOrderSelection = 0;
  // A failed save has been reported by the save itself.
  (void)scoring::SaveSegment();
}

}  // namespace

void BuildEntryIndexBySortRule() { BuildIndex(block::EntryOrder, CompareEntriesForEntryList); }

void BuildEntryIndexByEntryNumber() {
  const int count = LoadedEntryCount();
  for (int n = 0; n < count; ++n) block::EntryOrder[n] = {static_cast<int16_t>(n), 0};
  (void)ResortEntriesByEntryNumber();
}

int32_t SortEntries() {
  ReadEntrySortSettings();
  if (!ReloadCategory()) return 0;
  BuildEntryIndexBySortRule();
  NumberAndSave(block::EntryOrder, &store::ParRecord::PAR_ENTNUM);
  return 0;
}

int32_t NumberEntriesByWorldRank() {
  if (!ReloadCategory()) return 0;
  // DrawOrder is the block's order by world rank.
  BuildIndex(block::DrawOrder, CompareEntriesByWorldRankZeroLast);
  NumberAndSave(block::DrawOrder, &store::ParRecord::PAR_IDXWR);
  return 0;
}

int32_t NumberEntriesByDrawGroup() {
  if (!ReloadCategory()) return 0;
  BuildIndex(block::DrawGroupOrder, CompareEntriesByDrawGroup);
  NumberAndSave(block::DrawGroupOrder, &store::ParRecord::PAR_IDXDL);
  return 0;
}

}  // namespace skx::setup
