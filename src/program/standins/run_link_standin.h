// Stand-in for the backup mirror of the competition run: what start-up,
// shutdown and the menu ask of it. Every call is only logged.
#pragma once

namespace skx::run {

void StartBackupReception();
void CloseBackupChannels();
void RestartBackupChannels();
// The text stays owned by the caller.
void ApplyBackupMessage(const char* text);

}  // namespace skx::run
