// The timetable of the loaded segment from its actual starting order: each
// performance row carries the entry, its start number, warm-up group, dance
// and statuses.
#pragma once

namespace skx::setup {

// Replaces the segment's timetable and stores the end time in its schedule
// row. 0; -1 when the segment has no schedule row (nothing changed).
int BuildTimetable();

}  // namespace skx::setup
