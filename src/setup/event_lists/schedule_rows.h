// The rows of the time-schedule list: 60 schedule entries of an event in
// date and time order, of which 58 are shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/store/records.h"
#include "setup/browse/browse_table.h"

namespace skx::setup {

inline constexpr int TIME_SCHEDULE_ROWS = 60;
inline constexpr int TIME_SCHEDULE_ITEMS = 58;

extern const std::vector<BrowseColumn> TIME_SCHEDULE_COLUMNS;

// End minus begin in seconds; an end not later than the begin lies on the
// next day.
int32_t ScheduleDuration(int32_t begin, int32_t end);

// Date, time, category, segment, description, status, duration and
// participants of a schedule entry. A missing segment (its SCP_ID is not the
// entry's) shows "Segment deleted" with date and time only.
std::vector<std::string> TimeScheduleRowTexts(const store::TimRecord& schedule,
                                              const store::ScpRecord& segment,
                                              const store::CatRecord& category);

// The event's schedule entries in the order of the tag TIM_DATETI, at most
// TIME_SCHEDULE_ROWS.
void FillTimeScheduleRows(BrowseRows& rows, int32_t eventId);

}  // namespace skx::setup
