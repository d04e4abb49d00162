// Stand-in for the competition run and the judges' system link: what start-up,
// shutdown and the menu ask of them. Every call is only logged.
#pragma once

namespace skx::run {

// 1 while the run window is open; the main window asks before it closes.
extern int RunWindowOpen;
// Switches that menu commands toggle and the run window reads.
extern int InterimCalculationOn;
extern int LiveTechnicalScoreOn;

void OpenIRJudge(int ask);
void CloseIRJudge();
void RestartIRJudge();
void ResyncIRJudge();
void StartBackupReception();
void CloseBackupChannels();
void RestartBackupChannels();
// The text stays owned by the caller.
void ApplyBackupMessage(const char* text);
// command: 40009 manual entry, 40010 entry with the scoring system.
void StartRunEvent(int command);
// 0.
int SendScoreboardCommand(char letter);

}  // namespace skx::run
