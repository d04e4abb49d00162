// Stand-in for the category chooser of the event setup: logs the call and
// confirms the proposed ids. 1.
#pragma once

#include <cstdint>

namespace skx::scoring {

int32_t StandInSelectCategory(int32_t* eventId, int32_t* categoryId);

}  // namespace skx::scoring
