/*
 * Reads a segment's status letter from the time-schedule table, selecting the segment tag before
 * the row is sought.
 */
#include "shared/codes/segment_status.h"

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"

namespace skx::olympic {

char GetSegmentStatus(int32_t segmentId) {
  if (store::TimTable == nullptr || store::SelectTag(store::TimTable, "SCP_ID") != 0)
    return static_cast<char>(255);
  // A failed read counts as no row.
  store::TimRecord row{};
  if (store::TimAccessBySegment(segmentId, store::ACCESS_READ, &row) != 0) return 'a';
  return row.TIM_STATUS;
}

}  // namespace skx::olympic
