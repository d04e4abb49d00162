// The 9-character code that begins the name of every result file: "FS",
// then the gender and discipline of the category, then the phase and unit
// of the segment, as far as the level asks.
#pragma once

#include <string>

#include "core/store/records.h"

namespace skx::olympic {

// level: 'E' event, 'C' category, 'T' phase, anything else a unit.
// segment may be null (the category's code then).
std::string MakeResultFileCode(const store::CatRecord& category, const store::ScpRecord* segment,
                               char level);

// "Gld", "Slv", "Brn" for places 1 to 3, "???" for every other place.
const char* MedalTypeCode(int place);

}  // namespace skx::olympic
