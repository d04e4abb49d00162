// Stand-ins of the outputs' report-table services until the outputs
// register theirs: each logs the call.
#pragma once

#include <cstdint>

namespace skx::scoring {

// Writes nothing. 0.
int32_t StandInFillPprfTable(int32_t report);

// Shows the judges in column order: 'a' to 'n' for positions 1 to 14 and the
// grave accent (no judge) for position 15. 0 (nothing drawn).
int32_t StandInDrawAnonymousSeatOrder(char* order);

}  // namespace skx::scoring
