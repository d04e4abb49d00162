/*
 * Widens mktime's result to 64 bits, normalising the caller's record in place.
 */
#include "core/util/calendar.h"

namespace skx {

int64_t MakeTime64(std::tm* time) { return static_cast<int64_t>(std::mktime(time)); }

}  // namespace skx
