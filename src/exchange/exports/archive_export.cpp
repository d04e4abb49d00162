/*
 * Writes one category of an event as a tree whose attributes are chosen one by one rather than
 * copied from whole records. BuildArchiveDocument makes the root and the event and passes the
 * category list to ExportArchiveCategory, which loads the last segment, writes entries and
 * category result from the competition block, and then calls ExportArchiveSegment for each segment
 * id. The block is the shared state: every segment load changes it, so whatever depends on the
 * last segment is written before that loop. Arrays in the block are matched by slot, and the order
 * arrays turn a position into a slot.
 */
#include "exchange/exports/archive_export.h"

#include <cstdio>
#include <memory>
#include <string>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/message_box.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "exchange/format/exchange_document.h"
#include "exchange/format/exchange_records.h"
#include "scoring/segment/segment_load.h"

namespace skx::exchange {

namespace {

using store::ACCESS_READ;

// The category type whose entries are written as one athlete; with any other type the two partner
// records of the slot are written instead.
constexpr char kSinglesType = 'S';
constexpr char kWithdrawn = 'W';

// Points are held as whole hundredths: 7345 becomes "73.45" and 5 becomes "0.05". The width 3
// never pads, since two decimals already make at least four characters.
std::string PointsText(int32_t hundredths) {
  char text[32];
  std::snprintf(text, sizeof(text), "%3.2f", hundredths / 100.0);
  return text;
}

// "%c", empty for character 0.
std::string LetterText(char letter) {
  return letter == '\0' ? std::string() : std::string(1, letter);
}

void Set(xml::XmlNode* element, const char* name, const std::string& value) {
  xml::SetXmlAttribute(element, name, value);
}

// An id of 0 or less appends nothing, so a slot without a second partner gives a list of one
// athlete and not an empty element.
void AppendAthlete(xml::XmlDocument& document, xml::XmlNode* list, const store::PctRecord& person) {
  if (person.PCT_ID <= 0) return;
  xml::XmlNode* athlete = AppendListElement(document, list, "Athlete");
  xml::SetXmlAttribute(athlete, "ID", person.PCT_ID);
  Set(athlete, "ExternalID", person.PCT_EXTDT);
  Set(athlete, "Family_Name", person.PCT_FNAMEC);
  Set(athlete, "Given_Name", person.PCT_GNAME);
  Set(athlete, "Nation", person.PCT_NAT);
  // Only 'M' gives "M"; every other character, 0 included, is written as "W".
  Set(athlete, "Gender", person.PCT_GENDER == 'M' ? "M" : "W");
  Set(athlete, "Date_of_Birth", person.PCT_BDAY);
}

// Entries come in slot order, not by placing. The ID is the PCT_ID of the entry's person, the same
// value that the performances of both result lists carry, so a reader can join them; change it in
// all three places or in none.
void AppendParticipants(xml::XmlDocument& document, xml::XmlNode* category, char categoryType) {
  xml::XmlNode* list = AppendListElement(document, category, "Participant_List");
  for (int slot = 0; slot < block::Live->EntryCount; ++slot) {
    const store::PctRecord& person = block::EntryPersons[slot];
    xml::XmlNode* participant = AppendListElement(document, list, "Participant");
    xml::SetXmlAttribute(participant, "ID", person.PCT_ID);
    Set(participant, "ExternalID", person.PCT_EXTDT);
    Set(participant, "Name", person.PCT_CNAME);
    // The participant's nation is taken from the entry, whereas the athletes below show the nation
    // of their own person record.
    Set(participant, "Nation", block::Entries[slot].PAR_NAT);
    xml::XmlNode* athletes = AppendListElement(document, participant, "Athlete_List");
    if (categoryType == kSinglesType) {
      AppendAthlete(document, athletes, person);
    } else {
      AppendAthlete(document, athletes, block::EntryPartners1[slot]);
      AppendAthlete(document, athletes, block::EntryPartners2[slot]);
    }
  }
}

// Follows CategoryOrder: if CategoryOrder[0].row is 4, the first performance takes Entries[4] and
// EntryPersons[4]. No entry is left out here, whatever its status; the segment lists do leave some
// out.
void AppendCategoryResult(xml::XmlDocument& document, xml::XmlNode* category, const char* date) {
  xml::XmlNode* list = AppendListElement(document, category, "Category_Result_List");
  Set(list, "Date", date);
  for (int position = 0; position < block::Live->EntryCount; ++position) {
    const int slot = block::CategoryOrder[position].row;
    const store::ParRecord& entry = block::Entries[slot];
    xml::XmlNode* performance = AppendListElement(document, list, "Performance");
    xml::SetXmlAttribute(performance, "ID", block::EntryPersons[slot].PCT_ID);
    xml::SetXmlAttribute(performance, "Total_Rank", entry.PAR_TPLACE);
    Set(performance, "Total_Score", PointsText(entry.PAR_TPOINT));
    Set(performance, "Status", LetterText(entry.PAR_STAT));
    xml::SetXmlAttribute(performance, "Index", entry.PAR_INDEX);
  }
}

// The id of the highest segment slot in use, 0 when none is.
int32_t LastSegmentId(const store::CatRecord& category) {
  // Searching from the top makes gaps harmless: ids 31, 0, 33 followed by zeros give 33.
  for (int n = block::SEGMENT_SLOTS - 1; n >= 0; --n) {
    if (category.CAT_SCPIDn[n] > 0) return category.CAT_SCPIDn[n];
  }
  return 0;
}

}  // namespace

// Loads the segment before it writes, because all values below come from the block. A caller must
// therefore have finished with the previously loaded segment.
int32_t ExportArchiveSegment(xml::XmlDocument& document, xml::XmlNode* parent, int32_t eventId,
                             int32_t categoryId, int32_t segmentId) {
  (void)scoring::LoadSegment(eventId, categoryId, segmentId);
  xml::XmlNode* segment = AppendListElement(document, parent, "Segment");
  Set(segment, "Name", block::CurrentSegment->SCP_NAME);
  Set(segment, "Date", block::CurrentTimeRow->TIM_DATE);
  Set(segment, "ShortName", block::CurrentSegment->SCP_SNAM);
  xml::XmlNode* list = AppendListElement(document, segment, "Segment_Result_List");
  for (int position = 0; position < block::Live->EntryCount; ++position) {
    const int slot = block::SegmentOrder[position].row;
    const store::ParRecord& entry = block::Entries[slot];
    const store::PrfRecord& result = block::Performances[slot];
    // Entries without a status, withdrawn ones and those without a start number are skipped, so
    // the list can be shorter than EntryCount. The test looks at the entry's status, while the
    // Status attribute written below is that of the performance.
    if (entry.PAR_STAT == '\0' || entry.PAR_STAT == kWithdrawn || result.PRF_STNUM <= 0) continue;
    xml::XmlNode* performance = AppendListElement(document, list, "Performance");
    xml::SetXmlAttribute(performance, "ID", block::EntryPersons[slot].PCT_ID);
    xml::SetXmlAttribute(performance, "Rank", result.PRF_PLACE);
    Set(performance, "Score", PointsText(result.PRF_POINTS));
    Set(performance, "TES", PointsText(result.PRF_M1RES));
    Set(performance, "PCS", PointsText(result.PRF_M2RES));
    xml::SetXmlAttribute(performance, "Start", result.PRF_STNUM);
    Set(performance, "Status", LetterText(result.PRF_STAT));
  }
  return 0;
}

int32_t ExportArchiveCategory(xml::XmlDocument& document, xml::XmlNode* parent, int32_t eventId,
                              int32_t categoryId) {
  // A copy of its own, so the segment ids walked at the end do not depend on what the segment
  // loads do to the block.
  auto category = std::make_unique<store::CatRecord>();
  if (store::CatAccess(categoryId, ACCESS_READ, category.get()) != 0) {
    char caption[16];
    std::snprintf(caption, sizeof(caption), "%8d", categoryId);
    ShowMainWindowBox("Error: Unable to load category: Category was not found!", caption,
                      BoxIcon::Error);
    return -1;
  }
  // Without any segment only the category is loaded, and the result has no date.
  const int32_t lastSegment = LastSegmentId(*category);
  if (scoring::LoadSegment(eventId, categoryId, lastSegment > 0 ? lastSegment : -1) != 0) return -1;
  // The time row belongs to the segment just loaded, so the category result bears the date of the
  // last segment.
  const std::string date = lastSegment > 0 ? block::CurrentTimeRow->TIM_DATE : "";
  xml::XmlNode* element = AppendListElement(document, parent, "Category");
  Set(element, "Name", block::LoadedCategory->CAT_NAME);
  AppendParticipants(document, element, block::LoadedCategory->CAT_TYPE);
  // Must stay ahead of the segment loop, which loads other segments into the block that this
  // result is read from.
  AppendCategoryResult(document, element, date.c_str());
  xml::XmlNode* segments = AppendListElement(document, element, "Segment_List");
  for (int32_t segmentId : category->CAT_SCPIDn) {
    if (segmentId != 0) ExportArchiveSegment(document, segments, eventId, categoryId, segmentId);
  }
  return 0;
}

int32_t BuildArchiveDocument(xml::XmlDocument& document, int32_t eventId, int32_t categoryId) {
  auto event = std::make_unique<store::EvtRecord>();
  // A missing event does not stop the export: the category is still built below, and only the
  // return value turns to -1.
  const bool eventFound = store::EvtAccess(eventId, ACCESS_READ, event.get()) == 0;
  xml::XmlNode* root = StartDocument(document, ARCHIVE_ROOT);
  xml::XmlNode* element = AppendListElement(document, root, "Event");
  Set(element, "Name", event->EVT_NAME);
  Set(element, "Place", event->EVT_PLACE);
  Set(element, "Event_Search_Name", event->EVT_SNAME);
  xml::XmlNode* categories = AppendListElement(document, element, "Category_List");
  const int32_t result = ExportArchiveCategory(document, categories, eventId, categoryId);
  return eventFound ? result : -1;
}

}  // namespace skx::exchange
