// "Erase Segment Scores": every mark and result of one segment, after the
// operator has confirmed it; the segment then stands as before its first
// performance.
#pragma once

#include <cstdint>

namespace skx::store {
struct PrfRecord;
}

namespace skx::setup {

// Empties the performance's marks, element data, deductions and results.
void ErasePerformanceScores(store::PrfRecord& performance);

// Erases the loaded segment: the entries' places and points of its slot
// (none when it is not one of the category's segments), every performance,
// the segment's state and the live record's start numbers.
void EraseLoadedSegmentScores();

// Asks for the segment, loads it, asks "Delete results: ..." and erases on
// Yes; the segment is stored and the tables reopened either way. 0; -1 when
// no segment was chosen or it cannot be loaded.
int32_t EraseSegmentScores();

}  // namespace skx::setup
