// The data receive threads hand to the main window with a blocking send,
// applied here on the user-interface thread: database synchronisation records
// and requests, and the backup mirror's texts; and the output server's tasks,
// which it posts.
#pragma once

#include <cstdint>

namespace skx {

// A backup mirror text (lParam: the text, which stays the sender's).
inline constexpr int CMD_BACKUP_TEXT = 2034;

// Applies one thread command (the SYNC_CMD_* of the synchronisation,
// CMD_BACKUP_TEXT or the output server's command) whose object is lParam.
// Takes ownership of the synchronisation objects and the output server's
// tasks and frees them; other ids are ignored.
void ApplyThreadCommand(int command, intptr_t lParam);

}  // namespace skx
