// Recalculation of a whole category, segment by segment, from the places
// and points of its performances.
#pragma once

#include <cstdint>

namespace skx::scoring {

// Asks for the category (the loaded one proposed), then loads, scores,
// ranks and saves each of its segments in order and rebuilds each one's
// panel table. The entries' segment columns and totals are cleared after
// the first segment's load, so that they are built again. 0; -1 when
// cancelled, when the event or category cannot be read, or when a segment
// cannot be loaded or saved (the remaining segments are then left alone).
[[nodiscard]] int32_t RecalculateCategory();

// TEC_TYPE of the loaded event's team competition; ' ' when there is none.
char EventTeamCompetitionType();

// Empties PRF_RJORD of every performance of the segment. The kit's result
// of the last move (end of file when the walk ended).
[[nodiscard]] int32_t ClearSegmentJudgeOrder(int32_t segmentId);

}  // namespace skx::scoring
