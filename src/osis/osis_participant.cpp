/*
 * Writes a person record as the feed's attributes on an element the caller has made.
 * AddOsisParticipant copies the fields one after another and passes the birth date through
 * OsisDateText, which the ranking message uses for its dates too.
 */
#include "osis/osis_participant.h"

#include <cstring>
#include <string>
#include <string_view>

namespace skx::osis {

// Reads at most 8 characters, so the field needs no terminator. The size checks keep substr from
// throwing on a short date: "20240315" gives "2024-03-15" and "2024" gives "2024--".
std::string OsisDateText(const char* date) {
  const std::string_view text(date, strnlen(date, 8));
  std::string formatted(text.substr(0, 4));
  formatted += '-';
  if (text.size() > 4) formatted += text.substr(4, 2);
  formatted += '-';
  if (text.size() > 6) formatted += text.substr(6, 2);
  return formatted;
}

void AddOsisParticipant(OsisDom& dom, xml::XmlNode* element, const store::PctRecord& person,
                        int index, bool usOsis) {
  dom.SetInt(element, "ID", person.PCT_ID);
  if (index > 0) dom.SetInt(element, "Index", index);
  dom.Set(element, "Type", person.PCT_TYPE);
  dom.Set(element, "Nation", person.PCT_NAT);
  dom.Set(element, "Full_Name", person.PCT_CNAME);
  // The comma and space are written even when one of the two parts is empty.
  dom.Set(element, "Initial_Name", std::string(person.PCT_FNAMEC) + ", " + person.PCT_GNAMEI);
  dom.Set(element, "Family_Name", person.PCT_FNAMEC);
  dom.Set(element, "Given_Name", person.PCT_GNAME);
  dom.Set(element, "Printed_Long_Name", person.PCT_PLNAME);
  dom.Set(element, "Printed_Short_Name", person.PCT_PSNAME);
  dom.Set(element, "Initial", person.PCT_GNAMEI);
  dom.Set(element, "ScbName1", person.PCT_SnNAME[0]);
  dom.Set(element, "ScbName2", person.PCT_SnNAME[1]);
  dom.Set(element, "ScbName3", person.PCT_SnNAME[2]);
  dom.Set(element, "ScbName4", person.PCT_SnNAME[3]);
  dom.Set(element, "TV_Long_Name", person.PCT_TLNAME);
  dom.Set(element, "TV_Short_Name", person.PCT_TSNAME);
  dom.Set(element, "RTDS_Long_Name", person.PCT_RnNAME[0]);
  dom.Set(element, "RTDS_Short_Name", person.PCT_RnNAME[1]);
  // The comparison serves as the view's length: 1 for a set letter, 0 for none, so no terminator
  // ends up in the attribute.
  dom.Set(element, "Gender", std::string_view(&person.PCT_GENDER, person.PCT_GENDER != '\0'));
  dom.Set(element, "Date_Of_Birth", OsisDateText(person.PCT_BDAY));
  dom.Set(element, "ExtRef", person.PCT_EXTDT);
  dom.Set(element, "RegNum", person.PCT_REGNUM);
  dom.Set(element, "Organisation", person.PCT_ORGID);
  if (usOsis) {
    dom.Set(element, "RegNo", person.PCT_REGNO);
    dom.Set(element, "Resident_City", person.PCT_RESCIT);
  }
}

}  // namespace skx::osis
