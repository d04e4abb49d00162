// Stand-in for the outputs still to come: the output server and the batch
// print. Every call is only logged.
#pragma once

#include <cstdint>

namespace skx::outputs {

void StartOutputServer();
void StopOutputServer();
void ShowBatchPrint();

}  // namespace skx::outputs
