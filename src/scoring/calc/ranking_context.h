// What the category comparator needs to know about the segments played so
// far. Set by the category and group rankings, read by
// CompareCategoryResult; program-wide, user-interface thread only.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

struct RankingContext {
  int32_t last;           // slot 0-5 of the last segment with places; 0 when none
  int32_t previous;       // last - 1, 0 when last is 0
  int32_t earlier;        // previous - 1, 0 when previous is 0
  int32_t played;         // last + 1 when any slot has places, else 0
  int32_t patternDances;  // 1 when the segments at last, previous and earlier are pattern dances
};

extern RankingContext Ranking;

// Sets last, previous and earlier from the loaded entries' segment places,
// and, unless keepPlayed, also played and patternDances.
void FillRankingContext(bool keepPlayed);

// SCP_TYPE of the first segment slot in which the entry's PAR_STATn is 'I';
// ' ' when none.
char WithdrawalSegmentType(const store::ParRecord& entry);

}  // namespace skx::scoring
