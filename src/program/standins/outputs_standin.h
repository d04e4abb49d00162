// Stand-in for the outputs still to come: the batch
// print. Every call is only logged.
#pragma once

#include <cstdint>

namespace skx::outputs {

void ShowBatchPrint();

}  // namespace skx::outputs
