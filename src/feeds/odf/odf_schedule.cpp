/*
 * Turns the time-schedule rows of the loaded event into unit elements in two phases. The
 * constructor walks the table and copies each wanted row with its segment and category, looks up
 * the venue and location codes, and notes the team segment that decides medals. BuildBody then
 * writes from those copies, so a unit's medal flag can depend on rows that come after it. At unit
 * level 0 the gathered units all go out, at other levels only those of the loaded segment.
 */
#include "feeds/odf/odf_schedule.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/dates.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "platform/xbase/table.h"
#include "shared/codes/common_codes.h"
#include "shared/codes/result_codes.h"
#include "shared/codes/schedule_status.h"

namespace skx::feeds {

namespace {

// Units end on their own day from this hour on; earlier ends are after midnight.
constexpr int32_t LATEST_END_AFTER_MIDNIGHT = 3 * 3600;

// The common-codes key of the sport, the one every result-system code begins with.
constexpr const char* SPORT_KEY = "FSK";

bool IsScheduleDate(const char* date) {
  // The length is tested first so that the loop stays inside the string.
  if (std::strlen(date) != 8) return false;
  for (int i = 0; i < 8; ++i)
    if (!std::isdigit(static_cast<unsigned char>(date[i]))) return false;
  int year = 0, month = 0, day = 0;
  return ReadYmd(date, &year, &month, &day) && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

std::string ScheduleEndDate(const char* date, int32_t endSeconds) {
  // Times are seconds of the day and the limit is 10800. An end at 23:30 is 84600 and keeps the
  // date; one at 00:20 is 1200 and moves to the next day; exactly 03:00 still keeps the date.
  if (endSeconds >= LATEST_END_AFTER_MIDNIGHT) return FormatOdfDateTime(date, endSeconds);
  // Nothing is invented for a day that cannot be read.
  if (!IsScheduleDate(date)) return "";
  return FormatOdfDateTime(NextDay(date), endSeconds);
}

Odf2CompetitionSchedule::Odf2CompetitionSchedule(const OdfMessageHeader* header, int unitLevel,
                                                 int forceChanged, int forceNew, int breakSchedule)
    : ODFBuilder(header),
      forceChanged_(forceChanged),
      forceNew_(forceNew),
      unitLevel_(unitLevel),
      breakSchedule_(breakSchedule) {
  // Gathering reads the force flags and the unit level, so it runs after they are set.
  GatherScheduleUnits();
}

void Odf2CompetitionSchedule::GatherScheduleUnits() {
  xbase::Table* table = store::TimTable;
  // Without the table or its tag no unit is gathered and both codes stay empty; the message then
  // has an empty "Competition".
  if (table == nullptr || store::SelectTag(table, "TIM_DATETI") != 0) return;
  // The venue code found here is the key of the location lookup that follows, so the order
  // matters.
  venueCode_ = LookupCommonCode(MakeCommonCodesPath("Venue"), SPORT_KEY, "Discipline", "Venue");
  locationCode_ =
      LookupCommonCode(MakeCommonCodesPath("Location"), venueCode_, "Venue", "LocationCode");

  const int32_t eventId = block::Live->LoadedEventId;
  char key[16];
  // The key is right-aligned in eight columns: event 42 becomes six blanks and "42".
  std::snprintf(key, sizeof key, "%8d", static_cast<int>(eventId));
  if (store::SeekByTagKey(table, "TIM_DATETI", "EVT_ID", "=", key, nullptr, nullptr, nullptr) < 0)
    return;
  for (; !table->Eof(); table->Skip(1)) {
    ScheduleUnit unit;
    // Id -1 reads the row the table stands on; a row that fails is skipped and the walk goes on.
    if (store::TimAccess(-1, store::ACCESS_READ, &unit.time) != 0) continue;
    // The tag runs by date and time, so rows of other events can lie in between. They are passed
    // over, not taken as the end.
    if (unit.time.EVT_ID != eventId) continue;
    // The forced status lives in this copy only, never in the table.
    if (forceNew_)
      unit.time.TIM_OUTSTA = 'N';
    else if (forceChanged_)
      unit.time.TIM_OUTSTA = 'C';
    const char status = unit.time.TIM_OUTSTA;
    // At unit level 0 a row whose status is 'A', blank or empty has nothing to report and is left
    // out. The forcing has already run, so a forced message keeps such rows; other levels keep
    // them too, since BuildBody picks by segment.
    if ((status == 'A' || status == ' ' || status == '\0') && unitLevel_ == 0) continue;
    (void)store::ScpAccess(unit.time.SCP_ID, store::ACCESS_READ, &unit.segment);
    (void)store::CatAccess(unit.segment.CAT_ID, store::ACCESS_READ, &unit.category);
    // Each later team segment replaces the earlier one, so the last gathered one remains; -1 means
    // there was none.
    if (unit.category.TEC_ID > 0) medalTeamSegmentId_ = unit.segment.SCP_ID;
    units_.push_back(unit);
  }
}

void Odf2CompetitionSchedule::BuildBody() {
  xml::XmlNode* root = document_->FirstChild();
  if (breakSchedule_ == 1) xml::SetXmlAttribute(root, "ResultStatus", "INTERMEDIATE");
  xml::XmlNode* competition = document_->CreateElement("Competition");
  xml::AppendXmlChild(root, competition);
  const int32_t loadedSegmentId = block::CurrentSegment ? block::CurrentSegment->SCP_ID : -1;
  for (const ScheduleUnit& unit : units_)
    if (unitLevel_ == 0 || unit.time.SCP_ID == loadedSegmentId)
      xml::AppendXmlChild(competition, CreateScheduleUnit(unit));
}

xml::XmlNode* Odf2CompetitionSchedule::CreateScheduleUnit(const ScheduleUnit& unit) {
  const store::TimRecord& time = unit.time;
  xml::XmlNode* element = document_->CreateElement("Unit");
  // The code is made from the unit's own category and segment, not the loaded ones, and serves
  // again below to look up the unit's name.
  const std::string code =
      MakeEventCode(block::LoadedEvent, &unit.category, &unit.segment, CODE_UNIT, true);
  xml::SetXmlAttribute(element, "Code", code);
  xml::SetXmlAttribute(
      element, "ScheduleStatus",
      breakSchedule_ == 1 ? "SCHEDULED_BREAK" : GetScheduleStatusName(time.TIM_STATUS));
  // Units of status 'n' or 'l' go out without dates and without a phase type.
  if (time.TIM_STATUS != 'n' && time.TIM_STATUS != 'l') {
    xml::SetXmlAttribute(element, "StartDate", FormatOdfDateTime(time.TIM_DATE, time.TIM_BEGTIM));
    const std::string end = ScheduleEndDate(time.TIM_DATE, time.TIM_ENDTIM);
    // An end that cannot be dated is left out rather than sent empty.
    if (!end.empty()) xml::SetXmlAttribute(element, "EndDate", end);
    xml::SetXmlAttribute(element, "PhaseType", "3");
  }
  // In a category with a team competition only the noted segment gets "1", even if others are of
  // type 'F'; elsewhere type 'F' decides.
  const bool medal = unit.segment.SCP_ID == medalTeamSegmentId_ ||
                     (unit.segment.SCP_TYPE == 'F' && unit.category.TEC_ID == 0);
  xml::SetXmlAttribute(element, "Medal", medal ? "1" : "0");
  xml::SetXmlAttribute(element, "Venue", venueCode_);
  xml::SetXmlAttribute(element, "Location", locationCode_);
  const char* indicator = "";
  // Unit level 1 is tested before the other statuses, so it gives "U" even for a row marked 'D' or
  // forced to 'N'.
  if (time.TIM_OUTSTA == 'C' || unitLevel_ == 1)
    indicator = "U";
  else if (time.TIM_OUTSTA == 'D')
    indicator = "D";
  else if (time.TIM_OUTSTA == 'N')
    indicator = "N";
  xml::SetXmlAttribute(element, "ModificationIndicator", indicator);
  xml::AppendXmlChild(element, CreateUnitItemName(code));
  xml::AppendXmlChild(element, CreateUnitVenueDescription());
  return element;
}

xml::XmlNode* Odf2CompetitionSchedule::CreateUnitItemName(const std::string& unitCode) {
  xml::XmlNode* name = document_->CreateElement("ItemName");
  xml::SetXmlAttribute(name, "Language", "ENG");
  xml::SetXmlAttribute(
      name, "Value",
      LookupCommonCode(MakeCommonCodesPath("Event Units"), unitCode, "Long RSC Code", "Name"));
  return name;
}

// Venue and location were looked up once for the whole message, so each unit gets the same
// description.
xml::XmlNode* Odf2CompetitionSchedule::CreateUnitVenueDescription() {
  xml::XmlNode* description = document_->CreateElement("VenueDescription");
  xml::SetXmlAttribute(
      description, "VenueName",
      LookupCommonCode(MakeCommonCodesPath("Venue"), venueCode_, "Venue", "ENG Description"));
  xml::SetXmlAttribute(description, "LocationName",
                       LookupCommonCode(MakeCommonCodesPath("Location"), locationCode_,
                                        "LocationCode", "LocationName"));
  return description;
}

}  // namespace skx::feeds
