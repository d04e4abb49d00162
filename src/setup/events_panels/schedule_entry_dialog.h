// SCP_TIM_DLG ("Edit Time Schedule"): one row of the time schedule - date,
// begin, the durations of the segment, the resurfacing breaks, the status and
// the group split - with the starting-order timetable calculated or printed
// from it. The dialog writes the TIM row itself.
#pragma once

#include "core/store/records.h"

namespace skx::setup {

// Runs the dialog modally over the main window on the row: 1 OK, 2 Cancel.
// OK and the three timetable buttons write the row first; Cancel leaves it
// as last written.
int ShowScheduleEntryDialog(store::TimRecord& schedule);

}  // namespace skx::setup
