// Handing received texts to the user-interface thread and applying them
// there: a request goes to the answers, a change is decoded by its table's
// reader and written, appended or deleted without a new change text, so a
// received change is never sent back nor passed to the other channel.
#pragma once

#include <cstdint>
#include <string>

#include "dbsync/sync_objects.h"

namespace skx::ui {
struct Window;
}

namespace skx::dbsync {

// What the program names at start-up: the window whose command handling
// applies the SYNC_CMD_* objects (it calls ApplySyncCommand), and what to do
// after every applied change (the outputs reload their data first). Without
// a window the objects are applied on the user-interface thread directly.
struct SyncApplyHooks {
  ui::Window* mainWindow = nullptr;
  void (*changeApplied)() = nullptr;
};
void SetSyncApplyHooks(SyncApplyHooks hooks);

// Receive thread: splits the text and hands it to the user-interface thread,
// returning once it has been applied or answered. A text without operation
// and code, or a request without its three numbers, is dropped and logged.
void DispatchSyncMessage(const std::string& text, int channel);

// User-interface thread: decodes a change and applies it. The change stays
// the caller's.
void DecodeSyncChange(const ReceivedSyncChange* change);

// The main window's handling of SYNC_CMD_UPDATE, _INSERT, _DELETE, _REQUEST
// and _RECORD: applies the object and frees it. False for other commands.
bool ApplySyncCommand(int command, intptr_t lParam);

}  // namespace skx::dbsync
