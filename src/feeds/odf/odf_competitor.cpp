#include "feeds/odf/odf_competitor.h"

#include <cstring>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "setup/rows/rows_by_key.h"
#include "shared/codes/odf_texts.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

namespace {

bool IsType(const store::PctRecord& person, const char* type) {
  return std::strcmp(person.PCT_TYPE, type) == 0;
}

bool IsCoupleOrTeam(const store::PctRecord& person) {
  return IsType(person, "COU") || IsType(person, "TEA");
}

// The person of that id, or an empty record when there is none.
store::PctRecord PersonOf(int32_t id) {
  store::PctRecord person{};
  if (id <= 0 || store::PctAccess(id, store::ACCESS_READ, &person) != 0) person = {};
  return person;
}

}  // namespace

xml::XmlNode* CreateAthleteCode(xml::XmlDocument& document, std::string_view code,
                                std::string_view order) {
  xml::XmlNode* athlete = document.CreateElement("Athlete");
  xml::SetXmlAttribute(athlete, "Code", code);
  xml::SetXmlAttribute(athlete, "Order", order);
  return athlete;
}

xml::XmlNode* CreateEventEntry(xml::XmlDocument& document, std::string_view type,
                               std::string_view code, std::string_view value) {
  xml::XmlNode* entry = document.CreateElement("EventEntry");
  xml::SetXmlAttribute(entry, "Type", type);
  xml::SetXmlAttribute(entry, "Code", code);
  xml::SetXmlAttribute(entry, "Value", value);
  return entry;
}

xml::XmlNode* CreateEventEntryPos(xml::XmlDocument& document, std::string_view type,
                                  std::string_view code, std::string_view position,
                                  std::string_view value) {
  xml::XmlNode* entry = document.CreateElement("EventEntry");
  xml::SetXmlAttribute(entry, "Type", type);
  xml::SetXmlAttribute(entry, "Code", code);
  xml::SetXmlAttribute(entry, "Pos", position);
  xml::SetXmlAttribute(entry, "Value", value);
  return entry;
}

xml::XmlNode* OdfDescriptionWriter::AddPersonDescription(const store::PctRecord& person,
                                                         bool withBirthDate) {
  xml::XmlNode* description = document_.CreateElement("Description");
  xml::SetXmlAttribute(description, "FamilyName", person.PCT_FNAME);
  xml::SetXmlAttribute(description, "GivenName", person.PCT_GNAME);
  xml::SetXmlAttribute(description, "Organisation", person.PCT_ORGID);
  xml::SetXmlAttribute(description, "Gender", person.PCT_GENDER == 'M' ? "M" : "W");
  if (withBirthDate) xml::SetXmlAttribute(description, "BirthDate", FormatOdfDate(person.PCT_BDAY));
  return description;
}

xml::XmlNode* OdfCompetitorWriter::AddCompetitor(const store::PctRecord& competitor,
                                                 const store::PctRecord& first,
                                                 const store::PctRecord& second,
                                                 const store::PctRecord* codePerson, bool useCode) {
  const char* code =
      useCode && codePerson != nullptr ? codePerson->PCT_REGNUM : competitor.PCT_REGNUM;
  xml::XmlNode* element = CreateCompetitorElement(competitor, code);
  xml::XmlNode* composition = document_.CreateElement("Composition");
  if (IsCoupleOrTeam(competitor)) {
    xml::AppendXmlChild(element, CreateTeamDescription(competitor));
    xml::AppendXmlChild(composition, CreateAthlete(first, "1"));
    xml::AppendXmlChild(composition, CreateAthlete(second, "2"));
  } else if (IsType(competitor, "PER")) {
    xml::AppendXmlChild(composition, CreateAthlete(competitor, "1"));
  }
  if (!wrap_) return composition;
  xml::AppendXmlChild(element, composition);
  return element;
}

xml::XmlNode* OdfCompetitorWriter::CreateCompetitor(const store::PctRecord& person) {
  return CreateCompetitorElement(person, person.PCT_REGNUM);
}

xml::XmlNode* OdfCompetitorWriter::CreateCompetitorElement(const store::PctRecord& person,
                                                           std::string_view code) {
  xml::XmlNode* element = document_.CreateElement("Competitor");
  xml::SetXmlAttribute(element, "Code", code);
  xml::SetXmlAttribute(element, "Organisation", person.PCT_ORGID);
  const char* type = "";
  if (IsCoupleOrTeam(person) || code != person.PCT_REGNUM)
    type = "T";
  else if (IsType(person, "PER"))
    type = "A";
  xml::SetXmlAttribute(element, "Type", type);
  return element;
}

xml::XmlNode* OdfCompetitorWriter::CreateTeamDescription(const store::PctRecord& person) {
  xml::XmlNode* description = document_.CreateElement("Description");
  xml::SetXmlAttribute(description, "TeamName", person.PCT_CNAME);
  return description;
}

xml::XmlNode* OdfCompetitorWriter::CreateAthlete(const store::PctRecord& person,
                                                 std::string_view order) {
  xml::XmlNode* athlete = CreateAthleteCode(document_, person.PCT_REGNUM, order);
  if (description_)
    xml::AppendXmlChild(athlete,
                        OdfDescriptionWriter(document_).AddPersonDescription(person, true));
  return athlete;
}

xml::XmlNode* OdfCompetitorWriter::AddTeamComposition(const store::PctRecord& team,
                                                      const store::CteRecord& entry) {
  xml::XmlNode* composition = document_.CreateElement("Composition");
  std::vector<store::TemRecord> members;
  (void)setup::ReadRowsByNumber(store::TemTable, "CTE_ID", &store::TemRecord::CTE_ID, entry.CTE_ID,
                                store::TemAccess, members);
  for (const store::TemRecord& member : members) {
    if (member.TEM_QUALI == 0 && member.TEM_FINAL == 0) continue;
    const store::PctRecord person = PersonOf(member.PCT_ID);
    if (!IsType(person, "COU")) {
      xml::XmlNode* athlete = CreateAthlete(person, std::to_string(member.TEM_SORT));
      if (medals_)
        xml::AppendXmlChild(athlete, CreateExtAthMedals(person.PCT_GENDER == 'F' ? "LDY" : "MEN"));
      xml::AppendXmlChild(composition, athlete);
    } else if (member.TEM_CATTYP == 'P' || member.TEM_CATTYP == 'D') {
      const char* discipline = member.TEM_CATTYP == 'P' ? "PAR" : "DNC";
      const store::PctRecord partners[] = {PersonOf(person.PCT_PCTID), PersonOf(person.PCT_PPCTID)};
      for (int k = 0; k < 2; ++k) {
        xml::XmlNode* athlete = CreateAthlete(partners[k], std::to_string(member.TEM_SORT + k));
        if (medals_) xml::AppendXmlChild(athlete, CreateExtAthMedals(discipline));
        xml::AppendXmlChild(composition, athlete);
      }
    }
  }
  if (!wrap_) return composition;
  xml::XmlNode* competitor = CreateCompetitor(team);
  if (description_) xml::AppendXmlChild(competitor, CreateTeamDescription(team));
  xml::AppendXmlChild(competitor, composition);
  return competitor;
}

xml::XmlNode* OdfCompetitorWriter::CreateExtAthMedals(std::string_view disciplineCode) {
  std::string value = LastRscCode();
  if (value.size() == RSC_CODE_LENGTH && disciplineCode.size() == 3)
    value.replace(RSC_CODE_LENGTH - 3, 3, disciplineCode);
  else
    value = "---";
  xml::XmlNode* medals = document_.CreateElement("ExtAthMedals");
  xml::XmlNode* medal = document_.CreateElement("ExtAthMedal");
  xml::SetXmlAttribute(medal, "Value", value);
  xml::SetXmlAttribute(medal, "Type", "EAM");
  xml::SetXmlAttribute(medal, "Code", "DISCIP");
  xml::AppendXmlChild(medals, medal);
  return medals;
}

}  // namespace skx::feeds
