// Warm-up groups: their default sizes from the number of skaters and the
// largest group of the category and segment, and the group of every loaded
// performance from the sizes and the starting order.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::setup {

// The segment holds the sizes of at most this many groups (SCP_WUG01-25).
inline constexpr int WARM_UP_GROUPS = 25;

// The largest group by category type, segment type and level.
int MaxWarmUpGroupSizeFor(const store::CatRecord& category, char segmentType);
// The same for the loaded category and segment.
int MaxWarmUpGroupSize();

// SCP_WUG01-25 of the segment for that many skaters, largest group from the
// loaded category and segment. Groups of the largest size come first, the
// last groups filled up so that no group is larger than the one after it.
// When 25 groups of the largest size cannot hold the skaters, the 25 groups
// grow beyond it (a warning says so) rather than leave skaters without a
// group. 0.
int CalcWarmUpGroupSizes(store::ScpRecord& segment, int skaters);
// The same with the largest group given.
void CalcWarmUpGroupSizesOf(int16_t (&sizes)[WARM_UP_GROUPS], int skaters, int largest);

// Sizes for the loaded entries that have a start number; the segment row is
// written. 0, or -1 when it could not be written.
[[nodiscard]] int RecalcWarmUpGroups();

// PRF_STGNUM of every loaded performance from the loaded segment's sizes, in
// starting order: entries with a start number get groups 1, 2, ... (the
// group advances by at most one per position and never beyond 25, so
// positions beyond the sizes stay in group 25); the others get 0. 0.
int AssignWarmUpGroups();

}  // namespace skx::setup
