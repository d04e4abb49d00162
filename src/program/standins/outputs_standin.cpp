/*
 * Records the batch print command by name through RecordStandInCall and prints nothing.
 */
#include "program/standins/outputs_standin.h"

#include <string>

#include "program/standins/standin_calls.h"

namespace skx::outputs {

using standins::RecordStandInCall;

void ShowBatchPrint() { RecordStandInCall("ShowBatchPrint"); }

}  // namespace skx::outputs
