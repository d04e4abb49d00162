// The data receive threads hand to the main window with a blocking send,
// applied here on the user-interface thread: database synchronisation records
// and requests, and the backup mirror's texts.
#pragma once

#include <cstdint>

namespace skx {

// A backup mirror text (lParam: the text, which stays the sender's).
inline constexpr int CMD_BACKUP_TEXT = 2034;

// Applies one thread command (the SYNC_CMD_* of the synchronisation or
// CMD_BACKUP_TEXT) whose object is lParam. Takes ownership of the
// synchronisation objects and frees them; other ids are ignored.
void ApplyThreadCommand(int command, intptr_t lParam);

}  // namespace skx
