// The time-schedule row of a segment as "Time data" opens it: the segment's
// row, or a new one with the defaults of a segment that was never scheduled.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::setup {

inline constexpr int32_t JUDGING_DEFAULT_SECONDS = 120;
inline constexpr int32_t RESURFACING_DEFAULT_SECONDS = 900;

// The defaults of a new row of the segment, dated today.
void SetNewScheduleRow(const store::CatRecord& category, const store::ScpRecord& segment,
                       int32_t id, store::TimRecord& schedule);

// Reads the segment's row into schedule, appending it first when there is
// none (the append goes to no peer). 0, or -1 when TIM has no tag "SCP_ID"
// or the row cannot be made.
[[nodiscard]] int ReadOrCreateScheduleRow(const store::CatRecord& category,
                                          const store::ScpRecord& segment,
                                          store::TimRecord& schedule);

}  // namespace skx::setup
