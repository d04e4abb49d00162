#include "program/standins/run_link_standin.h"

#include <string>

#include "program/standins/standin_calls.h"

namespace skx::run {

using standins::RecordStandInCall;

void StartBackupReception() { RecordStandInCall("StartBackupReception"); }
void CloseBackupChannels() { RecordStandInCall("CloseBackupChannels"); }
void RestartBackupChannels() { RecordStandInCall("RestartBackupChannels"); }

void ApplyBackupMessage(const char* text) {
  RecordStandInCall(std::string("ApplyBackupMessage ") + (text ? text : ""));
}

}  // namespace skx::run
