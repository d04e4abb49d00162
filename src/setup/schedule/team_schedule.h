// The segments of an event's team categories in the order of the time
// schedule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/store/records.h"

namespace skx::setup {

// One row of the time schedule with its segment.
struct ScheduleEntry {
  int32_t SCP_ID = 0;
  store::ScpRecord segment{};
  store::TimRecord schedule{};
  std::string SCP_NAME;  // at most 40 characters
  std::string CAT_NAME;  // at most 50 characters
};

// Negative, 0 or positive as a comes before, with or after b: by TIM_DATE
// read as a number, then by TIM_BEGTIM.
int CompareScheduleEntries(const ScheduleEntry& a, const ScheduleEntry& b);

// The schedule rows of the event whose segment belongs to a category of a
// team competition (TEC_ID > 0), sorted by CompareScheduleEntries; rows of one
// date and begin keep the order of the tag "TIM_DATETI". Empty when TIM has
// no such tag.
std::vector<ScheduleEntry> ListTeamScheduleEntries(int32_t eventId);

// Writes the SCP_IDs of ListTeamScheduleEntries into TEC_SCPID1, 2, ... of
// the event's first team competition; later slots keep their values. With
// more team segments than slots the first ones in schedule order are kept and
// the rest logged. Nothing is written when there is no team segment or no
// team competition of the event.
void OrderTeamSegmentsBySchedule(int32_t eventId);

struct TeamScheduleSegments {
  int32_t shortProgram = -1;  // last team segment of SCP_TYPE "S"
  int32_t freeSkating = -1;   // last team segment of SCP_TYPE "F"
};

// The last team segments of the types "S" and "F" in schedule order; -1 for
// a type without one.
TeamScheduleSegments FindTeamScheduleSegments(int32_t eventId);

}  // namespace skx::setup
