/*
 * Reads persons from archive nodes and merges them into the PCT table, and bests into the BST
 * table. ArchivePersons holds an index in memory, filled from the table when it is built, that
 * leads from external ids and registration numbers to row ids. Store looks a person up there,
 * reads the row or appends one, lays the given values over it, writes it and renews the index
 * entry, so later persons of the same import can match it. External ids should pass
 * NormaliseExternalId before Find or Store, as keys are compared as plain text.
 */
#include "exchange/import/archive_persons.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/stored_text_notes.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/conversions.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_node.h"
#include "platform/xbase/date_text.h"
#include "platform/xbase/field.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/names/person_names.h"

namespace skx::exchange {

namespace {

constexpr int kFunctionChars = 3;
constexpr const char* kBirthDateFormat = "dd.MM.yyyy";
constexpr const char* kBirthDateSeparator = ".";
constexpr const char* kBirthDateOrder = "1";  // day, month, year

std::string TrimmedField(xbase::Table* table, const char* name) {
  xbase::Field* field = table->FieldByName(name);
  if (field == nullptr) return {};
  // Character fields come padded with blanks to their width; left on, these would keep a stored id
  // from matching one read from a file.
  std::string text = field->Str();
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The attribute's text cut to the person table's field of that name, named
// to the import when cut or changed.
template <size_t N>
void TakeAttribute(xml::XmlNode* node, const char* name, char (&target)[N], const char* field) {
  store::ReadNotedText(*node, name, "PCT", field, target, N);
}

template <size_t N>
void TakeIfGiven(char (&target)[N], const char (&source)[N]) {
  if (source[0] != '\0') std::memcpy(target, source, N);
}

void TakeIfGiven(char& target, char source) {
  if (source != '\0') target = source;
}

void TakeIfGiven(int32_t& target, int32_t source) {
  if (source != 0) target = source;
}

}  // namespace

void NormaliseExternalId(char (&externalId)[sizeof(store::PctRecord::PCT_EXTDT)]) {
  if (externalId[0] == '\0') return;
  const char* p = externalId;
  while (*p == ' ') ++p;
  if (*p == '+' || *p == '-') ++p;
  // No digit after blanks and a sign means no id; the emptied text makes Find and Store give -1.
  if (*p < '0' || *p > '9') {
    externalId[0] = '\0';
    return;
  }
  // Takes the leading number and drops what follows: "123" and " +123 A" both become "00000123".
  long number = std::strtol(externalId, nullptr, 10);
  std::snprintf(externalId, sizeof(externalId), "%08ld", number);
}

void ReadArchivePerson(xml::XmlNode* node, store::PctRecord* person) {
  TakeAttribute(node, "ID", person->PCT_EXTDT, "PCT_EXTDT");
  CopyText(person->PCT_AFUNCT, node->AttributeText("Function", kFunctionChars));
  TakeAttribute(node, "Search_Name", person->PCT_SNAME, "PCT_SNAME");
  TakeAttribute(node, "Complete_Name", person->PCT_CNAME, "PCT_CNAME");
  person->PCT_GENDER = node->AttributeChar("Gender", '\0');
  TakeAttribute(node, "Title", person->PCT_TITLE, "PCT_TITLE");
  TakeAttribute(node, "Given_Name", person->PCT_GNAME, "PCT_GNAME");
  TakeAttribute(node, "Given_Name_Initials", person->PCT_GNAMEI, "PCT_GNAMEI");
  TakeAttribute(node, "Family_Name", person->PCT_FNAME, "PCT_FNAME");
  TakeAttribute(node, "Family_Name_Capitals", person->PCT_FNAMEC, "PCT_FNAMEC");
  // The two family names fill in for one another: "EXAMPLE" given in capitals alone serves as
  // both, "Example" alone gives "EXAMPLE" for the capitals.
  if (person->PCT_FNAME[0] == '\0') CopyText(person->PCT_FNAME, person->PCT_FNAMEC);
  if (person->PCT_FNAMEC[0] == '\0') CopyText(person->PCT_FNAMEC, UpperText(person->PCT_FNAME));
  CopyText(person->PCT_BDAY, xml::XmlAttributeDate(node, "Birth_Date", kBirthDateFormat,
                                                   kBirthDateSeparator, kBirthDateOrder));
  // A birth date that is no date is refused rather than stored as none.
  xml::TextReading reading;
  // The written text is read once more to tell a missing date from a wrong one; blank text is not
  // refused.
  const std::string written = node->AttributeText("Birth_Date", 0, &reading);
  if (!xbase::IsBlankText(written) && !xbase::IsValidDateText(person->PCT_BDAY)) {
    // Once emptied, the date does not touch a birthday already stored, as Store passes over empty
    // fields.
    person->PCT_BDAY[0] = '\0';
    store::RefuseCell(*node, "PCT", "PCT_BDAY",
                      store::QuotedCell(written, reading.length) +
                          " is no date (dd.mm.yyyy or yyyymmdd: 12.02.2026)");
  }
  TakeAttribute(node, "Nation_Abbreviation", person->PCT_NAT, "PCT_NAT");
  CopyText(person->PCT_TYPE, "PER");
  person->PCT_STAT = 'A';
}

ArchivePersons::ArchivePersons() {
  xbase::Table* table = store::PctTable;
  if (table == nullptr || store::SelectTag(table, "PCT_ID") < 0) return;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    int32_t id = table->FieldByName("PCT_ID") != nullptr ? table->FieldByName("PCT_ID")->Int() : 0;
    Remember(id, TrimmedField(table, "PCT_EXTDT").c_str(),
             TrimmedField(table, "PCT_REGNO").c_str());
  }
}

void ArchivePersons::Remember(int32_t id, const char* externalId, const char* registration) {
  // The old keys go first; otherwise a changed external id would still lead to this person. Both
  // keys share one index, so Find answers to either.
  Forget(id);
  keysById_[id] = {externalId, registration};
  if (externalId[0] != '\0') idsByKey_[externalId].insert(id);
  if (registration[0] != '\0') idsByKey_[registration].insert(id);
}

void ArchivePersons::Forget(int32_t id) {
  auto known = keysById_.find(id);
  if (known == keysById_.end()) return;
  // An empty key was not indexed and is passed over; when both keys are equal, the second turn has
  // nothing left to remove.
  for (const std::string& key : {known->second.first, known->second.second}) {
    auto ids = idsByKey_.find(key);
    if (ids == idsByKey_.end()) continue;
    ids->second.erase(id);
    if (ids->second.empty()) idsByKey_.erase(ids);
  }
  keysById_.erase(known);
}

int32_t ArchivePersons::Find(const char* externalId) const {
  if (externalId == nullptr || externalId[0] == '\0') return -1;
  auto ids = idsByKey_.find(externalId);
  return ids == idsByKey_.end() ? -1 : *ids->second.begin();
}

int32_t ArchivePersons::Store(const store::PctRecord& given, bool create, bool names) {
  if (given.PCT_EXTDT[0] == '\0' || store::PctTable == nullptr) return -1;
  auto person = std::make_unique<store::PctRecord>();
  int32_t id = Find(given.PCT_EXTDT);
  const bool found = id > 0;
  if (found) {
    // A row the index knows but that cannot be read is left alone rather than added a second time.
    if (store::PctAccess(id, store::ACCESS_READ, person.get()) != 0) return -1;
  } else {
    if (!create) return -1;
    id = store::LastPctId() + 1;
    if (store::PctTable->AppendBlank() != xbase::kOk) return -1;
    person->PCT_ID = id;
  }
  // Without names, the name fields and the function of a found person stay as stored.
  if (names) {
    TakeIfGiven(person->PCT_SNAME, given.PCT_SNAME);
    TakeIfGiven(person->PCT_CNAME, given.PCT_CNAME);
    TakeIfGiven(person->PCT_GNAME, given.PCT_GNAME);
    TakeIfGiven(person->PCT_GNAMEI, given.PCT_GNAMEI);
    TakeIfGiven(person->PCT_FNAME, given.PCT_FNAME);
    TakeIfGiven(person->PCT_FNAMEC, given.PCT_FNAMEC);
    TakeIfGiven(person->PCT_PGNAME, given.PCT_PGNAME);
    TakeIfGiven(person->PCT_PFNAMC, given.PCT_PFNAMC);
    TakeIfGiven(person->PCT_AFUNCT, given.PCT_AFUNCT);
  }
  // Given values win, while empty or zero ones leave the stored value. A person matched by
  // registration number takes over the given external id here.
  TakeIfGiven(person->PCT_EXTDT, given.PCT_EXTDT);
  TakeIfGiven(person->PCT_TYPE, given.PCT_TYPE);
  TakeIfGiven(person->PCT_GENDER, given.PCT_GENDER);
  TakeIfGiven(person->PCT_TITLE, given.PCT_TITLE);
  TakeIfGiven(person->PCT_BDAY, given.PCT_BDAY);
  TakeIfGiven(person->PCT_NAT, given.PCT_NAT);
  TakeIfGiven(person->PCT_STAT, given.PCT_STAT);
  TakeIfGiven(person->PCT_PBDAY, given.PCT_PBDAY);
  TakeIfGiven(person->PCT_PCTID, given.PCT_PCTID);
  TakeIfGiven(person->PCT_PPCTID, given.PCT_PPCTID);
  // Runs on the merged record, after old and new name parts have come together and before the
  // write.
  setup::CalcPersonNames(person.get());
  // The appended row is the current one; a found row is sought again by id.
  if (store::PctAccess(found ? id : -1, store::ACCESS_WRITE, person.get()) != 0) return -1;
  // Reached after a successful write, so a failed one does not change the index.
  Remember(id, person->PCT_EXTDT, person->PCT_REGNO);
  return id;
}

int32_t StoreArchiveBests(const store::BstRecord& given, bool worldStanding) {
  if (store::BstTable == nullptr || store::BstTable->FindTag("BST_ID") < 0) return -1;
  auto bests = std::make_unique<store::BstRecord>();
  int32_t id = given.BST_ID;
  if (id <= 0) return -1;
  bool found = store::BstAccess(id, store::ACCESS_READ, bests.get()) == 0;
  // Clears whatever the failed read may have left in the record, so a new row starts empty.
  if (!found) {
    *bests = store::BstRecord{};
    if (store::BstTable->AppendBlank() != xbase::kOk) return -1;
    bests->BST_ID = bests->PCT_ID = id;
  }
  TakeIfGiven(bests->BST_CATTYP, given.BST_CATTYP);
  // Score, event and date are taken one by one, and slots the caller left empty keep their stored
  // best. A positive score replaces the stored one without a comparison.
  for (size_t slot = 0; slot < std::size(given.BST_nPBSCR); ++slot) {
    if (given.BST_nPBSCR[slot] > 0) bests->BST_nPBSCR[slot] = given.BST_nPBSCR[slot];
    TakeIfGiven(bests->BST_nPBEVT[slot], given.BST_nPBEVT[slot]);
    TakeIfGiven(bests->BST_nPBDAT[slot], given.BST_nPBDAT[slot]);
  }
  if (worldStanding) {
    // Taken as given, so a zero also replaces a stored standing; callers that know no standing
    // pass false.
    bests->PCT_WSRANK = given.PCT_WSRANK;
    bests->PCT_WSPTS = given.PCT_WSPTS;
  }
  if (store::BstAccess(found ? id : -1, store::ACCESS_WRITE, bests.get()) != 0) return -1;
  return id;
}

}  // namespace skx::exchange
