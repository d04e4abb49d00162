// Stand-in for the panel table of the reports: logs the call and writes
// nothing. 0.
#pragma once

#include <cstdint>

namespace skx::scoring {

int32_t StandInFillSegmentPanelTable(int32_t segmentId);

}  // namespace skx::scoring
