// Default durations of a new schedule row that depend on the category and
// the segment.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::setup {

// Seconds of one warm-up group (TIM_WARMUP).
int32_t DefaultWarmUpSeconds(const store::CatRecord& category, const store::ScpRecord& segment);

// Seconds of the introduction of each performance (TIM_LSTWGR): 60 for a
// synchronized category, else 0.
int32_t DefaultLastGroupSeconds(const store::CatRecord& category);

}  // namespace skx::setup
