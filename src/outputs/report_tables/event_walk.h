// The categories of an event in CAT_ID order, each loaded in turn with its
// first segment, as the medal and nation tables count them. The level that
// was loaded before is loaded again at the end, so the competition block and
// the live record name the same level afterwards.
#pragma once

#include <cstdint>

namespace skx::outputs {

// Calls visit() with each category of the event loaded. The number of
// categories visited.
int WalkEventCategories(int32_t eventId, void (*visit)());

}  // namespace skx::outputs
