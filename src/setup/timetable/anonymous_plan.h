// The timetable of the loaded segment planned from numbers alone: its
// warm-up group sizes and a number of participants, with the performances
// numbered by position. A segment may be split into an earlier and a later
// part with a schedule row each.
#pragma once

namespace skx::setup {

// With ask, the number of participants is asked for (proposing the loaded
// active entries) and the warm-up groups may be recalculated for it. The
// segment's timetable is replaced and the schedule rows get their end times
// and counts. 0; -1 when the segment has no schedule row or the count was
// cancelled (nothing changed).
int CalcStartingOrderSchedule(bool ask);

}  // namespace skx::setup
