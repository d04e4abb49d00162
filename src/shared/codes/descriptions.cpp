/*
 * Fills the sport and venue elements of a feed message from the common-codes tables. Each element
 * is created first, and without one nothing is looked up. The sport texts depend on the shared
 * last code, so a code made in between changes the description; the venue texts depend only on the
 * fixed discipline key "FSK". The overloads without a cache use the program's shared one.
 */
#include "shared/codes/descriptions.h"

#include <string>

#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "shared/codes/common_codes.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

xml::XmlNode* AddSportDescription(xml::XmlDocument& document, CommonCodesCache& codes) {
  xml::XmlNode* description = document.CreatePath("Competition/ExtendedInfos/SportDescription");
  if (description == nullptr) return nullptr;
  // Copied, because LastRscCode refers to a string that the next code made overwrites.
  const std::string code = LastRscCode();
  const std::string disciplines = MakeCommonCodesPath("Discipline");
  const std::string units = MakeCommonCodesPath("Event Units");
  xml::SetXmlAttribute(
      description, "DisciplineName",
      codes.Lookup(disciplines, code.substr(0, 3), "New Discipline ID", "Description"));
  // The whole code must equal the column's text, so an unlisted code itself ends up in EventName,
  // SubEventName and Gender alike.
  xml::SetXmlAttribute(description, "EventName",
                       codes.Lookup(units, code, "Long RSC Code", "Name"));
  xml::SetXmlAttribute(description, "SubEventName",
                       codes.Lookup(units, code, "Long RSC Code", "InfoName"));
  xml::SetXmlAttribute(description, "Gender", codes.Lookup(units, code, "Long RSC Code", "Gender"));
  return description;
}

xml::XmlNode* AddSportDescription(xml::XmlDocument& document) {
  return AddSportDescription(document, ProgramCommonCodes());
}

xml::XmlNode* AddVenueDescription(xml::XmlDocument& document, CommonCodesCache& codes) {
  xml::XmlNode* description = document.CreatePath("Competition/ExtendedInfos/VenueDescription");
  if (description == nullptr) return nullptr;
  const std::string venues = MakeCommonCodesPath("Venue");
  const std::string locations = MakeCommonCodesPath("Location");
  // The venue found here is the key of both location lookups below. With no venue row it stays
  // "FSK", and the locations are then searched for "FSK" too.
  const std::string venue = codes.Lookup(venues, "FSK", "Discipline", "Venue");
  xml::SetXmlAttribute(description, "Venue", venue);
  xml::SetXmlAttribute(description, "VenueName",
                       codes.Lookup(venues, "FSK", "Discipline", "ENG Description"));
  xml::SetXmlAttribute(description, "Location",
                       codes.Lookup(locations, venue, "Venue", "LocationCode"));
  xml::SetXmlAttribute(description, "LocationName",
                       codes.Lookup(locations, venue, "Venue", "LocationName"));
  return description;
}

xml::XmlNode* AddVenueDescription(xml::XmlDocument& document) {
  return AddVenueDescription(document, ProgramCommonCodes());
}

}  // namespace skx::feeds
