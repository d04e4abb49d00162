// The 21 synchronised tables by their codes, with the fields each sends in
// its change texts.
#pragma once

#include <span>

#include "dbsync/sync_fields.h"

namespace skx::dbsync {

// The table with this code, or null for any other code.
const SyncTable* FindSyncTable(const char* code);

// Every synchronised table.
std::span<const SyncTable> SyncTables();

}  // namespace skx::dbsync
