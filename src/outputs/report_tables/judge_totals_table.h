// JEV: per performance of the loaded segment, each printed judge position's
// technical, component and segment total and their places.
#pragma once

#include <cstdint>

namespace skx::outputs {

// Loads the level of the live record again, draws the segment's anonymous
// order when it has none (and stores it with the segment), then rewrites the
// JEV row of every loaded performance. 0, or -1 when the level cannot be
// loaded (nothing is written).
int32_t FillJevTable();

}  // namespace skx::outputs
