// The starting order of the loaded segment in Segment_Start: one Performance
// per entry with a start group, its bests and their ranks, its planned start
// time and its planned elements with their base values.
#pragma once

#include <cstdint>
#include <vector>

#include "osis/osis_document.h"

namespace skx::osis {

// One skater's season-best places and indexes, for ranking them again among
// the skaters of one starting order.
struct SeasonRankRow {
  int32_t BestsId;
  int32_t SegmentPlace;
  int32_t SegmentIndex;
  int32_t TotalPlace;
  int32_t TotalIndex;
  int32_t NewSegmentIndex;
  int32_t NewTotalIndex;
  int32_t NewSegmentPlace;
  int32_t NewTotalPlace;
};

// Ranks the rows (in starting order) again by segment index, then by total
// index, each a stable sort: an index becomes at most its position, a place
// loses what its index lost, and a place equal to the one before it (a tie)
// takes the new place of the row before it. The rows end in total order.
void RerankSeasonBests(std::vector<SeasonRankRow>& rows);

// Segment_Start_List under the loaded segment's element.
void AddOsisStartOrder(OsisDom& dom, xml::XmlNode* segment, bool usOsis);

}  // namespace skx::osis
