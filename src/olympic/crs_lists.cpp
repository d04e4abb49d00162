/*
 * Writes the athletes, the officials and the couples and teams of the person table as three CRS
 * documents. Each writer begins its document, lets WalkPersons hand it the rows, adds an element
 * for each row that passes its filters and saves at the end. The athlete list also needs the
 * events people are entered in, which are collected from the entry table before the walk. All of
 * this shares the one position and tag of store::PctTable, so code that reads another person
 * during a walk has to put both back. When the person table's PCT_ID tag is missing, a writer
 * returns -1 with its document begun but not saved.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "olympic/crs_messages.h"
#include "olympic/result_frame.h"
#include "platform/os/ini.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "shared/codes/crs_codes.h"

namespace skx::olympic {

namespace {

bool Is(const char* field, const char* text) { return std::strcmp(field, text) == 0; }

// The person of the id, read without losing the row the PCT walk stands
// on. False (and the record untouched) when there is no such row.
bool ReadPersonAside(int32_t id, store::PctRecord* person) {
  xbase::Table* table = store::PctTable;
  // The read by id moves the table, so the record number is noted first and restored whether or
  // not the read succeeds. Without that, the next Skip of WalkPersons would start from the wrong
  // row.
  const int32_t current = table->RecNo();
  store::PctRecord found{};
  const bool ok = id > 0 && store::PctAccess(id, store::ACCESS_READ, &found) == 0;
  table->SelectTag("PCT_ID");
  table->Go(current);
  if (ok) *person = found;
  return ok;
}

// Whether a row of the walk is selected by the modification type, and the
// indicator it is written with.
struct ModificationSelection {
  // Kept whole because Selects compares the full text: a type NEW would have the indicator N and
  // still select nobody.
  std::string type;
  std::string indicator;

  // allTypeKey names the setting whose first character marks every row when
  // no type is given.
  ModificationSelection(const char* modificationType, const char* allTypeKey)
      : type(modificationType != nullptr ? modificationType : "") {
    // Without a type the indicator is the first character of the setting, N by default; with the
    // type U it is U.
    indicator = type.empty()
                    ? os::IniReadString(IniFilePath, "CRSMessages", allTypeKey, "N").substr(0, 1)
                    : type.substr(0, 1);
  }
  bool Selects(const store::PctRecord& person) const {
    if (type.empty()) return true;
    if (type == "N") return person.PCT_STAT == 'N';
    // The type U looks for the stored status 'C', so here the letter written and the letter stored
    // differ.
    if (type == "U") return person.PCT_STAT == 'C';
    return false;
  }
};

// Height in centimetres of a height in metres such as "1.75"; empty unless
// the text has more than three characters and gives more than 100.
std::string HeightCentimetres(const char* metres) {
  // Three characters or fewer are refused, so both 1.7 and 175 give an empty height.
  if (std::strlen(metres) <= 3) return "";
  const float value = std::strtof(metres, nullptr);
  // 1.75 gives 175.1 and is cut to 175. The added 0.1 keeps a product that lands just below a
  // whole number from losing a centimetre. 1.00 gives 100, which is not above 100, and stays
  // empty.
  const int centimetres = static_cast<int>(value * 100.0f + 0.1f);
  return centimetres > 100 ? std::to_string(centimetres) : "";
}

// The attributes X01 and X02 share, from Given_Name to Country_Of_Residence.
void SetPersonAttributes(xml::XmlNode* element, const store::PctRecord& person,
                         const std::string& birthDate) {
  // Family_Name is left to the callers, since they take it from different fields. The birth date
  // is a parameter because the officials replace an empty one.
  SetResultAttribute(element, "Given_Name", person.PCT_GNAME);
  SetResultAttribute(element, "DOB", birthDate);
  SetResultAttribute(element, "WNPA_Given_Name", person.PCT_WGNAME);
  SetResultAttribute(element, "WNPA_Family_Name", person.PCT_WFNAME);
  SetResultAttribute(element, "TV_Short_Name", person.PCT_TSNAME);
  SetResultAttribute(element, "TV_Long_Name", person.PCT_TLNAME);
  SetResultAttribute(element, "Initial_Name", person.PCT_PSNAME);
  SetResultAttribute(element, "Reporting_Name", person.PCT_PLNAME);
  // Every value other than 'M' is written as W, an empty one included.
  SetResultAttribute(element, "Gender_ID", person.PCT_GENDER == 'M' ? "M" : "W");
  SetResultAttribute(element, "City_Of_Birth", person.PCT_BIRCIT);
  SetResultAttribute(element, "Country_Of_Birth", person.PCT_BIRNAT);
  SetResultAttribute(element, "City_Of_Residence", person.PCT_RESCIT);
  SetResultAttribute(element, "Country_Of_Residence", person.PCT_RESNAT);
}

struct AthleteEvent {
  std::string gender;
  std::string event;
};

AthleteEvent EventOfCategory(const store::CatRecord& category) {
  // A positive TEC_ID decides alone; the category's own gender and type are then not looked at.
  if (category.TEC_ID > 0) return {"X", "400"};
  AthleteEvent e;
  // 'F' becomes W and 'T' becomes X, while 'M' is passed on as it is. A category without a gender
  // leaves the text empty.
  if (category.CAT_GENDER == 'F')
    e.gender = "W";
  else if (category.CAT_GENDER == 'T')
    e.gender = "X";
  else if (category.CAT_GENDER != '\0')
    e.gender = std::string(1, category.CAT_GENDER);
  // Singles and any type the results system has no code for are "010".
  const char* code = GetCrsDisciplineCode(category.CAT_TYPE);
  e.event = std::strcmp(code, "???") == 0 ? "010" : code;
  return e;
}

// The entries of the loaded event by the persons they belong to (the
// entry's own person and, for a couple, its two partners), each person's
// entries in the order of the entry table's PCT_ID index. The person walk
// stands still meanwhile.
std::map<int32_t, std::vector<AthleteEvent>> EntriesOfLoadedEvent() {
  std::map<int32_t, std::vector<AthleteEvent>> events;
  xbase::Table* entries = store::ParTable;
  xbase::Table* persons = store::PctTable;
  const int32_t eventId = block::Live->LoadedEventId;
  const int32_t current = persons->RecNo();
  // Categories are read once and kept by id, since many entries can share one. One that cannot be
  // read is kept as an empty record, whose CAT_ID of 0 rules out all its entries without another
  // read.
  std::map<int32_t, store::CatRecord> categories;
  entries->SelectTag("PCT_ID");
  store::ParRecord entry{};
  for (entries->Top(); !entries->Eof(); entries->Skip(1)) {
    // The id -1 reads the row the table stands on, so the walk through the entries is not
    // disturbed by a search.
    if (entries->Deleted() || store::ParAccess(-1, store::ACCESS_READ, &entry) != 0) continue;
    auto known = categories.find(entry.CAT_ID);
    if (known == categories.end()) {
      store::CatRecord category{};
      if (store::CatAccess(entry.CAT_ID, store::ACCESS_READ, &category) != 0)
        category = store::CatRecord{};
      known = categories.emplace(entry.CAT_ID, category).first;
    }
    if (known->second.CAT_ID == 0 || known->second.EVT_ID != eventId) continue;
    store::PctRecord person{};
    if (entry.PCT_ID <= 0 || store::PctAccess(entry.PCT_ID, store::ACCESS_READ, &person) != 0)
      continue;
    const AthleteEvent event = EventOfCategory(known->second);
    // A couple 10 with the partners 11 and 12 files its event under all three ids. Where two of
    // the ids are equal the event is added once, or that person would be listed with it twice.
    const int32_t owners[] = {person.PCT_ID, person.PCT_PCTID, person.PCT_PPCTID};
    for (int i = 0; i < 3; ++i) {
      if (owners[i] <= 0) continue;
      if ((i >= 1 && owners[i] == owners[0]) || (i == 2 && owners[2] == owners[1])) continue;
      events[owners[i]].push_back(event);
    }
  }
  // The tag is selected before the row is restored, so that a later Skip goes on from that row in
  // PCT_ID order.
  persons->SelectTag("PCT_ID");
  persons->Go(current);
  return events;
}

// The common walk: the person table in PCT_ID order, each row read and
// handed to visit. False when the table has no PCT_ID tag.
template <typename Visit>
bool WalkPersons(Visit visit) {
  xbase::Table* table = store::PctTable;
  if (table == nullptr || table->SelectTag("PCT_ID") != xbase::kOk) return false;
  store::PctRecord person{};
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    if (table->Deleted() || store::PctAccess(-1, store::ACCESS_READ, &person) != 0) continue;
    visit(person);
    // A lookup inside visit may have selected another tag, and Skip follows the selected one.
    table->SelectTag("PCT_ID");
  }
  return true;
}

}  // namespace

int WriteCrsAthleteLists(const char* modificationType) {
  const ModificationSelection selection(modificationType, "X01AllMsgType");
  xml::XmlNode* root = BeginResultDocument("OVRCRS_Athlete_Lists");
  // Checked here because EntriesOfLoadedEvent uses both tables without a test. It also covers the
  // tag WalkPersons needs, which is why the result of the walk is not looked at below.
  if (store::PctTable == nullptr || store::PctTable->FindTag("PCT_ID") < 0 ||
      store::ParTable == nullptr || store::ParTable->FindTag("PCT_ID") < 0)
    return -1;
  store::PctTable->SelectTag("PCT_ID");
  // Collected in one pass, so that each athlete costs a map lookup and not a search through the
  // entry table.
  const auto entries = EntriesOfLoadedEvent();
  WalkPersons([&](const store::PctRecord& person) {
    // A return inside this function skips the one person, not the rest of the list.
    if (!Is(person.PCT_AFUNCT, "CMP") || !Is(person.PCT_TYPE, "PER") ||
        person.PCT_REGNUM[0] == '\0')
      return;
    if (!selection.Selects(person)) return;
    xml::XmlNode* athlete = AddResultElement(root, "OVRCRS_Athlete_List");
    SetResultAttribute(athlete, "Registration_Number", person.PCT_REGNUM);
    SetResultAttribute(athlete, "Modification_Indicator", selection.indicator);
    // Athletes take the family name from PCT_FNAMEC, officials from PCT_FNAME.
    SetResultAttribute(athlete, "Family_Name", person.PCT_FNAMEC);
    SetPersonAttributes(athlete, person, person.PCT_BDAY);
    SetResultAttribute(athlete, "Height", HeightCentimetres(person.PCT_HEIGHM));
    SetResultAttribute(athlete, "Nationality", person.PCT_NAT);
    SetResultAttribute(athlete, "Organization_ID", person.PCT_ORGID);
    SetResultAttribute(athlete, "Registration_Status",
                       GetAccreditationStatusName(person.PCT_ACCSTA));
    xml::XmlNode* discipline = AddResultElement(athlete, "Athlete_Discipline");
    SetResultAttribute(discipline, "Discipline_ID", "FS");
    SetResultAttribute(discipline, "IF_Number", person.PCT_FEDID);
    // With the accreditation status 'C' the athlete and the discipline are still written, but no
    // events, even if there are entries. An athlete without entries ends the same way.
    if (person.PCT_ACCSTA == 'C') return;
    const auto own = entries.find(person.PCT_ID);
    if (own == entries.end()) return;
    for (const AthleteEvent& event : own->second) {
      xml::XmlNode* element = AddResultElement(discipline, "Athlete_Event");
      SetResultAttribute(element, "Gender", event.gender);
      SetResultAttribute(element, "Event", event.event);
    }
  });
  SaveResultDocument();
  return 1;
}

int WriteCrsOfficials(const char* modificationType) {
  const ModificationSelection selection(modificationType, "X02AllMsgType");
  xml::XmlNode* root = BeginResultDocument("OVRCRS_Officials");
  const bool walked = WalkPersons([&](const store::PctRecord& person) {
    if (!Is(person.PCT_AFUNCT, "JDG") || !Is(person.PCT_TYPE, "PER") ||
        person.PCT_REGNUM[0] == '\0')
      return;
    if (!selection.Selects(person)) return;
    store::PctRecord club{};
    // The club is itself a row of the person table, so it is read aside. When there is none, the
    // three club attributes are written empty.
    const bool clubFound = ReadPersonAside(person.PCT_CLBID, &club);
    xml::XmlNode* official = AddResultElement(root, "OVRCRS_Official");
    SetResultAttribute(official, "Registration_Number", person.PCT_REGNUM);
    SetResultAttribute(official, "Modification_Indicator", selection.indicator);
    SetResultAttribute(official, "Family_Name", person.PCT_FNAME);
    // A missing birth date goes out as 19010101 here, while the athlete list passes it on empty.
    SetPersonAttributes(official, person,
                        person.PCT_BDAY[0] == '\0' ? std::string("19010101") : person.PCT_BDAY);
    SetResultAttribute(official, "Main_Category_ID", person.PCT_MCATID);
    SetResultAttribute(official, "Main_Function_ID",
                       person.PCT_MFUNID[0] == '\0' ? "J02" : person.PCT_MFUNID);
    SetResultAttribute(official, "IF_Code", person.PCT_IFCODE);
    // Written empty even when the row holds a nationality.
    SetResultAttribute(official, "Nationality", "");
    SetResultAttribute(official, "Club_Name", clubFound ? club.PCT_CNAME : "");
    SetResultAttribute(official, "Club_City", clubFound ? club.PCT_RESCIT : "");
    SetResultAttribute(official, "Club_Country", clubFound ? club.PCT_NAT : "");
    SetResultAttribute(official, "Competition_Official", person.PCT_COMPOF == 'b' ? "Y" : "N");
    SetResultAttribute(official, "Organization_ID", "QEV");
    SetResultAttribute(official, "Registration_Status",
                       GetAccreditationStatusName(person.PCT_ACCSTA));
    // Unlike the attributes above, which are set even when empty, this element appears only when a
    // function is stored.
    if (person.PCT_OFUNID[0] != '\0') {
      xml::XmlNode* function = AddResultElement(official, "Optional_Function");
      SetResultAttribute(function, "Function_ID", person.PCT_OFUNID);
    }
  });
  // WalkPersons fails before it visits anyone, so the document abandoned here holds no officials.
  if (!walked) return -1;
  SaveResultDocument();
  return 1;
}

// No modification type applies: every couple and team with a registration number is listed, and
// those with the accreditation status 'C' are marked by Delete instead of being left out.
int WriteCrsTeamLists() {
  xml::XmlNode* root = BeginResultDocument("OVRCRS_Team_Lists");
  const bool walked = WalkPersons([&](const store::PctRecord& row) {
    const bool couple = Is(row.PCT_TYPE, "COU") || Is(row.PCT_TYPE, "PTS");
    if ((!couple && !Is(row.PCT_TYPE, "TEA")) || row.PCT_REGNUM[0] == '\0') return;
    xml::XmlNode* team = AddResultElement(root, "OVRCRS_Team_List");
    SetResultAttribute(team, "Team_ID", row.PCT_REGNUM);
    SetResultAttribute(team, "Discipline_ID", "FS");
    SetResultAttribute(team, "Gender", "X");
    // A couple's event follows from the category type found for it; a team has the fixed 400, the
    // same number EventOfCategory gives for a positive TEC_ID.
    SetResultAttribute(team, "Event",
                       couple ? GetCrsDisciplineCode(GetBestCategoryType(row.PCT_ID)) : "400");
    SetResultAttribute(team, "NOC", row.PCT_NAT);
    SetResultAttribute(team, "Team_Number", row.PCT_IFCODE);
    SetResultAttribute(team, "Team_Name", row.PCT_PLNAME);
    SetResultAttribute(team, "Delete", row.PCT_ACCSTA == 'C' ? "Y" : "N");
    if (!couple) return;
    // A partner whose id is 0 or cannot be read is left out, and the couple is still written with
    // the other one.
    for (const int32_t partnerId : {row.PCT_PCTID, row.PCT_PPCTID}) {
      store::PctRecord partner{};
      if (!ReadPersonAside(partnerId, &partner)) continue;
      SetResultAttribute(AddResultElement(team, "Athlete_List"), "ID", partner.PCT_REGNUM);
    }
  });
  if (!walked) return -1;
  SaveResultDocument();
  return 1;
}

}  // namespace skx::olympic
