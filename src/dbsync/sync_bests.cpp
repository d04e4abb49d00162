#include "dbsync/sync_bests.h"

#include "core/store/accessors.h"

namespace skx::dbsync {

store::BstRecord FetchBstRecord(int32_t bestsId) {
  store::BstRecord bests{};
  // Ids below 1 name no row (-1 would read the table's current row).
  if (bestsId <= 0) return bests;
  if (store::BstAccess(bestsId, store::ACCESS_READ, &bests) != 0) bests = store::BstRecord{};
  return bests;
}

}  // namespace skx::dbsync
