/*
 * Walks the nodes of an import document depth first and turns each known element name into
 * records. The start action runs before the children and leaves its result in the shared walk
 * state or the competition block, where the children pick it up: a level needs the element before
 * it, a rule its group id, a club the current participant's slot. The end action runs once the
 * children are read, and stores what had to wait for them. Events, categories and segments can
 * each be stored from more than one place, so the stored flags keep an outer end action from
 * repeating what an inner one did.
 */
#include "exchange/import/import_walk.h"

#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/mappers.h"
#include "core/store/natural_key_stores.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "exchange/format/exchange_names.h"
#include "exchange/import/element_value_warning.h"
#include "exchange/import/import_choices.h"
#include "exchange/import/import_find_or_create.h"
#include "exchange/import/import_segment_store.h"
#include "platform/os/ini.h"
#include "scoring/calc/scale_of_values.h"
#include "scoring/segment/record_init.h"

namespace skx::exchange {

namespace {

constexpr size_t kNameChars = 63;
constexpr char kRead = store::XFER_FROM_XML;
constexpr char kWrite = store::ACCESS_WRITE;

bool SlotValid(int32_t slot) { return slot >= 0 && slot < block::MAX_ENTRIES; }

// The record starts empty so that nothing of the previous element carries over, and it stays in
// the state afterwards because the ElmLevel children are stored against it.
void StartElement(ImportWalk& walk, xml::XmlNode* node) {
  ImportWalkState& s = walk.state;
  s.element = store::ElmRecord{};
  store::TransferElmFields(kRead, &s.element, node);
  // The calculation is on unless the ini file turns it off. It runs after the transfer and before
  // the warning and the store, so both of these work on the calculated record.
  if (os::IniReadInt(IniFilePath, "General", "CalculateSov", 1) == 1) {
    scoring::CalcSinglesPairsSov(&s.element);
    scoring::CalcDanceSov(&s.element);
    scoring::CalcSynchroSov(&s.element);
  }
  WarnElementValues(s.element);
  (void)store::StoreElmByCode(kWrite, &s.element);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Element detected: %s", s.element.ELM_SNAME);
}

void StartLevel(ImportWalk& walk, xml::XmlNode* node) {
  ImportWalkState& s = walk.state;
  store::TransferEllFields(kRead, &s.level, node);
  // The level is attached to the element read last. A failed insert is only logged, and the walk
  // goes on with the next node.
  if (store::StoreEllRow(&s.element, &s.level) != 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Failed to insert Element level: %s %s",
               s.element.ELM_SNAME, s.level.ELL_DETAIL);
  } else {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Element level detected: %s %s",
               s.element.ELM_SNAME, s.level.ELL_DETAIL);
  }
}

void StartRule(ImportWalk& walk, xml::XmlNode* node) {
  ImportWalkState& s = walk.state;
  s.rule = store::WbpRecord{};
  store::TransferWbpFields(kRead, &s.rule, node);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Wbp detected: %s", s.rule.WBP_RNAME);
  // A rule belongs to the group around it; one outside any group has none
  // to join and is left out.
  if (s.currentGroupId <= 0) return;
  s.rule.WBP_WBG_ID = s.currentGroupId;
  (void)FindOrCreateVerificationRule(s.rule, s.currentGroupId);
}

// The event (and category) that a segment without them in the file goes to,
// chosen by the operator and read from the tables.
int32_t StartSegment(ImportWalk& walk, xml::XmlNode* node) {
  ImportWalkState& s = walk.state;
  // Performances, officials and the time row belong to one segment and are cleared here. The
  // entries are left alone, because later segments of the same category may still refer to its
  // participants; StartCategory is what resets those.
  for (int slot = 0; slot < block::MAX_ENTRIES; ++slot) {
    block::Performances[slot] = store::PrfRecord{};
    scoring::InitPrfRecord(&block::Performances[slot]);
  }
  for (int seat = 0; seat < IMPORT_OFFICIAL_SEATS; ++seat) block::Officials[seat] = {};
  block::LoadedTimeRows[0] = store::TimRecord{};
  s.segment = store::ScpRecord{};
  // Both indexes are raised before use, so -1 puts the first judge and the first performance in
  // slot 0.
  s.judgeIndex = -1;
  s.performanceIndex = -1;
  s.segmentId = 0;
  // With both category and event seen nothing is asked. A category without an event asks for the
  // event only, and a segment without a category asks for both. A missing callback counts as a
  // cancelled choice.
  if (s.categorySeen) {
    if (!s.eventSeen) {
      int32_t eventId = s.eventId;
      if (!walk.choices.chooseEvent || !walk.choices.chooseEvent(&eventId)) return -1;
      if (store::EvtAccess(eventId, store::ACCESS_READ, &s.event) != 0) return -1;
      // The chosen id is taken over only after its row could be read. Setting the seen flag spares
      // the operator the same question at the next segment.
      s.eventId = eventId;
      s.eventSeen = true;
    }
  } else {
    int32_t eventId = s.eventId;
    int32_t categoryId = s.categoryId;
    if (!walk.choices.chooseCategory || !walk.choices.chooseCategory(&eventId, &categoryId))
      return -1;
    if (store::EvtAccess(eventId, store::ACCESS_READ, &s.event) != 0) return -1;
    if (store::CatAccess(categoryId, store::ACCESS_READ, &s.category) != 0) return -1;
    s.eventId = eventId;
    s.categoryId = categoryId;
    s.eventSeen = true;
    s.categorySeen = true;
  }
  store::TransferScpFields(kRead, &s.segment, node);
  // Until the segment is stored this is the id from the file. EndAction stores the segment only
  // when it is above 0, so a segment without an id is read but not written.
  s.segmentId = s.segment.SCP_ID;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Segment detected: %s", s.segment.SCP_NAME);
  return 0;
}

void StartParticipant(ImportWalk& walk, xml::XmlNode* node) {
  ImportWalkState& s = walk.state;
  // The index goes on counting past the last slot. Participants beyond MAX_ENTRIES are logged but
  // not read, and the slot check keeps their clubs, persons and planned elements out of the block
  // as well.
  ++s.participantIndex;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Participant detected %d", s.participantIndex);
  if (!SlotValid(s.participantIndex)) return;
  store::TransferParFields(kRead, &block::Entries[s.participantIndex], node);
  // Storing replaces the entry's PAR_ID with this database's id, while performances still name the
  // participant by the id in the file. This copy lets the store map one to the other: if file id 7
  // is stored as 52, a performance naming 7 is linked to 52.
  s.fileParticipantIds[s.participantIndex] = block::Entries[s.participantIndex].PAR_ID;
}

void StartPerformance(ImportWalk& walk, xml::XmlNode* node) {
  ImportWalkState& s = walk.state;
  ++s.performanceIndex;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Performance detected %d", s.performanceIndex);
  if (SlotValid(s.performanceIndex))
    store::TransferPrfFields(kRead, &block::Performances[s.performanceIndex], node);
}

void StartClub(ImportWalk& walk, xml::XmlNode* node) {
  ImportWalkState& s = walk.state;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Club detected");
  if (!SlotValid(s.participantIndex)) return;
  // An index of -1 is the entry's own person and 0 the first partner; both use EntryClubs. From 1
  // on the club is the second partner's. StoreImportedSegment pairs the partners with the same two
  // arrays.
  store::PctRecord* club = s.teamMemberIndex < 1 ? &block::EntryClubs[s.participantIndex]
                                                 : &block::EntryPartnerClubs[s.participantIndex];
  ReadPerson(node, *club);
}

void StartCategory(ImportWalk& walk, xml::XmlNode* node) {
  ImportWalkState& s = walk.state;
  s.category = store::CatRecord{};
  store::TransferCatFields(kRead, &s.category, node);
  s.categorySeen = true;
  s.categoryStored = false;
  // The block, the participant index and both id maps are reset together, since slots and file ids
  // collected for one category must not be matched against the next. The event stays, as several
  // categories can share it.
  block::ResetCompetitionBlock();
  s.participantIndex = -1;
  std::memset(s.fileParticipantIds, 0, sizeof s.fileParticipantIds);
  s.storedParticipantIds.clear();
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Category detected: %s ", s.category.CAT_NAME);
}

// Returning the flag's address lets the start action set and the end action clear it through one
// table of names. Lists of different names can be open together, and StartPerson tells a couple,
// its athletes and their clubs apart by that combination.
bool* ListFlag(ImportWalkState& s, const std::string& name) {
  if (name == "Club_List") return &s.clubListOpen;
  if (name == "Official_List") return &s.officialListOpen;
  if (name == "Team_List") return &s.teamListOpen;
  if (name == "Athlete_List") return &s.athleteListOpen;
  if (name == "Couple_List") return &s.coupleListOpen;
  return nullptr;
}

// 0, or -1 when the element's children and the rest of its list are to be
// skipped.
int32_t StartAction(ImportWalk& walk, const std::string& name, xml::XmlNode* node) {
  ImportWalkState& s = walk.state;
  if (name == "Element") {
    StartElement(walk, node);
  } else if (name == "ElmLevel") {
    StartLevel(walk, node);
  } else if (name == "Feature") {
    store::TransferDgrFields(kRead, &s.feature, node);
    (void)store::StoreDgrByName(kWrite, &s.feature);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Dgr detected: %s", s.feature.DGR_NAME);
  } else if (name == "Verification_Group") {
    s.group = store::WbgRecord{};
    store::TransferWbgFields(kRead, &s.group, node);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Wbg detected: %s", s.group.WBG_NAME);
    // The id is kept for the Verification_Rule children, which join the group by it.
    s.currentGroupId = FindOrCreateVerificationGroup(s.group);
  } else if (name == "Verification_Rule") {
    StartRule(walk, node);
  } else if (name == "Event") {
    store::TransferEvtFields(kRead, &s.event, node);
    s.eventSeen = true;
    // A newly read event is unsaved again, so its end action stores it unless a category or
    // segment inside has done so first.
    s.eventStored = false;
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Event detected: %s", s.event.EVT_NAME);
  } else if (name == "Category") {
    StartCategory(walk, node);
  } else if (name == "Segment") {
    return StartSegment(walk, node);
  } else if (name == "TimeSchedule") {
    store::TransferTimFields(kRead, &block::LoadedTimeRows[0], node);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "TimeSchedule detected");
  } else if (name == "Team_Members") {
    // Opening either of Team_Members and Judges_List closes the other. StartPerson tests the two
    // flags independently and would otherwise read one Person into both an official's seat and a
    // partner's record.
    s.teamMembersOpen = true;
    s.judgesListOpen = false;
    s.teamMemberIndex = -1;
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Team Members detected");
  } else if (name == "Judges_List") {
    s.judgesListOpen = true;
    s.teamMembersOpen = false;
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Judges List detected");
  } else if (name == "Person") {
    return StartPerson(walk, node);
  } else if (name == "Person_Couple_Team") {
    if (SlotValid(s.participantIndex)) ReadPerson(node, block::EntryPersons[s.participantIndex]);
    // Back to -1, so that a Club following this person is taken as the entry's own and not as the
    // second partner's.
    s.teamMemberIndex = -1;
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Person Couple Team detected %d",
               s.participantIndex);
  } else if (name == "Participant") {
    StartParticipant(walk, node);
  } else if (name == "PlannedElements") {
    StartPlannedElements(walk, node);
  } else if (name == "Club") {
    StartClub(walk, node);
  } else if (name == "Performance") {
    StartPerformance(walk, node);
  } else if (name == "Nation") {
    s.nation = store::NatRecord{};
    store::TransferNatFields(kRead, &s.nation, node);
    (void)store::StoreNatByCode(kWrite, &s.nation);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Nation detected %s", s.nation.NAT_QEV);
  } else if (bool* flag = ListFlag(s, name)) {
    *flag = true;
  }
  return 0;
}

void EndCategory(ImportWalkState& s) {
  // StoreImportedSegment has already stored the category when a segment inside it was stored; what
  // remains here is a category without one. The event comes first because the category is looked
  // up under the event's id.
  if (s.categoryStored) return;
  s.eventId = FindOrCreateEvent(s.event);
  s.eventStored = true;
  s.event.EVT_ID = s.eventId;
  s.category.EVT_ID = s.eventId;
  s.categoryId = FindOrCreateCategory(s.category, s.eventId);
  s.categoryStored = true;
}

void EndAction(ImportWalk& walk, const std::string& name) {
  ImportWalkState& s = walk.state;
  if (name == "Segment") {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "End of Segment detected: %s %s",
               s.category.CAT_NAME, s.segment.SCP_NAME);
    if (s.segmentId > 0) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "---End of Segment detected Start");
      (void)StoreImportedSegment(walk, s.participantIndex + 1);
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "---End of Segment detected End");
    }
  } else if (name == "Category") {
    EndCategory(s);
  } else if (name == "Event") {
    // Reached with the flag unset only when no category or segment inside the event was stored.
    if (!s.eventStored) {
      s.eventId = FindOrCreateEvent(s.event);
      s.eventStored = true;
    }
  } else if (name == "Person") {
    // Waits for the children because the person's club, or a couple's partners and their clubs,
    // are known only after they are read.
    EndPerson(walk);
  } else if (name == "Verification_Group") {
    // From here until the next group opens, StartRule finds no group and leaves the rule out.
    s.currentGroupId = -1;
  } else if (bool* flag = ListFlag(s, name)) {
    *flag = false;
  }
}

}  // namespace

// The configuration row is read first because the whole row is written back and its other fields
// must survive. When both attributes are present, only the element version is taken over.
void UpdateElementListVersion(ImportWalk& walk) {
  store::CfgRecord config{};
  (void)store::CfgAccess(0, store::ACCESS_READ, &config);
  xml::XmlNode* first = FirstDocumentNode(walk.document, walk.opened);
  // The null test must come first, as an empty document has no node whose name could be compared.
  const bool firstIsRoot =
      first != nullptr && std::strcmp(xml::XmlNodeName(first), ROOT_ELEMENT) == 0;
  if (firstIsRoot && xml::XmlHasAttribute(first, ELEMENT_VERSION_ATTRIBUTE) == 1) {
    CopyText(config.CFG_ELVER, xml::XmlAttributeText(first, ELEMENT_VERSION_ATTRIBUTE, 0));
    config.CFG_ELMOD = 0;
  } else if (firstIsRoot && xml::XmlHasAttribute(first, SYSTEM_ELEMENT_VERSION_ATTRIBUTE) == 1) {
    CopyText(config.CFG_SELVER, xml::XmlAttributeText(first, SYSTEM_ELEMENT_VERSION_ATTRIBUTE, 0));
    config.CFG_ELMOD = 0;
  } else {
    config.CFG_ELMOD = 1;
  }
  (void)store::CfgAccess(0, store::ACCESS_WRITE, &config);
}

int32_t ImportXmlElements(ImportWalk& walk, const std::vector<xml::XmlNode*>& nodes) {
  for (xml::XmlNode* node : nodes) {
    const std::string name = std::string(xml::XmlNodeName(node)).substr(0, kNameChars);
    // Done before the children are walked, and taken from the document's first node rather than
    // from this one.
    if (name == "Element_List") UpdateElementListVersion(walk);
    // Returning here also skips the refused element's own end action, so a segment whose choice
    // was cancelled is never stored. The recursive call below ignores the result, which confines
    // the loss to one list.
    if (StartAction(walk, name, node) < 0) return -1;
    (void)ImportXmlElements(walk, node->SelectNodes("*"));
    EndAction(walk, name);
  }
  return 0;
}

}  // namespace skx::exchange
