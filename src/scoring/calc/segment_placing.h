// Places the loaded segment: SegmentOrder by CompareSegmentResult, and the
// places and indexes into the performances, the older performance rows and
// the entries' columns of the segment's slot.
#pragma once

namespace skx::scoring {

// Runs at the end of every segment calculation. 0.
int PlaceSegment();

}  // namespace skx::scoring
