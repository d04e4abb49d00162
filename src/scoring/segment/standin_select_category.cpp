/*
 * Logs both proposed ids and returns 1 with them unchanged; both pointers must be valid, since
 * they are read.
 */
#include "scoring/segment/standin_select_category.h"

#include "core/log/log.h"

namespace skx::scoring {

int32_t StandInSelectCategory(int32_t* eventId, int32_t* categoryId) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Stand-in: SelectCategory %d %d",
             static_cast<int>(*eventId), static_cast<int>(*categoryId));
  return 1;
}

}  // namespace skx::scoring
