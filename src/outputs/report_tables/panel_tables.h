// The panel of a segment as the reports list it: JPS in seat order (judges
// sorted by their seat letter, technical officials by digit codes, a closing
// row "Z"), and PJS for the anonymous listing, where judges can be given
// their alphabetical position instead of their seat.
#pragma once

#include <cstdint>

namespace skx::outputs {

// Rewrites the segment's JPS rows. Seats 13-15 are never listed; a seat
// without official is listed only when it lies within the planned number of
// judges. 0.
int32_t FillSegmentPanelTable(int32_t segmentId);

// Rewrites the segment's PJS rows; grouped (the report "C57B") gives the
// judges their alphabetical letters as sort key and one title "Judges". 0.
int32_t FillSortedPanelTable(int32_t segmentId, bool grouped);

// The 0-based alphabetical position of the person among the judge seats 1-15
// of the segment last read by FillSortedPanelTable (seats without a person
// last; by seat nation, family name in capitals, given name); 15 when the
// person does not sit there.
int JudgeSeatIndex(int32_t personId);

}  // namespace skx::outputs
