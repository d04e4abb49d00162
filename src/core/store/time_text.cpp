#include "core/store/time_text.h"

#include "core/util/times.h"

namespace skx::store {

int32_t TimeSeconds(const char* text) { return HmsToSeconds(text); }

// A copy of the utilities' shared buffer, so the text survives the next conversion.
std::string TimeText(int32_t seconds) { return SecondsToHms(seconds); }

}  // namespace skx::store
