// The sport and venue descriptions that competition-level feed messages carry
// under "Competition/ExtendedInfos", looked up in the common codes. A lookup
// that finds nothing writes its key in place of the value.
#pragma once

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::feeds {

class CommonCodesCache;

// "SportDescription" of the code last made (LastRscCode): the caller makes
// the code of the message's unit, phase or event just before. None when the
// document has no root element.
xml::XmlNode* AddSportDescription(xml::XmlDocument& document, CommonCodesCache& codes);
xml::XmlNode* AddSportDescription(xml::XmlDocument& document);

// "VenueDescription" of the sport's venue.
xml::XmlNode* AddVenueDescription(xml::XmlDocument& document, CommonCodesCache& codes);
xml::XmlNode* AddVenueDescription(xml::XmlDocument& document);

}  // namespace skx::feeds
