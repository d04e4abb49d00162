/*
 * Turns the loaded competition and the schedule table into four result messages: schedule, start
 * list, segment results and category medallists. Each writer starts a document with
 * BeginResultDocument, hangs elements under the root it gets back and closes with
 * SaveResultDocument. The lists walk an order array whose items hold a row number, and that number
 * indexes the parallel arrays Entries, EntryPersons, EntryPartners and Performances. The two
 * result writers load the segment again before they read the block. A return of -1 means that the
 * schedule index or the segment was not available and nothing was saved.
 */
#include <cstdio>
#include <string>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/util/dates.h"
#include "olympic/crs_messages.h"
#include "olympic/result_code.h"
#include "olympic/result_frame.h"
#include "platform/os/ini.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/segment/segment_load.h"
#include "shared/codes/crs_codes.h"

namespace skx::olympic {

namespace {

// "hhmm" and five zeros (seconds and milliseconds are never given).
std::string ScheduleTime(int32_t seconds) {
  // 52200 seconds give 14 hours and 870 - 840 = 30 minutes, so the text is "143000000". Odd
  // seconds are cut off, not rounded.
  const int hours = seconds / 3600;
  const int minutes = seconds / 60 - hours * 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02d%02d%s", hours, minutes, "00000");
  return text;
}

// The finish date: the next day when the item passes midnight. A date that
// cannot be read is kept as it stands.
std::string FinishDate(const store::TimRecord& row) {
  // Times are seconds of the day, so an end smaller than the start means that midnight was passed:
  // 84600 (23:30) to 1800 (00:30) finishes on the next day. Equal times stay on the same date.
  if (row.TIM_ENDTIM >= row.TIM_BEGTIM) return row.TIM_DATE;
  int year = 0, month = 0, day = 0;
  // NextDay gets a date only after its month and day have been checked against 1-12 and 1-31.
  if (!ReadYmd(row.TIM_DATE, &year, &month, &day) || month < 1 || month > 12 || day < 1 || day > 31)
    return row.TIM_DATE;
  return NextDay(row.TIM_DATE);
}

// Nests a DateTime element inside one called name, so the start and the finish share the same
// inner shape and differ in the outer name.
void AddDateTime(xml::XmlNode* item, const char* name, const std::string& date, int32_t seconds) {
  xml::XmlNode* dateTime = AddResultElement(AddResultElement(item, name), "DateTime");
  SetResultAttribute(dateTime, "Date", date);
  SetResultAttribute(dateTime, "Time", ScheduleTime(seconds));
  SetResultAttribute(dateTime, "Estimated", "0");
}

// 6543 becomes "65.43". The width of 3 adds no padding, because even "0.05" is longer.
std::string Hundredths(int32_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%3.2f", value / 100.0);
  return text;
}

// An entry with one of these two statuses is written with Rank and Score; any other status is
// written with an IRM code instead.
bool Ranked(char status) { return status == 'A' || status == 'N'; }

// The loaded entry row at a position of an order; -1 past the loaded entries.
template <typename Item>
int LoadedRow(const Item* order, int position) {
  // The callers run to MAX_ENTRIES, so the position is tested against the loaded count before the
  // order array is read. The row found there is tested too, since it goes on to index the entry
  // arrays.
  const int count = block::Live->EntryCount;
  if (position >= count) return -1;
  const int row = order[position].row;
  return row >= 0 && row < count ? row : -1;
}

// Loads the level the block already names, using the block's own ids. Zero is success; the callers
// give up on anything else.
int LoadLiveSegment() {
  const block::LiveScoreRecord& live = *block::Live;
  return scoring::LoadSegment(live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId);
}

}  // namespace

int WriteCrsScheduleList() {
  xml::XmlNode* root = BeginResultDocument("Schedule_List");
  xbase::Table* table = store::TimTable;
  // The tag sets the order in which the items are written, so the list cannot be built without it.
  if (table == nullptr || table->SelectTag("TIM_DATETI") != xbase::kOk) return -1;
  const int32_t eventId = block::Live->LoadedEventId;
  // A segment id below 1 leaves the list open to the whole event; from 1 up it narrows the list to
  // that segment.
  const int32_t segmentId = block::Live->LoadedSegmentId;
  const std::string venue = os::IniReadString(IniFilePath, "Venue", "Code", "???").substr(0, 254);
  store::TimRecord row{};
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    // The loop relies on id -1 reading the record the table stands on, not one looked up by key.
    if (table->Deleted() || store::TimAccess(-1, store::ACCESS_READ, &row) != 0) continue;
    if (row.EVT_ID != eventId) continue;
    if (segmentId >= 1 && row.SCP_ID != segmentId) continue;
    if (row.TIM_GROUP == 'c') continue;
    // The record number is kept because the lookups below may disturb the table. Tag and record
    // are set again afterwards, so that Skip(1) goes on from this row in date order.
    const int32_t current = table->RecNo();
    store::ScpRecord segment{};
    store::CatRecord category{};
    // A failed lookup empties the record, so nothing half read or left over reaches the item. The
    // item is still written, with blank names.
    if (store::ScpAccess(row.SCP_ID, store::ACCESS_READ, &segment) != 0) segment = {};
    if (store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category) != 0) category = {};
    table->SelectTag("TIM_DATETI");
    table->Go(current);

    const std::string code = MakeResultFileCode(category, &segment, 'S');
    xml::XmlNode* item = AddResultElement(root, "Schedule_Item");
    SetResultAttribute(item, "Discipline", ResultCodePart(code, ResultCodePiece::kDiscipline));
    SetResultAttribute(item, "Gender", ResultCodePart(code, ResultCodePiece::kGender));
    SetResultAttribute(item, "Event", ResultCodePart(code, ResultCodePiece::kEvent));
    SetResultAttribute(item, "Phase", ResultCodePart(code, ResultCodePiece::kPhase));
    SetResultAttribute(item, "Unit", ResultCodePart(code, ResultCodePiece::kUnit));
    // The status letter is written as a number counted from 'a': 'a' gives "0", 'c' gives "2".
    SetResultAttribute(item, "Competition_Status", std::to_string(row.TIM_STATUS - 'a'));
    SetResultAttribute(item, "Competition_Description",
                       std::string(category.CAT_NAME) + " " + segment.SCP_NAME);
    SetResultAttribute(item, "Venue", venue);
    SetResultAttribute(item, "Location", venue);
    SetResultAttribute(item, "Modification_Indicator", "U");
    AddDateTime(item, "Start_Datetime", row.TIM_DATE, row.TIM_BEGTIM);
    AddDateTime(item, "Finish_Datetime", FinishDate(row), row.TIM_ENDTIM);
  }
  SaveResultDocument();
  return 1;
}

// Works on the block as it stands, without loading the segment again. For types 'P' and 'D' an
// entry gives three Competitor elements with the same order number: the entry's own id first, then
// its two partners.
int WriteCrsStartList() {
  xml::XmlNode* root = BeginResultDocument("Start_List");
  const char type = block::LoadedCategory->CAT_TYPE;
  for (int position = 0; position < block::MAX_ENTRIES; ++position) {
    const int row = LoadedRow(block::StartOrder, position);
    if (row < 0) continue;
    const int16_t number = block::Performances[row].PRF_STNUM;
    // An entry without a start number, or with a status other than 'A', is left out together with
    // its partners.
    if (number == 0 || block::Entries[row].PAR_STAT != 'A') continue;
    const std::string order = std::to_string(number);
    xml::XmlNode* competitor = AddResultElement(root, "Competitor");
    SetResultAttribute(competitor, "ID", block::EntryPersons[row].PCT_REGNUM);
    SetResultAttribute(competitor, "order", order);
    if (type != 'P' && type != 'D') continue;
    for (const store::PctRecord* partner :
         {&block::EntryPartners1[row], &block::EntryPartners2[row]}) {
      xml::XmlNode* element = AddResultElement(root, "Competitor");
      SetResultAttribute(element, "ID", partner->PCT_REGNUM);
      SetResultAttribute(element, "order", order);
    }
  }
  SaveResultDocument();
  return 1;
}

// Lists the segment in SegmentOrder. The load comes before BeginResultDocument, so a failed load
// returns without starting a document.
int WriteCrsResults() {
  if (LoadLiveSegment() != 0) return -1;
  xml::XmlNode* root = BeginResultDocument("Results");
  for (int position = 0; position < block::MAX_ENTRIES; ++position) {
    const int row = LoadedRow(block::SegmentOrder, position);
    if (row < 0) continue;
    const store::ParRecord& entry = block::Entries[row];
    const store::PrfRecord& performance = block::Performances[row];
    if (performance.PRF_STNUM <= 0 || entry.PAR_STAT == 'W') continue;
    xml::XmlNode* competitor = AddResultElement(root, "Competitor");
    SetResultAttribute(competitor, "ID", block::EntryPersons[row].PCT_REGNUM);
    // Rank with Score and IRM exclude each other: a competitor carries one or the other, depending
    // on the status.
    if (Ranked(entry.PAR_STAT)) {
      SetResultAttribute(competitor, "Rank", std::to_string(performance.PRF_PLACE));
      SetResultAttribute(competitor, "Score", Hundredths(performance.PRF_POINTS));
    } else {
      SetResultAttribute(competitor, "IRM", GetCrsIrmName(entry.PAR_STAT));
    }
  }
  SaveResultDocument();
  return 1;
}

// Mode 'E' saves a Results document with no competitors and returns before anything is loaded.
// Other modes list the category in CategoryOrder with the category's place and total, not those of
// one segment.
int WriteCrsMedallistResults(char mode) {
  if (mode == 'E') {
    BeginResultDocument("Results");
    SaveResultDocument();
    return 1;
  }
  if (LoadLiveSegment() != 0) return -1;
  xml::XmlNode* root = BeginResultDocument("Results");
  const char type = block::LoadedCategory->CAT_TYPE;
  for (int position = 0; position < block::MAX_ENTRIES; ++position) {
    const int row = LoadedRow(block::CategoryOrder, position);
    if (row < 0) continue;
    const store::ParRecord& entry = block::Entries[row];
    if (entry.PAR_STAT == 'W') continue;
    xml::XmlNode* competitor = AddResultElement(root, "Competitor");
    SetResultAttribute(competitor, "ID", block::EntryPersons[row].PCT_REGNUM);
    if (!Ranked(entry.PAR_STAT)) {
      SetResultAttribute(competitor, "IRM", GetCrsIrmName(entry.PAR_STAT));
      continue;
    }
    // Status 'N' keeps its score but gets an empty Rank, because the category place is written for
    // status 'A' alone.
    SetResultAttribute(competitor, "Rank",
                       entry.PAR_STAT == 'A' ? std::to_string(entry.PAR_TPLACE) : "");
    SetResultAttribute(competitor, "Score", Hundredths(entry.PAR_TPOINT));
    // Places 1 to 3 of the types with partners also name both partners as medallists. For 'S' and
    // 'T' the ID on the Competitor is the one person there is to name.
    if (entry.PAR_TPLACE >= 1 && entry.PAR_TPLACE <= 3 && type != 'S' && type != 'T') {
      SetResultAttribute(AddResultElement(competitor, "Medallist"), "ID",
                         block::EntryPartners1[row].PCT_REGNUM);
      SetResultAttribute(AddResultElement(competitor, "Medallist"), "ID",
                         block::EntryPartners2[row].PCT_REGNUM);
    }
  }
  SaveResultDocument();
  return 1;
}

}  // namespace skx::olympic
