// The timetable of the loaded segment planned from numbers alone: its
// warm-up group sizes and a number of participants, with the performances
// numbered by position. A segment may be split into an earlier and a later
// part with a schedule row each.
#pragma once

#include <vector>

#include "core/store/records.h"

namespace skx::setup {

// With ask, the number of participants is asked for (proposing the loaded
// active entries) and the warm-up groups may be recalculated for it. The
// segment's timetable is replaced and the schedule rows get their end times
// and counts. 0; -1 when the segment has no schedule row or the count was
// cancelled (nothing changed).
int CalcStartingOrderSchedule(bool ask);

// The rows the plan from numbers gives the loaded segment now, without
// asking, in order (TTM_ID 1, 2 ...); the timetable and the schedule rows
// stay as they are. 0; -1 when the segment has no schedule row.
int PlanTimetableFromNumbers(std::vector<store::TtmRecord>* rows);

}  // namespace skx::setup
