// The time schedule of an event ("Time Schedule"): one entry per segment
// with its date, begin, status and duration, edited in the schedule-entry
// dialog.
#pragma once

#include <cstdint>

namespace skx::store {
struct TimRecord;
struct ScpRecord;
struct CatRecord;
}  // namespace skx::store

namespace skx::setup {

// The entry New makes for the segment before its dialog opens: the defaults
// of a segment's new schedule row, with the output status "A" and the group
// letter "a".
store::TimRecord NewScheduleEntry(const store::CatRecord& category,
                                  const store::ScpRecord& segment);

// Asks for the event, then lists its schedule; Close stores the team
// segments in schedule order. The end code, or 2 when no event was chosen.
intptr_t BrowseTimeSchedule();

}  // namespace skx::setup
