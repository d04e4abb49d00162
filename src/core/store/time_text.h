// Time fields: "%02d:%02d:%02d" texts in the tables, seconds in memory.
#pragma once

#include <cstdint>
#include <string>

namespace skx::store {

// Up to three numbers separated by ':' (hours, minutes, seconds; a missing
// part counts 0) as seconds.
int32_t TimeSeconds(const char* text);

// "%02d:%02d:%02d" of the seconds; a negative value counts as 0.
std::string TimeText(int32_t seconds);

}  // namespace skx::store
