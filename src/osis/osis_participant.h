// The block of attributes that describes a person in the live feed's
// messages - a skater, a partner, a team member or a coach - on an element
// the caller has made: identifiers, nation, the name in every form a client
// shows, gender, date of birth and the external codes.
#pragma once

#include "core/store/records.h"
#include "osis/osis_document.h"

namespace skx::osis {

// Sets the block's attributes on element in their fixed order. index > 0
// adds "Index" (the person's place among several of one entry); usOsis
// (UsOsisEnabled, read once per message by the caller) adds RegNo and
// Resident_City.
void AddOsisParticipant(OsisDom& dom, xml::XmlNode* element, const store::PctRecord& person,
                        int index, bool usOsis);

// "yyyy-MM-dd" of a stored "yyyyMMdd" date, read part by part: an empty
// date gives "--".
std::string OsisDateText(const char* date);

}  // namespace skx::osis
