// The entry list of the loaded category in Segment_Start: one Participant per
// loaded entry with the names a client shows, nation, club, music, coaches,
// team membership and the person blocks of its skaters.
#pragma once

#include "osis/osis_document.h"

namespace skx::osis {

void AddOsisParticipantList(OsisDom& dom, xml::XmlNode* category, bool usOsis);

}  // namespace skx::osis
