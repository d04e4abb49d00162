// Local calendar time.
#pragma once

#include <cstdint>
#include <ctime>

namespace skx {

// Converts a local calendar time to seconds since 1970 and normalises the
// record (out-of-range fields carried over, day of the week and of the year
// filled in). -1 when the time cannot be represented.
int64_t MakeTime64(std::tm* time);

}  // namespace skx
