// The category result over all segments played, and the result inside a
// group of the segment.
#pragma once

namespace skx::scoring {

// For the judging-system calculation (EVT_TYPE 'T'): RankCategoryResult,
// MarkQualified and CalcPointsNeeded; returns the ranking's result. 0 for
// other events, which are left as they are.
int UpdateCategoryResult();

// Group places (or none), totals PAR_TPOINT, CategoryOrder, PAR_TPLACE,
// PAR_INDEX and the intermediate place of the segment's slot (SCP_NWCAT). 0.
int RankCategoryResult();

// Places of the entries of one group (PAR_GROUP) in GroupOrder, GroupPlace
// and GroupIndex; every other entry gets total 0. 0.
int RankGroupResult(const char* group);

}  // namespace skx::scoring
