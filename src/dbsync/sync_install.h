// Puts the synchronisation in place of the data store's stand-in: every
// synchronised write and delete of the accessors becomes a change text on
// the sync channels.
#pragma once

#include "dbsync/sync_dispatch.h"

namespace skx::dbsync {

void InstallDatabaseSync(SyncApplyHooks hooks);

}  // namespace skx::dbsync
