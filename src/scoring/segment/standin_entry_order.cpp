/*
 * Logs at info level and returns 0, the success result, with EntryOrder untouched.
 */
#include "scoring/segment/standin_entry_order.h"

#include "core/log/log.h"

namespace skx::scoring {

int32_t StandInResortEntriesByEntryNumber() {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Stand-in: ResortEntriesByEntryNumber");
  return 0;
}

}  // namespace skx::scoring
