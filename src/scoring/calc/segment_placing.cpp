/*
 * Sorts SegmentOrder and then walks it once to hand out places and indexes. Entries equal in
 * points and tie value share a place, while the index counts on for every row. The rows in
 * SegmentOrder must be set before the call, since only their order and places change here.
 */
#include "scoring/calc/segment_placing.h"

#include <algorithm>

#include "core/block/competition_block.h"
#include "scoring/calc/result_comparators.h"

namespace skx::scoring {

int PlaceSegment() {
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  block::SortItem* order = block::SegmentOrder;
  std::stable_sort(order, order + count, [](const block::SortItem& a, const block::SortItem& b) {
    return CompareSegmentResult(a, b) < 0;
  });

  const char tieRule = block::CurrentSegment->SCP_MPRIO;
  const int slot = block::Live->SegmentIndex;
  int16_t place = 1;
  int32_t previousPoints = -999;
  int32_t previousTie = 0;
  for (int k = 0; k < count; ++k) {
    const int row = order[k].row;
    store::PrfRecord& performance = block::Performances[row];
    const int32_t points = performance.PRF_POINTS;
    // With a rule other than '0', '1' or '2' the tie value never changes, so points alone separate
    // places.
    int32_t tie = previousTie;
    if (tieRule == '1') tie = performance.PRF_M1TOT;
    if (tieRule == '2') tie = performance.PRF_M2TOT;
    if (tieRule == '0') tie = 0;

    int16_t itemPlace = 0;
    if (points != 0) {
      // Points of 9000, 8500, 8500 and 8000 with equal tie values give places 1, 2, 2 and 4. A
      // score of 0 gets place 0 but still an index.
      if (points != previousPoints || tie != previousTie) place = static_cast<int16_t>(k + 1);
      itemPlace = place;
    }
    previousPoints = points;
    previousTie = tie;

    order[k].place = itemPlace;
    block::OldPerformances[row].PER_PLACE = itemPlace;
    block::OldPerformances[row].PER_INDEX = static_cast<int16_t>(k + 1);
    performance.PRF_PLACE = itemPlace;
    performance.PRF_INDEX = static_cast<int16_t>(k + 1);
    if (slot >= 0 && slot < block::SEGMENT_SLOTS) {
      store::ParRecord& entry = block::Entries[row];
      entry.PAR_PLACEn[slot] = performance.PRF_PLACE;
      entry.PAR_INDEXn[slot] = performance.PRF_INDEX;
      entry.PAR_POINTn[slot] = performance.PRF_POINTS;
      entry.PAR_STATn[slot] = performance.PRF_STAT;
    }
  }
  return 0;
}

}  // namespace skx::scoring
