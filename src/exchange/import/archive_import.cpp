/*
 * Merges the persons, couples, teams and bests of a loaded archive document into the PCT and BST
 * tables. Both imports first build an ArchivePersons index over the stored persons and work
 * through it. For an event the officials go first, then the entries of the categories; an entry
 * stores its person, its couple or team where it has one, and last the bests under the id that
 * Store returned. For records, known persons get a score in one slot. A row that cannot be stored
 * is passed over, and both imports still return 1.
 */
#include "exchange/import/archive_import.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/store/record_mappings.h"
#include "core/store/records.h"
#include "core/store/stored_text_notes.h"
#include "core/util/locale_dates.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "exchange/import/archive_bests.h"
#include "exchange/import/archive_persons.h"

namespace skx::exchange {

namespace {

constexpr int kRecordTypeChars = 7;
constexpr int kBestCodeChars = 15;
constexpr const char* kDateFormat = "dd.MM.yyyy";
constexpr const char* kDateSeparator = ".";
constexpr const char* kDateOrder = "1";  // day, month, year

// The field that holds the event of the best in that slot.
std::string BestEventField(int slot) {
  // The name goes to ReadNotedText along with the table the text belongs to. It is taken from the
  // BST mapping, so it follows the slot; the fixed name stands in when the mapping or such a
  // member is not found.
  if (const store::RecordMapping* mapping = store::FindRecordMapping("BST")) {
    for (const store::MemberMap& map : mapping->Maps()) {
      if (std::string_view(map.pattern).find("PBEVT") != std::string_view::npos)
        return store::MapFieldName(map, slot, 0);
    }
  }
  return "BST_PBEVT";
}

bool IsOfficialFunction(const char* function) {
  for (const char* official : {"JDG", "SJD", "R", "TC", "TS", "DVO"}) {
    if (std::strcmp(function, official) == 0) return true;
  }
  return false;
}

// An official's complete name carries the title in front unless it already
// holds it somewhere.
void PutTitleInName(store::PctRecord* person) {
  // An empty title is found in any text, so the name then stays as it is, with no blank put in
  // front. Title "Dr." and name "A. Example" give "Dr. A. Example", and a second pass changes
  // nothing.
  if (std::strstr(person->PCT_CNAME, person->PCT_TITLE) != nullptr) return;
  const std::string name = std::string(person->PCT_TITLE) + " " + person->PCT_CNAME;
  CopyText(person->PCT_CNAME, name.c_str());
}

void ImportOfficials(xml::XmlDocument& document, ArchivePersons& persons) {
  for (xml::XmlNode* node :
       document.SelectNodes("Skating_Archive/Event/Event_Officials_List/Person")) {
    auto person = std::make_unique<store::PctRecord>();
    ReadArchivePerson(node, person.get());
    if (IsOfficialFunction(person->PCT_AFUNCT)) {
      CopyText(person->PCT_AFUNCT, "JDG");
      PutTitleInName(person.get());
    }
    // Store matches by the text of the id, so the id has to be in its zero-padded form before. An
    // id without a number is emptied, and Store then refuses the person.
    NormaliseExternalId(person->PCT_EXTDT);
    (void)persons.Store(*person, true, true);
  }
}

// The bests of one entry's first best list into the record; true when at
// least one of its bests has a slot.
bool ReadBestList(xml::XmlNode* entry, store::BstRecord* bests) {
  xml::XmlNode* list = entry->SelectSingleNode("Participant_Best_List[1]");
  if (list == nullptr) return false;
  const char listType = list->AttributeChar("Type", '\0');
  bests->BST_CATTYP = listType;
  bool filled = false;
  // When two bests of the list fall into the same slot, the score of the later one stays.
  for (xml::XmlNode* best : list->SelectNodes("*")) {
    int slot = BestSlotOfCode(best->AttributeText("Type", kBestCodeChars), listType);
    if (slot < 0) continue;
    // Set by the code alone, even when date, event and score are empty.
    filled = true;
    CopyText(bests->BST_nPBDAT[slot],
             xml::XmlAttributeDate(best, "Date", kDateFormat, kDateSeparator, kDateOrder));
    store::ReadNotedText(*best, "Event", "BST", BestEventField(slot).c_str(),
                         bests->BST_nPBEVT[slot], sizeof bests->BST_nPBEVT[slot]);
    bests->BST_nPBSCR[slot] = AttributeHundredthsWide(best, "Value");
  }
  return filled;
}

enum class EntryKind { Athlete, Couple, Team, Official };

void ImportEntry(xml::XmlNode* node, ArchivePersons& persons) {
  auto person = std::make_unique<store::PctRecord>();
  auto couple = std::make_unique<store::PctRecord>();
  auto team = std::make_unique<store::PctRecord>();
  CopyText(couple->PCT_TYPE, "COU");
  CopyText(team->PCT_TYPE, "PTS");
  EntryKind kind = EntryKind::Athlete;
  ReadArchivePerson(node, person.get());

  const char* teamId = node->AttributeText("Team_ID", 0);
  CopyText(couple->PCT_EXTDT, teamId);
  CopyText(team->PCT_EXTDT, teamId);
  const char* teamType = node->AttributeText("Team_Type", 0);
  CopyText(couple->PCT_TYPE, teamType);
  CopyText(team->PCT_TYPE, teamType);
  const bool hasTeam = couple->PCT_EXTDT[0] != '\0';
  if (hasTeam && std::strcmp(couple->PCT_TYPE, "COU") == 0) {
    kind = EntryKind::Couple;
    store::ReadNotedText(*node, "Team_Search_Name", "PCT", "PCT_SNAME", couple->PCT_SNAME,
                         sizeof couple->PCT_SNAME);
    store::ReadNotedText(*node, "Team_Complete_Name", "PCT", "PCT_CNAME", couple->PCT_CNAME,
                         sizeof couple->PCT_CNAME);
    // The couple takes nation and status from the partner of this entry; a team reads its own
    // nation.
    CopyText(couple->PCT_NAT, person->PCT_NAT);
    couple->PCT_STAT = person->PCT_STAT;
  }
  int32_t teamRowId = -1;
  if (hasTeam && std::strcmp(team->PCT_TYPE, "PTS") == 0) {
    kind = EntryKind::Team;
    store::ReadNotedText(*node, "Team_Search_Name", "PCT", "PCT_SNAME", team->PCT_SNAME,
                         sizeof team->PCT_SNAME);
    store::ReadNotedText(*node, "Team_Complete_Name", "PCT", "PCT_CNAME", team->PCT_CNAME,
                         sizeof team->PCT_CNAME);
    store::ReadNotedText(*node, "Team_Nation_Abbreviation", "PCT", "PCT_NAT", team->PCT_NAT,
                         sizeof team->PCT_NAT);
    teamRowId = persons.Store(*team, true, true);
  }
  // This test comes after those for couple and team and overrules them, so an official's entry
  // stores no couple and ends before the bests.
  if (std::strcmp(person->PCT_AFUNCT, "JDG") == 0) {
    kind = EntryKind::Official;
    PutTitleInName(person.get());
  }
  NormaliseExternalId(person->PCT_EXTDT);
  // The person goes in before the couple, because the couple row links its partners by their ids.
  const int32_t personId = persons.Store(*person, true, true);

  int32_t coupleId = -1;
  if (kind == EntryKind::Couple) {
    NormaliseExternalId(couple->PCT_EXTDT);
    // A partner that could not be stored is not linked: the couple keeps the
    // partner slot it has.
    if (personId > 0 && person->PCT_GENDER == 'F') {
      // An entry brings one partner. The other partner's entry with the same team id finds the
      // couple row again and fills the other side, since Store leaves fields alone that are given
      // as zero or empty.
      couple->PCT_PCTID = personId;
      CopyText(couple->PCT_BDAY, person->PCT_BDAY);
      CopyText(couple->PCT_GNAME, person->PCT_GNAME);
      CopyText(couple->PCT_FNAMEC, person->PCT_FNAMEC);
    } else if (personId > 0) {
      couple->PCT_PPCTID = personId;
      CopyText(couple->PCT_PBDAY, person->PCT_BDAY);
      CopyText(couple->PCT_PGNAME, person->PCT_GNAME);
      CopyText(couple->PCT_PFNAMC, person->PCT_FNAMEC);
    }
    coupleId = persons.Store(*couple, true, true);
  }
  if (kind == EntryKind::Official) return;

  auto bests = std::make_unique<store::BstRecord>();
  const int32_t owner = kind == EntryKind::Couple ? coupleId
                        : kind == EntryKind::Team ? teamRowId
                                                  : personId;
  // Bests and standing of an entry whose row could not be stored have no
  // owner; they are dropped rather than written under another id.
  if (owner <= 0) return;
  bests->BST_ID = bests->PCT_ID = owner;
  bests->PCT_WSPTS = static_cast<int16_t>(node->AttributeInt("World_Standing_Points", 0));
  bests->PCT_WSRANK = static_cast<int16_t>(node->AttributeInt("World_Standing_Rank", 0));
  const bool filled = ReadBestList(node, bests.get());
  // An entry without standing and bests writes nothing, so a stored standing survives. Once there
  // is something to write, the standing is replaced too, even by zeros.
  if (bests->PCT_WSPTS > 0 || bests->PCT_WSRANK > 0 || filled)
    (void)StoreArchiveBests(*bests, true);
}

}  // namespace

int32_t ImportArchiveEvent(xml::XmlDocument& document) {
  // One index serves officials and entries, so a person stored by the first step is found again by
  // the second.
  ArchivePersons persons;
  ImportOfficials(document, persons);
  for (xml::XmlNode* category : document.SelectNodes("Skating_Archive/Event/Category")) {
    for (xml::XmlNode* entry : category->SelectNodes("Person_List/Person")) {
      ImportEntry(entry, persons);
    }
  }
  return 1;
}

int32_t ImportArchiveRecords(xml::XmlDocument& document) {
  ArchivePersons persons;
  for (xml::XmlNode* record : document.SelectNodes("Skating_Archive/Records_List/*")) {
    auto person = std::make_unique<store::PctRecord>();
    auto bests = std::make_unique<store::BstRecord>();
    CopyText(person->PCT_EXTDT, record->AttributeText("Partcipant_ID", 0));
    NormaliseExternalId(person->PCT_EXTDT);
    // This is a lookup without Store: an unknown person gives -1 and the record is dropped below,
    // so no person is created here.
    bests->BST_ID = persons.Find(person->PCT_EXTDT);
    bests->BST_CATTYP = record->AttributeChar("Level", '\0');
    // The kinds 0 to 3 are used directly as slots, which makes them those of group 0, the personal
    // bests.
    const int kind = RecordKindOfType(record->AttributeText("Record_Type", kRecordTypeChars));
    if (kind < 0 || bests->BST_ID <= 0) continue;
    CopyText(bests->BST_nPBDAT[kind], LocaleDateToYmd(record->AttributeText("Date", 0)));
    store::ReadNotedText(*record, "Event_Name", "BST", BestEventField(kind).c_str(),
                         bests->BST_nPBEVT[kind], sizeof bests->BST_nPBEVT[kind]);
    bests->BST_nPBSCR[kind] = AttributeHundredthsWide(record, "Value");
    // A record says nothing about the world standing, which stays as stored.
    (void)StoreArchiveBests(*bests, false);
  }
  return 1;
}

}  // namespace skx::exchange
