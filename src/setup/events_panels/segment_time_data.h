// The segment dialog's "Time data": the segment's row of the time schedule,
// created with the defaults when it has none, edited in SCP_TIM_DLG.
#pragma once

#include "core/store/records.h"

namespace skx::setup {

// The TIM row of a new schedule entry for the segment of the category
// (today's date, the default warm-up and introductions, judging 2:00 twice,
// resurfacing 15:00, status "Scheduled", introductions for all skaters).
store::TimRecord NewScheduleRow(const store::CatRecord& category, const store::ScpRecord& segment);

// Writes the segment row (the caller has read the segment dialog's fields
// into the record), finds the segment's schedule row - appending a new one
// without a change record for the peer when there is none - and runs the
// schedule dialog on it. The dialog's result; 0 when TIM has no tag
// "SCP_ID" or no row could be made (the segment row is written all the same).
int EditSegmentTimeData(store::ScpRecord& segment);

}  // namespace skx::setup
