// Scores a whole loaded segment: every performance that is not final gets
// its technical score, components, deductions and segment score, and then
// the segment is placed.
#pragma once

namespace skx::scoring {

// The one entry point for a whole segment: RecalculateSegment for the
// judging-system calculation (EVT_TYPE 'T'); other events are left as they
// are. 0. Callers that want the category result call UpdateCategoryResult.
int UpdateSegmentResult();

// Scores every loaded performance whose Calculated flag is 0 (a performance
// marked 'I' gets segment and component score 0 and keeps its technical
// score), marks those with a score final and scored ('O'), then places the
// segment. 0.
int RecalculateSegment();

}  // namespace skx::scoring
