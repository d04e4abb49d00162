// Every event or segment of the data folder as a list, newest (highest id)
// first.
#pragma once

#include <cstdint>
#include <vector>

#include "core/store/records.h"

namespace skx::setup {

// Empties the list and fills it with every EVT row, by descending EVT_ID.
// 0, or -1 when EVT has no tag "EVT_ID" (the list stays empty).
[[nodiscard]] int ListEvents(std::vector<store::EvtRecord>& events);
// The same for SCP by descending SCP_ID (tag "SCP_ID").
[[nodiscard]] int ListSegments(std::vector<store::ScpRecord>& segments);

}  // namespace skx::setup
