/*
 * Writes the master lists of persons, nations, elements and verification rules, each under the
 * parent given. Persons, nations and rules come from tables walked in the order of a tag, where an
 * accessor called with id -1 reads the row the walk stands on; elements and features come from the
 * lists that scoring holds in memory. A builder appends its list element before it reads, so a
 * missing tag leaves an empty list behind together with -1.
 */
#include "exchange/exports/master_export.h"

#include <cstring>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/mappers.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "exchange/exports/table_walk.h"
#include "exchange/format/exchange_names.h"
#include "exchange/format/exchange_records.h"
#include "scoring/elements/element_lists.h"

namespace skx::exchange {

namespace {

using store::ACCESS_READ;

// The ids of every row of the table in the tag's order; false without the tag.
template <typename Record>
bool CollectIds(xbase::Table* table, const char* tag, int32_t (*access)(int32_t, char, Record*),
                int32_t Record::*id, std::vector<int32_t>& ids) {
  // The accessor and the id member must belong to the table that is walked, since the record is
  // read from its current row and only that one member is kept.
  return WalkTable(table, tag, [&] {
    Record record{};
    (void)access(-1, ACCESS_READ, &record);
    ids.push_back(record.*id);
  });
}

const char* PersonListName(char kind) {
  switch (kind) {
    case PERSONS_CLUBS:
      return CLUB_LIST;
    case PERSONS_OFFICIALS:
      return OFFICIAL_LIST;
    case PERSONS_ATHLETES:
      return ATHLETE_LIST;
    case PERSONS_TEAMS:
      return TEAM_LIST;
    case PERSONS_COUPLES:
      return COUPLE_LIST;
    default:
      // An unknown letter gives an element with this name and no persons in it, because no record
      // matches such a kind below.
      return "Error";
  }
}

bool Is(const char* field, const char* value) { return std::strcmp(field, value) == 0; }

// Kinds that are written as one record with its club.
bool IsSingleOfKind(const store::PctRecord& person, char kind) {
  // Officials and athletes share the type "PER" and differ by PCT_AFUNCT alone, so a "PER" with
  // another function appears in neither list. Couples give false here; ExportPersonList tests for
  // them itself.
  switch (kind) {
    case PERSONS_CLUBS:
      return Is(person.PCT_TYPE, "CLU");
    case PERSONS_OFFICIALS:
      return Is(person.PCT_TYPE, "PER") && Is(person.PCT_AFUNCT, "JDG");
    case PERSONS_ATHLETES:
      return Is(person.PCT_TYPE, "PER") && Is(person.PCT_AFUNCT, "CMP");
    case PERSONS_TEAMS:
      return Is(person.PCT_TYPE, "PTS");
    default:
      return false;
  }
}

store::PctRecord ReadPerson(int32_t id) {
  store::PctRecord person{};
  (void)store::PctAccess(id, ACCESS_READ, &person);  // a missing one gives the placeholder
  return person;
}

// "Club_List" holding the person's club, when it has one.
void AppendClubList(xml::XmlDocument& document, xml::XmlNode* element,
                    const store::PctRecord& person) {
  if (person.PCT_CLBID <= 0) return;
  xml::XmlNode* clubs = AppendListElement(document, element, CLUB_LIST);
  AppendRecordElement(document, clubs, PERSON_ELEMENT, store::TransferPctFields,
                      ReadPerson(person.PCT_CLBID));
}

void AppendPerson(xml::XmlDocument& document, xml::XmlNode* list, const store::PctRecord& person,
                  char kind) {
  xml::XmlNode* element =
      AppendRecordElement(document, list, PERSON_ELEMENT, store::TransferPctFields, person);
  if (kind == PERSONS_COUPLES) {
    // One partner id is enough to open the list, and then both ids are read and written: with ids
    // 12 and 0 the second element comes from the placeholder record of id 0. Without either id
    // there is no list.
    if (person.PCT_PCTID > 0 || person.PCT_PPCTID > 0) {
      xml::XmlNode* athletes = AppendListElement(document, element, ATHLETE_LIST);
      for (int32_t partnerId : {person.PCT_PCTID, person.PCT_PPCTID}) {
        const store::PctRecord partner = ReadPerson(partnerId);
        xml::XmlNode* partnerElement = AppendRecordElement(document, athletes, PERSON_ELEMENT,
                                                           store::TransferPctFields, partner);
        AppendClubList(document, partnerElement, partner);
      }
    }
  } else {
    AppendClubList(document, element, person);
  }
  store::PelRecord planned{};
  (void)store::PelAccess(person.PCT_ID, ACCESS_READ, &planned);
  // The id in the record decides, not the accessor's result: planned elements are written only
  // when PEL_ID is above 0.
  if (planned.PEL_ID > 0) {
    AppendRecordElement(document, element, PLANNED_ELEMENTS_ELEMENT, store::TransferPelFields,
                        planned);
  }
}

}  // namespace

int32_t ExportPersonList(xml::XmlDocument& document, xml::XmlNode* parent, char kind) {
  xml::XmlNode* list = AppendListElement(document, parent, PersonListName(kind));
  std::vector<int32_t> ids;
  if (!CollectIds(store::PctTable, "PCT_ID", store::PctAccess, &store::PctRecord::PCT_ID, ids))
    return -1;
  // A second pass over collected ids, since writing a person reads partners and clubs from the
  // same table, which could move the row of a walk still under way.
  for (int32_t id : ids) {
    const store::PctRecord person = ReadPerson(id);
    const bool couple = kind == PERSONS_COUPLES && Is(person.PCT_TYPE, "COU");
    if (couple || IsSingleOfKind(person, kind)) AppendPerson(document, list, person, kind);
  }
  return 0;
}

int32_t ExportNationList(xml::XmlDocument& document, xml::XmlNode* parent) {
  xml::XmlNode* list = AppendListElement(document, parent, NATION_LIST);
  // Each nation is written during the walk itself; unlike the persons, it needs no further reads
  // from its table.
  return WalkTable(store::NatTable, "NAT_ID",
                   [&] {
                     store::NatRecord nation{};
                     (void)store::NatAccess(-1, ACCESS_READ, &nation);
                     AppendRecordElement(document, list, NATION_ELEMENT, store::TransferNatFields,
                                         nation);
                   })
             ? 0
             : -1;
}

int32_t ExportElementList(xml::XmlDocument& document, xml::XmlNode* parent) {
  xml::XmlNode* elements = AppendListElement(document, parent, ELEMENT_LIST);
  for (const store::ElmRecord& element : scoring::ElementList) {
    // An empty name marks an unused place. It is skipped and does not end the list, so elements
    // after it are still written.
    if (element.ELM_NAME[0] == '\0') continue;
    xml::XmlNode* node =
        AppendRecordElement(document, elements, ELEMENT_ELEMENT, store::TransferElmFields, element);
    // Created at the first matching detail, so an element without details gets no empty level
    // list. All details are searched for each element, and therefore need not be grouped by
    // element.
    xml::XmlNode* levels = nullptr;
    for (const store::EllRecord& level : scoring::ElementDetailList) {
      if (level.ELL_ELM_ID != element.ELM_ID || level.ELL_DETAIL[0] == '\0') continue;
      if (levels == nullptr) levels = AppendListElement(document, node, ELEMENT_LEVEL_LIST);
      AppendRecordElement(document, levels, ELEMENT_LEVEL_ELEMENT, store::TransferEllFields, level);
    }
  }
  // The features stand beside the element list under the same parent, not inside it.
  xml::XmlNode* features = AppendListElement(document, parent, FEATURES_LIST);
  for (const store::DgrRecord& feature : scoring::DifficultyGroupList) {
    if (feature.DGR_NAME[0] == '\0') continue;
    AppendRecordElement(document, features, FEATURE_ELEMENT, store::TransferDgrFields, feature);
  }
  return 0;
}

int32_t ExportVerificationRuleList(xml::XmlDocument& document, xml::XmlNode* parent) {
  xml::XmlNode* groups = AppendListElement(document, parent, VERIFICATION_GROUP_LIST);
  // Groups and rules are both read in full before the first group is written, so a missing tag in
  // either table leaves no half-filled group list.
  std::vector<store::WbgRecord> groupRows;
  if (!WalkTable(store::WbgTable, "WBG_ID", [&] {
        store::WbgRecord group{};
        (void)store::WbgAccess(-1, ACCESS_READ, &group);
        groupRows.push_back(group);
      })) {
    return -1;
  }
  std::vector<store::WbpRecord> rules;
  // The rules are only looked for when there is a group to hold them.
  if (!groupRows.empty() && !WalkTable(store::WbpTable, "WBP_SORT", [&] {
        store::WbpRecord rule{};
        (void)store::WbpAccess(-1, ACCESS_READ, &rule);
        rules.push_back(rule);
      })) {
    return -1;
  }
  for (const store::WbgRecord& group : groupRows) {
    xml::XmlNode* element = AppendRecordElement(document, groups, VERIFICATION_GROUP_ELEMENT,
                                                store::TransferWbgFields, group);
    xml::XmlNode* ruleList = AppendListElement(document, element, VERIFICATION_RULE_LIST);
    for (const store::WbpRecord& rule : rules) {
      // Filtering keeps the WBP_SORT order within each group: if the sorted rules belong to groups
      // 2, 1, 2, group 2 gets the first and the third. A rule whose group does not exist is not
      // written, and a group without rules keeps an empty rule list.
      if (rule.WBP_WBG_ID != group.WBG_ID) continue;
      AppendRecordElement(document, ruleList, VERIFICATION_RULE_ELEMENT, store::TransferWbpFields,
                          rule);
    }
  }
  return 0;
}

}  // namespace skx::exchange
