/*
 * Writes one info line to the program log and changes nothing else.
 */
#include "scoring/segment/standin_rule_slots.h"

#include "core/log/log.h"

namespace skx::scoring {

void StandInClearRuleSlots() {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Stand-in: ClearRuleSlots");
}

}  // namespace skx::scoring
