// The timetable a print plans from numbers alone (the time schedule without
// names): its rows go to the report table PTTM, while the segment's stored
// timetable and schedule rows stay as they are.
#pragma once

#include <cstdint>

namespace skx::outputs {

// Rewrites PTTM with the plan of the loaded segment. 0; -1 when the segment
// has no schedule row (PTTM is then empty).
int32_t FillPrintTimetable();

}  // namespace skx::outputs
