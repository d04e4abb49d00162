// Persons and bests of the archive, records and world-standing files: a
// person is known by its external id, which the file gives as a number and
// the tables hold as eight zero-padded digits, either as PCT_EXTDT or as
// PCT_REGNO. A person has one BST row, whose BST_ID is the person's PCT_ID.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "core/store/records.h"

namespace skx::xml {
class XmlNode;
}

namespace skx::exchange {

// The external id as eight zero-padded digits ("123" gives "00000123"). A
// text that holds no number becomes empty: it names nobody, so it never
// matches or creates a person.
void NormaliseExternalId(char (&externalId)[sizeof(store::PctRecord::PCT_EXTDT)]);

// The person attributes of an archive Person element (ID, Function,
// Search_Name, Complete_Name, Gender, Title, the names, Birth_Date and
// Nation_Abbreviation) into a record that has PCT_TYPE "PER" and PCT_STAT
// "A"; the other members stay. The id is taken as written.
void ReadArchivePerson(xml::XmlNode* node, store::PctRecord* person);

// The persons of the PCT table by external id, found as a scan of the table
// in PCT_ID order would find them: the lowest PCT_ID whose PCT_EXTDT or
// PCT_REGNO is the id. The table is read once, when the object is made;
// stores through the object keep it current.
class ArchivePersons {
 public:
  ArchivePersons();

  // The PCT_ID of the person, -1 when none has the id or it is empty.
  int32_t Find(const char* externalId) const;

  // Finds the person of the record's PCT_EXTDT or, with create, appends one
  // with the next PCT_ID; takes the record's non-empty fields (the names and
  // the function only with names), derives the name forms and writes the
  // row. The PCT_ID, or -1 when the id is empty, nobody has it and create is
  // off, or the row cannot be written.
  int32_t Store(const store::PctRecord& given, bool create, bool names);

 private:
  void Forget(int32_t id);
  void Remember(int32_t id, const char* externalId, const char* registration);

  std::map<std::string, std::set<int32_t>> idsByKey_;
  std::map<int32_t, std::pair<std::string, std::string>> keysById_;
};

// Merges the bests into the person's BST row (appended when missing): the
// category type when given, each score above 0, each event name and date
// that is not empty, and, with worldStanding, the world-standing rank and
// points as given. The BST_ID, or -1 when the row cannot be written.
int32_t StoreArchiveBests(const store::BstRecord& given, bool worldStanding);

}  // namespace skx::exchange
