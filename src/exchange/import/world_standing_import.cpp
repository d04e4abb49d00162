/*
 * Takes world-standing points and ranks from a loaded document into the stored bests of persons.
 * Each entry is matched to a person by its external id, then that person's bests row is read or
 * started afresh, changed and stored. An entry without a match is logged and does not stop the
 * rest.
 */
#include "exchange/import/world_standing_import.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "exchange/import/archive_persons.h"

namespace skx::exchange {

char WorldStandingCategoryType(char fileType) {
  switch (fileType) {
    case 'D':
      return 'D';
    case 'L':
    case 'M':
      return 'S';
    case 'P':
      return 'P';
    default:
      return '\0';
  }
}

int32_t ImportWorldStanding(xml::XmlDocument& document) {
  xml::XmlNode* root = document.SelectSingleNode("WorldStanding");
  if (root == nullptr) return 1;
  const char categoryType = WorldStandingCategoryType(root->AttributeChar("Type", '\0'));
  ArchivePersons persons;
  int missing = 0;
  for (xml::XmlNode* entry : document.SelectNodes("WorldStanding/*")) {
    auto person = std::make_unique<store::PctRecord>();
    CopyText(person->PCT_EXTDT, entry->AttributeText("ID", 0));
    // The id is normalised before Store gets the record, as it is the only field filled in to find
    // the person by.
    NormaliseExternalId(person->PCT_EXTDT);
    const int32_t id = persons.Store(*person, false, true);
    if (id <= 0) {
      const std::string nation = entry->AttributeText("Nation_Abbreviation", 0);
      const std::string name = entry->AttributeText("Name", 0);
      // The counter rises before it is printed, so the messages number from 1. The id is read in
      // base 10, so leading zeros do no harm, and is padded to eight digits: "1234" shows as
      // 00001234.
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "Import World Standing (%d): Can't find %s %s (%08ld)", ++missing, nation.c_str(),
                 name.c_str(), std::strtol(person->PCT_EXTDT, nullptr, 10));
      continue;
    }
    auto bests = std::make_unique<store::BstRecord>();
    if (store::BstAccess(id, store::ACCESS_READ, bests.get()) != 0) {
      *bests = store::BstRecord{};
      bests->BST_ID = bests->PCT_ID = id;
      bests->BST_CATTYP = categoryType;
    }
    bests->PCT_WSPTS = static_cast<int16_t>(entry->AttributeInt("Points", 0));
    bests->PCT_WSRANK = static_cast<int16_t>(entry->AttributeInt("Rank", 0));
    (void)StoreArchiveBests(*bests, true);
  }
  return 1;
}

}  // namespace skx::exchange
