/*
 * Examines a loaded document before its records are trusted to the tables, without changing it.
 * Element names are mapped to table codes, and the attributes of such elements are compared with
 * the field names that the table's mapping yields. The searches select every element below the
 * root, so nesting depth does not matter and the root itself is not examined. Each check that
 * returns a string stops at the first offending element and returns an empty string when there is
 * none.
 */
#include "exchange/import/import_record_check.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/store/field_transfer_xml.h"
#include "core/store/record_mappings.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "exchange/format/exchange_names.h"

namespace skx::exchange {

namespace {

// Pairs an element name with the code of the table that holds its row.
struct RecordElement {
  const char* element;
  const char* table;
};

// Several element names may share a table, as the three for PCT do, but each name stands here
// once, so the order of the entries has no effect. Names are compared exactly, including upper and
// lower case.
constexpr RecordElement kRecordElements[] = {
    {"Event", "EVT"},
    {"Category", "CAT"},
    {"Segment", "SCP"},
    {"TimeSchedule", "TIM"},
    {"Person", "PCT"},
    {"Participant", "PAR"},
    {"Person_Couple_Team", "PCT"},
    {"Club", "PCT"},
    {"PlannedElements", "PEL"},
    {"Performance", "PRF"},
    {"Nation", "NAT"},
    {"Element", "ELM"},
    {"ElmLevel", "ELL"},
    {"Feature", "DGR"},
    {"Verification_Group", "WBG"},
    {"Verification_Rule", "WBP"},
};

// Every attribute name the table's mapper reads, once per table.
const std::set<std::string>& FieldNames(const char* table) {
  // Filled on first use of a table and kept while the program runs. The returned references stay
  // valid when further tables are added, because a std::map does not move its entries.
  static std::map<std::string, std::set<std::string>> names;
  auto known = names.find(table);
  if (known != names.end()) return known->second;
  // The entry is made before the mapping is looked up, so a table without a mapping is remembered
  // with an empty set.
  std::set<std::string>& fields = names[table];
  const store::RecordMapping* mapping = store::FindRecordMapping(table);
  if (mapping == nullptr) return fields;
  for (const store::MemberMap& map : mapping->Maps()) {
    // A dimension of 0 counts as one, so that a plain field still passes once through the loops.
    // Dimensions of 5 and 0 give 5 names, 2 and 3 give 6.
    const int firstCount = map.dims[0].stored > 0 ? map.dims[0].stored : 1;
    const int secondCount = map.dims[1].stored > 0 ? map.dims[1].stored : 1;
    for (int i = 0; i < firstCount; ++i) {
      for (int k = 0; k < secondCount; ++k) {
        std::string name = store::MapFieldName(map, i, k);
        if (!name.empty()) fields.insert(name);
      }
    }
  }
  return fields;
}

// True when the element has no attribute, or one that its table knows.
bool CarriesItsFields(xml::XmlNode* element, const char* table) {
  const std::vector<xml::XmlNode*> attributes = element->SelectNodes("@*");
  if (attributes.empty()) return true;
  const std::set<std::string>& fields = FieldNames(table);
  for (xml::XmlNode* attribute : attributes) {
    // One known attribute is enough; unknown ones beside it do not make the element foreign.
    if (fields.count(xml::XmlNodeName(attribute)) != 0) return true;
  }
  return false;
}

}  // namespace

const char* TableOfRecordElement(const char* elementName) {
  for (const RecordElement& record : kRecordElements) {
    if (std::strcmp(record.element, elementName) == 0) return record.table;
  }
  return nullptr;
}

bool HoldsRecordElement(xml::XmlDocument& document) {
  for (xml::XmlNode* element : document.SelectNodes("/*//*")) {
    const char* name = xml::XmlNodeName(element);
    // ELEMENT_LIST is tested separately because it is a list and has no entry in the record table,
    // so a document holding just that list is accepted too.
    if (TableOfRecordElement(name) != nullptr || std::strcmp(name, ELEMENT_LIST) == 0) return true;
  }
  return false;
}

std::vector<std::string> ListElements(xml::XmlDocument& document) {
  static const char* const kLists[] = {CATEGORIES_LIST,
                                       SEGMENTS_LIST,
                                       JUDGES_LIST,
                                       PARTICIPANTS_LIST,
                                       TEAM_MEMBERS,
                                       PERFORMANCE_LIST,
                                       ATHLETE_LIST,
                                       OFFICIAL_LIST,
                                       CLUB_LIST,
                                       COUPLE_LIST,
                                       TEAM_LIST,
                                       NATION_LIST,
                                       ELEMENT_LIST,
                                       ELEMENT_LEVEL_LIST,
                                       FEATURES_LIST,
                                       VERIFICATION_GROUP_LIST,
                                       VERIFICATION_RULE_LIST};
  std::vector<std::string> names;
  for (xml::XmlNode* element : document.SelectNodes("/*//*")) {
    const std::string name = xml::XmlNodeName(element);
    const bool list = std::any_of(std::begin(kLists), std::end(kLists),
                                  [&](const char* known) { return name == known; });
    // A name is added at its first appearance, which keeps document order and drops repeats.
    if (list && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

std::string ForeignRecordElement(xml::XmlDocument& document) {
  for (xml::XmlNode* element : document.SelectNodes("/*//*")) {
    const std::string name = xml::XmlNodeName(element);
    const char* table = TableOfRecordElement(name.c_str());
    // Elements that belong to no table are passed over, so an unknown name alone does not mark the
    // file as foreign.
    if (table != nullptr && !CarriesItsFields(element, table)) return name;
  }
  return {};
}

std::string UnfitTimeElement(xml::XmlDocument& document) {
  for (xml::XmlNode* element : document.SelectNodes("/*//*")) {
    const std::string name = xml::XmlNodeName(element);
    const char* table = TableOfRecordElement(name.c_str());
    // A null table must not reach the lookup; elements without a table or a mapping have no time
    // fields to check and are skipped.
    const store::RecordMapping* mapping = table ? store::FindRecordMapping(table) : nullptr;
    if (mapping == nullptr) continue;
    const std::string attribute = store::UnfitTimeAttribute(*mapping, *element);
    if (!attribute.empty())
      return name + " " + attribute + " \"" + element->AttributeText(attribute, 0) + "\"";
  }
  return {};
}

}  // namespace skx::exchange
