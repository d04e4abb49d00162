// The loaded team competition in Segment_Start: Team_Event with the segment
// order of its categories, and Team_List with every team entry, its person
// record and its members.
#pragma once

#include "osis/osis_document.h"

namespace skx::osis {

void AddOsisTeams(OsisDom& dom, xml::XmlNode* event, bool usOsis);

}  // namespace skx::osis
