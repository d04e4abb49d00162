/*
 * Connects the data store's changes to the record writer and the channels' send queue, and passes
 * the apply hooks on to the receiving side.
 */
#include "dbsync/sync_install.h"

#include "core/store/sync_link.h"
#include "dbsync/sync_fields.h"
#include "dbsync/sync_format.h"
#include "dbsync/sync_links.h"
#include "dbsync/sync_tables.h"

namespace skx::dbsync {

namespace {

std::string EncodeChange(const char* code, const void* newRecord, const void* oldRecord,
                         int sendAll) {
  const SyncTable* table = FindSyncTable(code);
  if (table == nullptr) return std::string();
  return EncodeSyncRecord(*table, newRecord, oldRecord, sendAll != 0);
}

void Queue(const char* text, int target, int force) {
  // An empty text means that EncodeChange found no table for the code, so nothing is sent.
  if (text[0] != '\0') QueueSyncMessage(text, target, force != 0);
}

}  // namespace

void InstallDatabaseSync(SyncApplyHooks hooks) {
  SetSyncApplyHooks(hooks);
  store::SetSyncLink({EncodeChange, EncodeDeleteSync, Queue});
}

}  // namespace skx::dbsync
