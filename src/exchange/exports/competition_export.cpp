/*
 * Builds the event, category and segment subtrees by handing whole store records to
 * AppendRecordElement together with the field mapper of their table. Control runs downwards: the
 * event builder collects its category ids and calls the category builder for each, which calls the
 * segment builder for each segment. The first two read their own record from the store, while the
 * segment builder loads the segment into the competition block and writes from there.
 */
#include "exchange/exports/competition_export.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/mappers.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/message_box.h"
#include "exchange/exports/table_walk.h"
#include "exchange/format/exchange_names.h"
#include "exchange/format/exchange_records.h"
#include "scoring/segment/segment_load.h"

namespace skx::exchange {

namespace {

using store::ACCESS_READ;

// Bounds both SCP_JIDnn and block::Officials, which are read with the same seat index; neither may
// have fewer places than this.
constexpr int kJudgeSeats = 22;
constexpr char kCoupleType[] = "COU";

// The id as eight right-aligned characters: the caption of a missing row's box.
void ShowMissingBox(const char* text, int32_t id) {
  char caption[16];
  std::snprintf(caption, sizeof(caption), "%8d", id);
  ShowMainWindowBox(text, caption, BoxIcon::Error);
}

// The club's record, or the placeholder of a missing person.
store::PctRecord ClubRecord(int32_t clubId) {
  store::PctRecord club{};
  (void)store::PctAccess(clubId, ACCESS_READ, &club);
  return club;
}

// A person with a club id of 0 or less gets no club element. The club is read from the store by
// its id, not taken from the block.
void AppendClub(xml::XmlDocument& document, xml::XmlNode* parent, const store::PctRecord& person) {
  if (person.PCT_CLBID <= 0) return;
  AppendRecordElement(document, parent, CLUB_ELEMENT, store::TransferPctFields,
                      ClubRecord(person.PCT_CLBID));
}

// Nests the records of one slot: the entry holds its person, and the person holds either a club or
// the team members. The planned elements hang on the entry, beside the person, and are written
// without a test for content.
void AppendParticipant(xml::XmlDocument& document, xml::XmlNode* list, int slot) {
  xml::XmlNode* participant = AppendRecordElement(document, list, PARTICIPANT_ELEMENT,
                                                  store::TransferParFields, block::Entries[slot]);
  const store::PctRecord& person = block::EntryPersons[slot];
  xml::XmlNode* entryPerson = AppendRecordElement(document, participant, ENTRY_PERSON_ELEMENT,
                                                  store::TransferPctFields, person);
  // For a couple the clubs are written under the two partners only; a club id on the couple's own
  // record is not followed.
  if (std::strcmp(person.PCT_TYPE, kCoupleType) == 0) {
    xml::XmlNode* members = AppendListElement(document, entryPerson, TEAM_MEMBERS);
    for (const store::PctRecord* partner :
         {&block::EntryPartners1[slot], &block::EntryPartners2[slot]}) {
      xml::XmlNode* element = AppendRecordElement(document, members, PERSON_ELEMENT,
                                                  store::TransferPctFields, *partner);
      AppendClub(document, element, *partner);
    }
  } else {
    AppendClub(document, entryPerson, person);
  }
  AppendRecordElement(document, participant, PLANNED_ELEMENTS_ELEMENT, store::TransferPelFields,
                      block::EntryPlannedElements[slot]);
}

}  // namespace

int32_t ExportSegmentNode(xml::XmlDocument& document, xml::XmlNode* parent, int32_t eventId,
                          int32_t categoryId, int32_t segmentId, bool withParticipants) {
  (void)scoring::LoadSegment(eventId, categoryId, segmentId);
  // A reference into the block, taken after the load; loading another segment before the end of
  // this method would change the record under it.
  const store::ScpRecord& segment = *block::CurrentSegment;
  xml::XmlNode* element =
      AppendRecordElement(document, parent, SEGMENT_ELEMENT, store::TransferScpFields, segment);
  AppendRecordElement(document, element, TIME_SCHEDULE_ELEMENT, store::TransferTimFields,
                      *block::CurrentTimeRow);
  xml::XmlNode* judges = AppendListElement(document, element, JUDGES_LIST);
  for (int seat = 0; seat < kJudgeSeats; ++seat) {
    // Empty seats are passed over without ending the loop: judge ids 7, 0, 9 write Officials[0]
    // and Officials[2].
    if (segment.SCP_JIDnn[seat] == 0) continue;
    AppendRecordElement(document, judges, PERSON_ELEMENT, store::TransferPctFields,
                        block::Officials[seat]);
  }
  if (withParticipants) {
    xml::XmlNode* participants = AppendListElement(document, element, PARTICIPANTS_LIST);
    // Goes through all slots instead of stopping at a count, so unused slots between entries do no
    // harm; a nonzero PAR_ID marks a slot in use.
    for (int slot = 0; slot < block::MAX_ENTRIES; ++slot) {
      if (block::Entries[slot].PAR_ID != 0) AppendParticipant(document, participants, slot);
    }
  }
  xml::XmlNode* performances = AppendListElement(document, element, PERFORMANCE_LIST);
  for (int slot = 0; slot < block::MAX_ENTRIES; ++slot) {
    // Tested apart from the entry: a slot may hold an entry and still have no performance in this
    // segment.
    if (block::Performances[slot].PRF_ID == 0) continue;
    AppendRecordElement(document, performances, PERFORMANCE_ELEMENT, store::TransferPrfFields,
                        block::Performances[slot]);
  }
  return 0;
}

int32_t ExportCategoryNode(xml::XmlDocument& document, xml::XmlNode* parent, int32_t eventId,
                           int32_t categoryId) {
  auto category = std::make_unique<store::CatRecord>();
  if (store::CatAccess(categoryId, ACCESS_READ, category.get()) != 0) {
    ShowMissingBox("Error: Unable to load Category: The Category specified was not found!",
                   categoryId);
    return -1;
  }
  xml::XmlNode* element =
      AppendRecordElement(document, parent, CATEGORY_ELEMENT, store::TransferCatFields, *category);
  xml::XmlNode* segments = AppendListElement(document, element, SEGMENTS_LIST);
  // Stays true until a segment has really been written. With ids 0, 12, 13 the participants go
  // with segment 12, and 13 comes without them; a category without segments shows none at all.
  bool first = true;
  for (int32_t segmentId : category->CAT_SCPIDn) {
    if (segmentId == 0) continue;
    ExportSegmentNode(document, segments, eventId, categoryId, segmentId, first);
    first = false;
  }
  return 0;
}

int32_t ExportEventNode(xml::XmlDocument& document, xml::XmlNode* parent, int32_t eventId) {
  auto event = std::make_unique<store::EvtRecord>();
  if (store::EvtAccess(eventId, ACCESS_READ, event.get()) != 0) {
    ShowMissingBox("Error: Unable to load Event: The Event specified was not found!", eventId);
    return -1;
  }
  xml::XmlNode* element =
      AppendRecordElement(document, parent, EVENT_ELEMENT, store::TransferEvtFields, *event);
  xml::XmlNode* categories = AppendListElement(document, element, CATEGORIES_LIST);
  // The walk only gathers ids and the export follows afterwards, because ExportCategoryNode reads
  // the same table by id, which could move the row the walk stands on.
  std::vector<int32_t> ids;
  auto category = std::make_unique<store::CatRecord>();
  const bool walked = WalkTable(store::CatTable, "CAT_ID", [&] {
    *category = store::CatRecord{};
    (void)store::CatAccess(-1, ACCESS_READ, category.get());
    // Once the slots are full the walk goes on but adds nothing, so the 101st matching category
    // and those after it are left out.
    if (category->EVT_ID == eventId && ids.size() < EXPORT_CATEGORY_SLOTS)
      ids.push_back(category->CAT_ID);
  });
  if (!walked) return -1;
  for (int32_t id : ids) {
    // The result is not used: a category that cannot be read shows its box, and the remaining ones
    // are still exported.
    if (id != 0) ExportCategoryNode(document, categories, eventId, id);
  }
  return 0;
}

}  // namespace skx::exchange
