/*
 * Builds the two medallist messages from the places of finished medal segments. GatherMedalUnits
 * reads the time schedule, then each unit's segment is loaded into the shared competition block,
 * and ListMedallists turns the loaded places into competitors under the elements its caller
 * creates. Codes and places are read from that block, so they are valid only after the load of
 * their own unit. A LoadedLevelKeeper stands around the loop, because every load replaces what the
 * rest of the program sees.
 */
#include "feeds/odf/odf_medallists.h"

#include <algorithm>
#include <functional>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "feeds/odf/odf_competitor.h"
#include "feeds/odf/odf_places.h"
#include "platform/xbase/table.h"
#include "scoring/calc/result_comparators.h"
#include "scoring/segment/segment_load.h"
#include "shared/codes/common_codes.h"
#include "shared/codes/descriptions.h"
#include "shared/codes/odf_texts.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

namespace {

// Loads the medal units' segments in turn and, when it goes, the level that
// was loaded before it came, so the competition block and the live record
// hold what the run window and the later outputs expect.
class LoadedLevelKeeper {
 public:
  // The level is noted here, so the keeper has to be created before the first segment is loaded.
  LoadedLevelKeeper()
      : eventId_(block::Live->LoadedEventId),
        categoryId_(block::Live->LoadedCategoryId),
        segmentId_(block::Live->LoadedSegmentId),
        selectionLevel_(block::Live->SelectionLevel) {}
  // Does nothing when no load was tried. Otherwise it also runs when the unit loop breaks off
  // early, and it sets SelectionLevel last, so that the value noted at the start stands whatever
  // the reload leaves there.
  ~LoadedLevelKeeper() {
    if (!changed_) return;
    if (scoring::LoadSegment(eventId_, categoryId_, segmentId_) != 0)
      LogMessage(0, 0, 5, 0, "ODF: the loaded segment %d could not be loaded again", segmentId_);
    block::Live->SelectionLevel = selectionLevel_;
  }
  LoadedLevelKeeper(const LoadedLevelKeeper&) = delete;
  LoadedLevelKeeper& operator=(const LoadedLevelKeeper&) = delete;

  // Loads the unit's segment; false when the load failed.
  bool Load(const MedalUnit& unit) {
    // Set before the attempt, so that a failed load also leads to a reload of the old level.
    changed_ = true;
    return scoring::LoadSegment(eventId_, unit.categoryId, unit.segmentId) == 0;
  }

 private:
  int32_t eventId_;
  int32_t categoryId_;
  int32_t segmentId_;
  char selectionLevel_;
  bool changed_ = false;
};

// The finished medal units of the loaded event in date and time order, and
// the number of its medal units; false when the time schedule has no date
// and time order.
bool GatherMedalUnits(std::vector<MedalUnit>* units, int* total) {
  // Selecting the date and time order decides the order of the units, and with it the order of the
  // events in the discipline message.
  xbase::Table* table = store::TimTable;
  if (table == nullptr || store::SelectTag(table, "TIM_DATETI") != 0) return false;
  // The rows are copied first, which keeps the walk through the table apart from the segment and
  // category reads below.
  std::vector<store::TimRecord> rows;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    store::TimRecord row{};
    if (store::TimAccess(-1, store::ACCESS_READ, &row) == 0) rows.push_back(row);
  }
  for (const store::TimRecord& row : rows) {
    if (row.EVT_ID != block::Live->LoadedEventId) continue;
    // Both records start zeroed and the read results are ignored; a segment whose SCP_MED stays 0
    // is passed over as no medal unit.
    store::ScpRecord segment{};
    store::CatRecord category{};
    (void)store::ScpAccess(row.SCP_ID, store::ACCESS_READ, &segment);
    (void)store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category);
    if (segment.SCP_MED <= 0) continue;
    // Counted before the status test: five medal rows of which two have status 'g' or 'h' give a
    // total of 5 and two units.
    ++*total;
    if (row.TIM_STATUS == 'g' || row.TIM_STATUS == 'h')
      units->push_back(MedalUnit{category.CAT_ID, row.SCP_ID, category.TEC_ID, row.TIM_DATE});
  }
  return true;
}

// Calls medal (place) for every medallist of the loaded level in place
// order, ties included, and gives the element it returns the competitor,
// numbered by its medal kind from 1.
void ListMedallists(const MedalUnit& unit, OdfCompetitorWriter& writer,
                    const std::function<xml::XmlNode*(int place)>& medal) {
  // One counter for each medal place. Places 1, 2, 2 give the Order values 1, 1, 2, so numbering
  // starts again with each kind of medal.
  int counters[3] = {0, 0, 0};
  const auto write = [&](int place, xml::XmlNode* competitor) {
    xml::XmlNode* parent = medal(place);
    // The place is used as an index here, so both loops below have to drop places outside 1-3
    // before they call write.
    xml::SetXmlAttribute(competitor, "Order", ++counters[place - 1]);
    xml::AppendXmlChild(parent, competitor);
  };
  const auto byPlace = [](const block::SortItem& a, const block::SortItem& b) {
    return scoring::CompareKeyThenName(a, b) < 0;
  };
  // A unit with a team competition takes its medallists from the team entries and their TPLACE;
  // the single entries are then not looked at.
  if (unit.teamCompetitionId > 0) {
    // Teams of one place keep their loaded order.
    for (const block::SortItem& item : LoadedTeamOrder(&store::CteRecord::CTE_TPLACE)) {
      if (item.place < 1 || item.place > 3) continue;
      write(item.place, writer.AddTeamComposition(block::TeamEntryPersons[item.row],
                                                  block::TeamEntries[item.row]));
    }
    return;
  }
  // The clamp keeps the loop inside the fixed entry array whatever count the block holds.
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  std::vector<block::SortItem> order;
  // Each item keeps its row in the block, its place as sort key and its status letter as mark, so
  // the entry can be found again after sorting.
  for (int i = 0; i < count; ++i)
    order.push_back(block::SortItem{static_cast<int16_t>(i), block::Entries[i].PAR_TPLACE, 0,
                                    block::Entries[i].PAR_STAT});
  std::stable_sort(order.begin(), order.end(), byPlace);
  for (const block::SortItem& item : order) {
    // Entries with another status than 'A' are left out even when they hold a place from 1 to 3;
    // place 0 is dropped as well.
    if (item.mark != 'A' || item.place < 1 || item.place > 3) continue;
    write(item.place,
          writer.AddCompetitor(block::EntryPersons[item.row], block::EntryPartners1[item.row],
                               block::EntryPartners2[item.row], nullptr, false));
  }
}

}  // namespace

// ListMedallists passes only 1-3, so the null never reaches the attribute calls in this code.
const char* MedalCodeOfPlace(int place) {
  switch (place) {
    case 1:
      return "ME_GOLD";
    case 2:
      return "ME_SILVER";
    case 3:
      return "ME_BRONZE";
    default:
      return nullptr;
  }
}

// Without a date and time order the body stays empty, without even a "Competition" element.
void Odf2MedallistsOfEvent::BuildBody() {
  OdfCompetitorWriter writer(*document_, true);
  std::vector<MedalUnit> finished;
  int total = 0;
  if (!GatherMedalUnits(&finished, &total)) return;
  // Keeps only the unit of the segment that is loaded now. If that segment is not a finished medal
  // unit, the list stays empty and the message carries just the two descriptions.
  for (const MedalUnit& unit : finished)
    if (unit.categoryId == block::Live->LoadedCategoryId &&
        unit.segmentId == block::Live->LoadedSegmentId)
      medalUnits_.push_back(unit);

  xml::XmlNode* competition = document_->CreateElement("Competition");
  xml::AppendXmlChild(document_->FirstChild(), competition);
  // The sport description names the category of the message.
  (void)MakeEventCode(block::LoadedEvent, block::LoadedCategory, block::CurrentSegment,
                      CODE_CATEGORY, true);
  AddSportDescription(*document_);
  AddVenueDescription(*document_);

  LoadedLevelKeeper keeper;
  for (const MedalUnit& unit : medalUnits_) {
    if (!keeper.Load(unit)) break;
    // Made after the load, because it reads the category and segment that the load has just put
    // into the block.
    const std::string unitCode = MakeEventCode(block::LoadedEvent, block::LoadedCategory,
                                               block::CurrentSegment, CODE_TEAM, true);
    // Called once for each medallist, so two skaters tied for silver give two "Medal" elements
    // with the code "ME_SILVER", each holding one competitor.
    ListMedallists(unit, writer, [&](int place) {
      xml::XmlNode* medal = document_->CreateElement("Medal");
      xml::SetXmlAttribute(medal, "Date", FormatOdfDate(unit.date));
      xml::SetXmlAttribute(medal, "Code", MedalCodeOfPlace(place));
      xml::SetXmlAttribute(medal, "Unit", unitCode);
      xml::AppendXmlChild(competition, medal);
      return medal;
    });
  }
}

void ODF2MedallistsByDiscipline::BuildBody() {
  OdfCompetitorWriter writer(*document_, true);
  int total = 0;
  if (!GatherMedalUnits(&medalUnits_, &total)) return;

  xml::XmlNode* competition = document_->CreateElement("Competition");
  xml::AppendXmlChild(document_->FirstChild(), competition);
  xml::XmlNode* discipline = document_->CreateElement("Discipline");
  // The category and segment are passed as null, since this code stands for the whole discipline.
  xml::SetXmlAttribute(discipline, "Code",
                       MakeEventCode(block::LoadedEvent, nullptr, nullptr, CODE_EVENT, true));
  // The total covers the unfinished medal units too, while FinishedEvents counts just the gathered
  // ones.
  xml::SetXmlAttribute(discipline, "TotalEvents", total);
  xml::SetXmlAttribute(discipline, "FinishedEvents", static_cast<int32_t>(medalUnits_.size()));
  xml::AppendXmlChild(competition, discipline);

  // Created after the discipline element, whose code needs only the loaded event, and before the
  // first load.
  LoadedLevelKeeper keeper;
  for (const MedalUnit& unit : medalUnits_) {
    if (!keeper.Load(unit)) break;
    const std::string eventCode = MakeEventCode(block::LoadedEvent, block::LoadedCategory,
                                                block::CurrentSegment, CODE_CATEGORY, true);
    xml::XmlNode* event = document_->CreateElement("Event");
    xml::SetXmlAttribute(event, "Code", eventCode);
    xml::SetXmlAttribute(event, "Date", FormatOdfDate(unit.date));
    xml::SetXmlAttribute(
        event, "EventName",
        LookupCommonCode(MakeCommonCodesPath("Event Units"), eventCode, "Long RSC Code", "Name"));
    xml::AppendXmlChild(discipline, event);
    // The lambda hangs each medal under the event of the current round; the Date stands on the
    // event here, not on the medal as in the single-event message.
    ListMedallists(unit, writer, [&](int place) {
      xml::XmlNode* medal = document_->CreateElement("Medal");
      xml::SetXmlAttribute(medal, "Code", MedalCodeOfPlace(place));
      xml::AppendXmlChild(event, medal);
      return medal;
    });
  }
}

}  // namespace skx::feeds
