// The 9-character code that begins the name of every result file: "FS",
// then the gender and discipline of the category, then the phase and unit
// of the segment, as far as the level asks.
#pragma once

#include <cstdint>
#include <string>

#include "core/store/records.h"

namespace skx::olympic {

// level: 'E' event, 'C' category, 'T' phase, anything else a unit.
// segment may be null (the category's code then).
std::string MakeResultFileCode(const store::CatRecord& category, const store::ScpRecord* segment,
                               char level);

// "Gld", "Slv", "Brn" for places 1 to 3, "???" for every other place.
const char* MedalTypeCode(int place);

// The medal standings of one event: up to 20 rows in ascending rank, an
// empty row all zero. LoadMedalStandings fills them from the MES table in
// table order (equal ranks keep it; rows after the twentieth fall out); 1.
inline constexpr int MEDAL_STANDING_ROWS = 20;
extern store::MesRecord MedalStandingRows[MEDAL_STANDING_ROWS];
int LoadMedalStandings(int32_t eventId);

// The medal events of the event decided so far: the free segments of its
// finished categories in its schedule.
int DecidedMedalEvents(int32_t eventId);

}  // namespace skx::olympic
