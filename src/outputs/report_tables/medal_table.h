// MES: the medal table of an event, one row per nation, counted from the
// category results of the categories whose final result is ready.
#pragma once

#include <cstdint>

namespace skx::outputs {

// Rebuilds the event's MES rows; rows are written whenever a medal was
// counted. The loaded level is the same before and after. 0.
int32_t BuildMedalTable(int32_t eventId);

// Adds the medals of the loaded category (its first four category places,
// up to the first place outside 1-3) to the medal rows of the event.
void CountCategoryMedals(int32_t eventId);

}  // namespace skx::outputs
