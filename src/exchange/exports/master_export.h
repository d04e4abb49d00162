// The master-data lists of the exchange documents: persons of one kind,
// nations, the element list with its levels and features, and the
// verification rule groups with their rules.
#pragma once

#include <cstdint>

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::exchange {

// Kinds of person list.
inline constexpr char PERSONS_ATHLETES = 'A';
inline constexpr char PERSONS_OFFICIALS = 'O';
inline constexpr char PERSONS_CLUBS = 'C';
inline constexpr char PERSONS_COUPLES = 'P';
inline constexpr char PERSONS_TEAMS = 'T';

// The list element of the kind ("Athlete_List" ...; "Error" for another
// character) with one "Person" per person of the kind in ascending PCT_ID.
// 0, or -1 when the PCT table has no tag "PCT_ID" (the list stays empty).
int32_t ExportPersonList(xml::XmlDocument& document, xml::XmlNode* parent, char kind);

// "Nation_List" in ascending NAT_ID; 0, or -1 without the tag "NAT_ID".
int32_t ExportNationList(xml::XmlDocument& document, xml::XmlNode* parent);

// "Element_List" and "Features_List" from the element lists in memory; 0.
int32_t ExportElementList(xml::XmlDocument& document, xml::XmlNode* parent);

// "Verification_Group_List"; 0, or -1 when WBG has no tag "WBG_ID" or WBP no
// tag "WBP_SORT" (the document is then not to be saved).
int32_t ExportVerificationRuleList(xml::XmlDocument& document, xml::XmlNode* parent);

}  // namespace skx::exchange
