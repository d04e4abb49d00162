// The bests row of a person as the broadcast feeds read it.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::dbsync {

// The BST row whose BST_ID is the given id (a person's PCT_ID), read into a
// zero-filled record; all zero when there is no such row.
store::BstRecord FetchBstRecord(int32_t bestsId);

}  // namespace skx::dbsync
