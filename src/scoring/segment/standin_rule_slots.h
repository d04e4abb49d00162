// Stand-in for the table-rule verification: logs the call; there are no
// rule slots to forget yet.
#pragma once

#include <cstdint>

namespace skx::scoring {

void StandInClearRuleSlots();

}  // namespace skx::scoring
