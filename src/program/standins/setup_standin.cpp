#include "program/standins/setup_standin.h"

#include "program/standins/standin_calls.h"

namespace skx::setup {

using standins::RecordStandInCall;


}  // namespace skx::setup
