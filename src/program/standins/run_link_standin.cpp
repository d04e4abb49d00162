#include "program/standins/run_link_standin.h"

#include <string>

#include "program/standins/standin_calls.h"

namespace skx::run {

using standins::RecordStandInCall;

int RunWindowOpen = 0;
int InterimCalculationOn = 0;
int LiveTechnicalScoreOn = 0;

void OpenIRJudge(int ask) { RecordStandInCall("OpenIRJudge " + std::to_string(ask)); }
void CloseIRJudge() { RecordStandInCall("CloseIRJudge"); }
void RestartIRJudge() { RecordStandInCall("RestartIRJudge"); }
void ResyncIRJudge() { RecordStandInCall("ResyncIRJudge"); }
void StartBackupReception() { RecordStandInCall("StartBackupReception"); }
void CloseBackupChannels() { RecordStandInCall("CloseBackupChannels"); }
void RestartBackupChannels() { RecordStandInCall("RestartBackupChannels"); }

void ApplyBackupMessage(const char* text) {
  RecordStandInCall(std::string("ApplyBackupMessage ") + (text ? text : ""));
}

void StartRunEvent(int command) { RecordStandInCall("StartRunEvent " + std::to_string(command)); }

int SendScoreboardCommand(char letter) {
  RecordStandInCall(std::string("SendScoreboardCommand ") + letter);
  return 0;
}

}  // namespace skx::run
