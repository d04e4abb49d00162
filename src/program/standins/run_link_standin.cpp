/*
 * Records the received text without applying it.
 */
#include "program/standins/run_link_standin.h"

#include <string>

#include "program/standins/standin_calls.h"

namespace skx::run {

using standins::RecordStandInCall;

void ApplyBackupMessage(const char* text) {
  // Null is recorded as an empty text, since std::string cannot append it.
  RecordStandInCall(std::string("ApplyBackupMessage ") + (text ? text : ""));
}

}  // namespace skx::run
