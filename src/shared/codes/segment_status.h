// The time-schedule status of a segment, as the result files and the feeds
// read it.
#pragma once

#include <cstdint>

namespace skx::olympic {

// The TIM_STATUS letter of the segment's time-schedule row ('a' "Not Needed /
// Unknown" ... 'h' Official ... 'p' Interrupted); 'a' when the segment has no
// row; the character with code 255 when the schedule table is not open or
// lacks its "SCP_ID" tag.
char GetSegmentStatus(int32_t segmentId);

}  // namespace skx::olympic
