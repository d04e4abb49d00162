/*
 * Logs each service call and returns 0 in place of the real work.
 */
#include "scoring/judges/report_services_standins.h"

#include "core/log/log.h"

namespace skx::scoring {

int32_t StandInFillPprfTable(int32_t report) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Stand-in: FillPprfTable %d",
             static_cast<int>(report));
  return 0;
}

int32_t StandInDrawAnonymousSeatOrder(char* order) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Stand-in: DrawAnonymousSeatOrder");
  // The order takes 15 letters and a terminator, so the buffer needs at least 16 bytes.
  for (int p = 0; p < 14; ++p) order[p] = static_cast<char>('a' + p);
  order[14] = '`';
  order[15] = '\0';
  return 0;
}

}  // namespace skx::scoring
