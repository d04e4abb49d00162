/*
 * Writes the nations, the judges and the loaded category's participants as separate XML files.
 * Nations and officials are read straight from their tables in the order of the selected tag,
 * while participants come from the competition block already in memory. Each writer begins a
 * document, fills it and saves it under its own name. The save call is given no document, so one
 * writer has to finish before the next begins.
 */
#include "olympic/master_data_files.h"

#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "olympic/result_frame.h"
#include "platform/xbase/table.h"

namespace skx::olympic {

namespace {

// Each text goes with an empty variant of the same name ending in "U".
void SetTextPair(xml::XmlNode* element, const char* name, const char* value) {
  SetResultAttribute(element, name, value);
  // The name is put together at run time: "Full_Name" also yields an empty "Full_NameU".
  SetResultAttribute(element, (std::string(name) + "U").c_str(), "");
}

void AddAthlete(xml::XmlNode* list, const store::PctRecord& person) {
  xml::XmlNode* athlete = AddResultElement(list, "Athlete");
  SetResultAttribute(athlete, "ID", std::to_string(person.PCT_ID));
  // An unset gender is a NUL character. Turning it into an empty string keeps a one-character
  // string holding that NUL out of the attribute.
  SetResultAttribute(athlete, "Gender",
                     person.PCT_GENDER == '\0' ? std::string() : std::string(1, person.PCT_GENDER));
  SetTextPair(athlete, "Full_Name", person.PCT_CNAME);
  SetTextPair(athlete, "Family_Name", person.PCT_FNAMEC);
  SetTextPair(athlete, "Given_Name", person.PCT_GNAME);
  SetTextPair(athlete, "Initial", person.PCT_GNAMEI);
}

}  // namespace

const char* ParticipantsFileName(const store::CatRecord& category) {
  // Gender is tested before type, so the order of these lines matters: a category with gender 'M'
  // and type 'P' gives "cat_men.xml", and "cat_pairs.xml" needs a gender other than 'M' or 'F'.
  if (category.CAT_GENDER == 'M') return "cat_men.xml";
  if (category.CAT_GENDER == 'F') return "cat_women.xml";
  if (category.CAT_TYPE == 'D') return "cat_dance.xml";
  if (category.CAT_TYPE == 'P') return "cat_pairs.xml";
  return "cat.xml";
}

int WriteNationsFile() {
  xbase::Table* table = store::NatTable;
  // Selecting the tag sets the order of the walk below. It is done before the document is begun,
  // so a failure returns with nothing started.
  if (table == nullptr || store::SelectTag(table, "NAT_ID") != 0) return -1;
  xml::XmlNode* root = BeginResultDocument("QEVSkorix");
  xml::XmlNode* list = AddResultElement(root, "Nation_List");
  SetResultAttribute(list, "Language2", "0");
  SetResultAttribute(list, "Codepage", "0");
  store::NatRecord nation{};
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    // Deleted rows and rows that cannot be read are left out without ending the walk, so one bad
    // record does not cost the rest of the file.
    if (table->Deleted() || store::NatAccess(-1, store::ACCESS_READ, &nation) != 0) continue;
    xml::XmlNode* element = AddResultElement(list, "Nation");
    SetResultAttribute(element, "QEVCode", nation.NAT_QEV);
    SetResultAttribute(element, "Sort", nation.NAT_SORT);
    SetResultAttribute(element, "Name", nation.NAT_NAME);
    SetResultAttribute(element, "TVName", nation.NAT_TV);
    SetResultAttribute(element, "TVLogo", nation.NAT_LOGO);
    // Adds two empty attributes, "QEVCodeL2" and "QEVCodeL2U".
    SetTextPair(element, "QEVCodeL2", "");
  }
  SaveResultDocumentAs("nat.xml");
  return 1;
}

int WriteOfficialsFile() {
  xbase::Table* table = store::PctTable;
  if (table == nullptr || store::SelectTag(table, "PCT_ID") != 0) return -1;
  xml::XmlNode* root = BeginResultDocument("QEVSkorix");
  xml::XmlNode* category = AddResultElement(root, "Category");
  SetResultAttribute(category, "Codepage", "0");
  xml::XmlNode* list = AddResultElement(category, "Official_List");
  store::PctRecord person{};
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    if (table->Deleted() || store::PctAccess(-1, store::ACCESS_READ, &person) != 0) continue;
    // Every judge, whatever the person's type and with or without number.
    if (std::strcmp(person.PCT_AFUNCT, "JDG") != 0) continue;
    xml::XmlNode* official = AddResultElement(list, "Official");
    SetResultAttribute(official, "ID", std::to_string(person.PCT_ID));
    SetTextPair(official, "Full_Name", person.PCT_CNAME);
  }
  SaveResultDocumentAs("off.xml");
  return 1;
}

int WriteParticipantsFile() {
  xml::XmlNode* root = BeginResultDocument("QEVSkorix");
  xml::XmlNode* category = AddResultElement(root, "Category");
  SetResultAttribute(category, "Codepage", "0");
  xml::XmlNode* list = AddResultElement(category, "Participant_List");
  // Read through the pointer without a test, so a category must be loaded before the call.
  const char type = block::LoadedCategory->CAT_TYPE;
  for (int position = 0; position < block::Live->EntryCount; ++position) {
    // The position gives the place in the start order, while row is the index shared by
    // EntryPersons, EntryPartners1 and EntryPartners2. Using the position on those arrays would
    // pair the wrong people.
    const int row = block::StartOrder[position].row;
    const store::PctRecord& person = block::EntryPersons[row];
    xml::XmlNode* participant = AddResultElement(list, "Participant");
    SetResultAttribute(participant, "ID", std::to_string(person.PCT_ID));
    SetTextPair(participant, "Full_Name", person.PCT_CNAME);
    SetTextPair(participant, "Music1", person.PCT_SPMNAM);
    SetTextPair(participant, "Music2", person.PCT_FSMNAM);
    SetTextPair(participant, "Coach", person.PCT_COANAM);
    xml::XmlNode* athletes = AddResultElement(participant, "Athlete_List");
    // Pairs and dance list the two partners, whose records are separate from the entry's own. In
    // singles the entry's person is also the athlete. For any other type the Athlete_List element
    // stays empty.
    if (type == 'P' || type == 'D') {
      AddAthlete(athletes, block::EntryPartners1[row]);
      AddAthlete(athletes, block::EntryPartners2[row]);
    } else if (type == 'S') {
      AddAthlete(athletes, person);
    }
  }
  SaveResultDocumentAs(ParticipantsFileName(*block::LoadedCategory));
  return 1;
}

}  // namespace skx::olympic
