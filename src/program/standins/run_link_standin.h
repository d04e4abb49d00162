// Stand-in for the competition run and the judges' system link: what start-up,
// shutdown and the menu ask of them. Every call is only logged.
#pragma once

namespace skx::run {

void OpenIRJudge(int ask);
void CloseIRJudge();
void RestartIRJudge();
void ResyncIRJudge();
void StartBackupReception();
void CloseBackupChannels();
void RestartBackupChannels();
// The text stays owned by the caller.
void ApplyBackupMessage(const char* text);

}  // namespace skx::run
