/*
 * Totals the segment points of each loaded entry into PAR_TPOINT, sorts an array of row references
 * with the category comparator and walks it once to hand out places and running indexes. The group
 * ranking and the category ranking share PAR_TPOINT and the Ranking context, so the group pass
 * runs first and the category pass then refills both. In a full update, qualification and points
 * needed follow the ranking.
 */
#include "scoring/calc/category_ranking.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "core/block/competition_block.h"
#include "scoring/calc/qualification.h"
#include "scoring/calc/ranking_context.h"
#include "scoring/calc/result_comparators.h"

namespace skx::scoring {

namespace {

int LoadedEntryCount() { return std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES); }

int32_t SegmentPointsTotal(const store::ParRecord& entry) {
  int32_t total = 0;
  for (int16_t points : entry.PAR_POINTn) total += points;
  return total;
}

// The sort is stable, so items that compare equal keep the order they had on entry. The array must
// already hold its row numbers, since nothing here fills them.
void SortByCategoryResult(block::SortItem* order, int count) {
  std::stable_sort(order, order + count, [](const block::SortItem& a, const block::SortItem& b) {
    return CompareCategoryResult(a, b) < 0;
  });
}

bool SlotPlacesDiffer(const store::ParRecord& a, const store::ParRecord& b) {
  // The slot numbers come from the Ranking context, so FillRankingContext has to run before any
  // walk that lets places decide.
  for (int slot : {Ranking.last, Ranking.previous, Ranking.earlier}) {
    if (a.PAR_PLACEn[slot] != b.PAR_PLACEn[slot]) return true;
  }
  return false;
}

// Walks a sorted order and hands each item its place: a new place when the
// total differs from the previous item's, or (when placesDecide) one of the
// last three segment places does; a total of 0 gives place 0.
template <typename Write>
void WalkPlaces(block::SortItem* order, int count, bool placesDecide, Write write) {
  int16_t place = 1;
  int32_t previousTotal = -999;
  const store::ParRecord* previous = nullptr;
  for (int k = 0; k < count; ++k) {
    const store::ParRecord& entry = block::Entries[order[k].row];
    const int32_t total = entry.PAR_TPOINT;
    int16_t itemPlace = 0;
    // An item with total 0 gets place 0, yet k still advances. Sorted totals 500, 500, 400, 0 give
    // places 1, 1, 3, 0 when segment places do not separate the first two.
    if (total != 0) {
      if (total != previousTotal ||
          (placesDecide && previous != nullptr && SlotPlacesDiffer(entry, *previous))) {
        place = static_cast<int16_t>(k + 1);
      }
      itemPlace = place;
    }
    previousTotal = total;
    previous = &entry;
    order[k].place = itemPlace;
    write(order[k].row, k, itemPlace);
  }
}

}  // namespace

int UpdateCategoryResult() {
  if (block::LoadedEvent->EVT_TYPE != 'T') return 0;
  const int result = RankCategoryResult();
  MarkQualified();
  CalcPointsNeeded();
  return result;
}

int RankCategoryResult() {
  const int count = LoadedEntryCount();
  // This has to come before the totals below: RankGroupResult sets PAR_TPOINT to 0 for entries
  // outside the group and fills the ranking context in its group mode.
  if (block::CurrentSegment->SCP_GROUP[0] != '\0') {
    RankGroupResult(block::CurrentSegment->SCP_GROUP);
  } else {
    for (int k = 0; k < block::MAX_ENTRIES; ++k) block::GroupOrder[k].place = 0;
  }
  FillRankingContext(false);
  for (int n = 0; n < count; ++n)
    block::Entries[n].PAR_TPOINT = SegmentPointsTotal(block::Entries[n]);

  SortByCategoryResult(block::CategoryOrder, count);
  // With exactly one pattern dance and more than one segment played, entries with equal totals
  // share a place whatever their segment places were.
  const bool placesDecide = !(Ranking.patternDances == 1 && Ranking.played > 1);
  const int slot = block::CurrentSegment->SCP_NWCAT;
  WalkPlaces(block::CategoryOrder, count, placesDecide, [slot](int row, int k, int16_t place) {
    store::ParRecord& entry = block::Entries[row];
    entry.PAR_INDEX = static_cast<int16_t>(k + 1);
    entry.PAR_TPLACE = place;
    // SCP_NWCAT counts from 1. A value outside the slots leaves the intermediate places untouched,
    // while PAR_TPLACE and PAR_INDEX are still written.
    if (slot >= 1 && slot <= block::SEGMENT_SLOTS) {
      entry.PAR_IPLACn[slot - 1] = entry.PAR_TPLACE;
      entry.PAR_IINDXn[slot - 1] = entry.PAR_INDEX;
    }
  });
  return 0;
}

int RankGroupResult(const char* group) {
  const int count = LoadedEntryCount();
  FillRankingContext(true);
  for (int n = 0; n < count; ++n) {
    store::ParRecord& entry = block::Entries[n];
    // The total of 0 is what makes WalkPlaces give entries of other groups place 0; they still
    // receive a GroupIndex.
    entry.PAR_TPOINT = std::strcmp(entry.PAR_GROUP, group) == 0 ? SegmentPointsTotal(entry) : 0;
  }
  SortByCategoryResult(block::GroupOrder, count);
  WalkPlaces(block::GroupOrder, count, true, [](int row, int k, int16_t place) {
    block::Entries[row].GroupPlace = place;
    block::Entries[row].GroupIndex = static_cast<int16_t>(k + 1);
  });
  return 0;
}

}  // namespace skx::scoring
