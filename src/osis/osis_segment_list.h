// The segments of the loaded category in Segment_Start, and the Official
// element that describes one seat of the panel or of the event's officials.
#pragma once

#include "osis/osis_document.h"

namespace skx::osis {

// Seats of the officials' array (OfficialPersons): 0-21 the segment's panel,
// 22 the representative, 23-25 the technical delegates.
// The three-letter function of a seat: "JDG", "JCO", "ERF", "TCO", "TSP",
// "STS", "ARI", "DOP", "REP", "TDG"; "???" outside 0-25.
const char* OsisOfficialFunction(int seat);

// An Official under parent for the person in the seat, with the given
// nation text.
void AddOsisOfficial(OsisDom& dom, xml::XmlNode* parent, int seat, const char* nation);

// Segment_List: one Segment per segment slot of the category; the loaded
// segment with its components, deductions, panel, starting order and warm-up
// groups.
void AddOsisSegmentList(OsisDom& dom, xml::XmlNode* category, bool usOsis);

}  // namespace skx::osis
