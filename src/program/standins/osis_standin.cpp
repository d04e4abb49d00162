/*
 * Records starts, restarts and interface choices of the live feed as text lines, without opening
 * or selecting a channel.
 */
#include "program/standins/osis_standin.h"

#include <string>

#include "program/standins/standin_calls.h"

namespace skx::osis {

using standins::RecordStandInCall;

void StartOsis() { RecordStandInCall("StartOsis"); }
void RestartOsisChannels() { RecordStandInCall("RestartOsisChannels"); }

// The choice is not remembered, so a later reset has nothing to undo.
int32_t SelectOsisChannel(int32_t kind, int32_t index) {
  RecordStandInCall("SelectOsisChannel " + std::to_string(kind) + " " + std::to_string(index));
  return 0;
}

int32_t ResetOsisChannelSelection() {
  RecordStandInCall("ResetOsisChannelSelection");
  return 0;
}

}  // namespace skx::osis
