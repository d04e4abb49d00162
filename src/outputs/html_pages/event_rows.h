// The rows of an event that its overview pages list, read from the tables
// (not from the loaded competition).
#pragma once

#include <cstdint>
#include <vector>

#include "core/store/records.h"

namespace skx::outputs {

struct SegmentRow {
  store::ScpRecord segment;
  store::CatRecord category;
};

// The event's segments in the order of the index "CATSCP" (category, number
// within it, id), each with its category. False when the index is missing.
bool EventSegments(int32_t eventId, std::vector<SegmentRow>* rows);

// The event's time-schedule rows by date and begin time. False when the
// index is missing.
bool EventScheduleRows(int32_t eventId, std::vector<store::TimRecord>* rows);

}  // namespace skx::outputs
