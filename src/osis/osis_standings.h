// The category standings in Segment_Start: one Participant per entry in
// result order (group order when the loaded segment has a group), with its
// totals and the results of all six segment slots.
#pragma once

#include "osis/osis_document.h"

namespace skx::osis {

void AddOsisCategoryStandings(OsisDom& dom, xml::XmlNode* category);

}  // namespace skx::osis
