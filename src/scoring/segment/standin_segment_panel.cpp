/*
 * Logs the requested segment id and returns 0, so callers go on as after a rebuild.
 */
#include "scoring/segment/standin_segment_panel.h"

#include "core/log/log.h"

namespace skx::scoring {

int32_t StandInFillSegmentPanelTable(int32_t segmentId) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Stand-in: FillSegmentPanelTable %d",
             static_cast<int>(segmentId));
  return 0;
}

}  // namespace skx::scoring
