/*
 * Writes one "Participant" for each person to be sent, in two passes that share CreateParticipant.
 * The first pass covers the competitors of the entries and those taken out of them, the second the
 * officials and judges. CreateParticipant decides from the status letter and the list of written
 * ids whether a person goes out, so BuildBody may offer the same person many times. The pass flag
 * and that list are reset together between the passes.
 */
#include "feeds/odf/odf_participants.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "feeds/odf/odf_discipline.h"
#include "feeds/odf/odf_rows.h"
#include "osis/osis_text.h"
#include "platform/os/ini.h"
#include "platform/xbase/table.h"
#include "shared/codes/crs_codes.h"
#include "shared/codes/odf_texts.h"

namespace skx::feeds {

namespace {

bool Is(const char* field, const char* value) { return std::strcmp(field, value) == 0; }

// Person texts go out as the document escapes them, control characters as blanks.
void SetText(xml::XmlNode* element, const char* name, const char* value) {
  xml::SetXmlAttribute(element, name, osis::CleanOsisValue(value));
}

}  // namespace

// The added 0.1 makes up for products that fall just below a whole number before the cast cuts
// them: 1.15 * 100 is slightly less than 115 but still gives "115". "1.00" gives 100, which is not
// above the limit, and so an empty text.
std::string HeightText(const char* metres) {
  if (std::strlen(metres) <= 3) return "";
  const int centimetres = static_cast<int>(std::strtod(metres, nullptr) * 100 + 0.1);
  return centimetres > 100 ? std::to_string(centimetres) : "";
}

bool ODF2ListOfPartDiscipl::IsPersonWritten(int32_t personId) const {
  return std::find(writtenPersonIds_.begin(), writtenPersonIds_.end(), personId) !=
         writtenPersonIds_.end();
}

xml::XmlNode* ODF2ListOfPartDiscipl::CreateParticipant(store::PctRecord& person,
                                                       const store::CatRecord* category) {
  // Has to come before the status test, since the forced letter decides whether the person is sent
  // and is also the one behind ModificationIndicator below.
  ApplyForcedStatus(person, forceNew_, forceChanged_);
  if (person.PCT_STAT == 'A' || person.PCT_STAT == 'I') return nullptr;
  // A person is written once per pass.
  if (IsPersonWritten(person.PCT_ID)) return nullptr;
  // Noted only after the status test, so a person turned away for his status is not marked as
  // written.
  writtenPersonIds_.push_back(person.PCT_ID);

  xml::XmlNode* participant = document_->CreateElement("Participant");
  SetText(participant, "Code", person.PCT_REGNUM);
  SetText(participant, "Parent", person.PCT_REGNUM);
  xml::SetXmlAttribute(participant, "Status",
                       olympic::GetAccreditationStatusName(person.PCT_ACCSTA));
  SetText(participant, "GivenName", person.PCT_GNAME);
  SetText(participant, "FamilyName", person.PCT_FNAME);
  SetText(participant, "PrintName", person.PCT_PLNAME);
  SetText(participant, "PrintInitialName", person.PCT_PSNAME);
  SetText(participant, "TVName", person.PCT_TLNAME);
  SetText(participant, "TVInitialName", person.PCT_TSNAME);
  // Every letter other than 'M', also an empty one, is sent as "W".
  xml::SetXmlAttribute(participant, "Gender", person.PCT_GENDER == 'M' ? "M" : "W");
  SetText(participant, "Organisation", person.PCT_ORGID);
  xml::SetXmlAttribute(participant, "BirthDate", FormatOdfDate(person.PCT_BDAY));
  // Officials get no "Height" attribute at all, while a competitor without a usable height gets an
  // empty one.
  if (officialsPass_ == 0)
    xml::SetXmlAttribute(participant, "Height", HeightText(person.PCT_HEIGHM));
  SetText(participant, "PlaceofBirth", person.PCT_BIRCIT);
  SetText(participant, "CountryofBirth", person.PCT_BIRNAT);
  SetText(participant, "PlaceofResidence", person.PCT_RESCIT);
  SetText(participant, "CountryofResidence", person.PCT_RESNAT);
  SetText(participant, "Nationality", person.PCT_NAT);
  SetText(participant, "MainFunctionId", person.PCT_MFUNID);
  xml::SetXmlAttribute(participant, "Current", person.PCT_CURFLG == 1 ? "true" : "false");
  xml::SetXmlAttribute(participant, "ModificationIndicator",
                       ModificationIndicatorOf(person.PCT_STAT));

  OdfDisciplineWriter disciplines(*document_);
  // Only the presence of the category matters here: entered competitors get their events, everyone
  // written with null gets the plain discipline.
  xml::AppendXmlChild(participant, category != nullptr
                                       ? disciplines.CreateDisciplineWithEvents(person)
                                       : disciplines.CreateDiscipline(person));
  return participant;
}

void ODF2ListOfPartDiscipl::BuildBody() {
  xml::XmlNode* competition = document_->CreateElement("Competition");
  xml::AppendXmlChild(document_->FirstChild(), competition);
  // The person is taken by value, so a forced status changes this copy and not the rows in the
  // lists below. AppendXmlChild is handed null for a person who is left out.
  const auto write = [&](store::PctRecord person, const store::CatRecord* category) {
    xml::AppendXmlChild(competition, CreateParticipant(person, category));
  };
  // Any value but 0 adds the removed competitors, but the judges at the end need exactly 1: with 2
  // the former are written and the latter are not.
  const int addSkater = os::IniReadInt(IniFilePath, "ODFMessages", "AddSkater", 1);

  // The competitors of every entry: a couple as its two partners.
  std::vector<store::ParRecord> entries;
  if (!ReadAllRows(store::ParTable, "PAR_ID", store::ParAccess, &entries)) return;
  for (const store::ParRecord& entry : entries) {
    const store::PctRecord person = PersonOf(entry.PCT_ID);
    store::CatRecord category{};
    (void)store::CatAccess(entry.CAT_ID, store::ACCESS_READ, &category);
    // The record of the couple itself is never written; its two person ids lead to the partners,
    // who both get the category of the entry.
    if (Is(person.PCT_TYPE, "COU")) {
      write(PersonOf(person.PCT_PCTID), &category);
      write(PersonOf(person.PCT_PPCTID), &category);
    } else {
      write(person, &category);
    }
  }
  std::vector<store::PctRecord> persons;
  // Read once for two uses: the removed competitors here and the university judges after the
  // officials.
  const bool personsRead = ReadAllRows(store::PctTable, "PCT_ID", store::PctAccess, &persons);
  // Competitors taken out of every entry.
  if (addSkater != 0)
    for (const store::PctRecord& person : persons)
      if (Is(person.PCT_AFUNCT, "CMP") && Is(person.PCT_TYPE, "PER") && person.PCT_STAT == 'D')
        write(person, nullptr);

  // Clearing the list lets somebody who is both competitor and official appear once in each pass.
  // The flag has to change with it, as it drops the height from the second pass.
  officialsPass_ = 1;
  writtenPersonIds_.clear();
  std::vector<store::OpeRecord> officials;
  if (!ReadAllRows(store::OpeTable, "OPE_ID", store::OpeAccess, &officials)) return;
  // Officials are limited to the loaded event, unlike the entries above, which are taken from the
  // whole table.
  for (const store::OpeRecord& official : officials)
    if (official.EVT_ID == block::Live->LoadedEventId) write(PersonOf(official.PCT_ID), nullptr);
  // The judges of a university event.
  if (addSkater == 1 && personsRead)
    for (const store::PctRecord& person : persons)
      if (person.PCT_NAMUNI[0] != '\0' && Is(person.PCT_AFUNCT, "JDG") &&
          Is(person.PCT_TYPE, "PER"))
        write(person, nullptr);
}

}  // namespace skx::feeds
