/*
 * Records the two import commands by name through RecordStandInCall; the owner window is ignored
 * and no message is read.
 */
#include "program/standins/exchange_standin.h"

#include <string>

#include "program/standins/standin_calls.h"

namespace skx::exchange {

using standins::RecordStandInCall;

void ImportCrsMessage(ui::Window*) { RecordStandInCall("ImportCrsMessage"); }

// Neither text may be null, as both are appended to a std::string.
void ImportOdfInitialDownload(ui::Window*, const char* documentType, const char* function) {
  RecordStandInCall(std::string("ImportOdfInitialDownload ") + documentType + " " + function);
}

}  // namespace skx::exchange
