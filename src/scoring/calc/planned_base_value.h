// The base value of the planned program of a performance.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

// The sum of the base values of the 20 planned codes (PRF_PNAEnn), each of
// its own kind, without second-half bonus, with the dance factor of its kind.
int16_t PlannedBaseValueTotal(const store::CatRecord& category, const store::ScpRecord& segment,
                              const store::PrfRecord& performance);

}  // namespace skx::scoring
