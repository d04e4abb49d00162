// The unit messages: the unit itself (GBUNI), the day's schedule at the
// venue (GBSCH) with its two placeholders, and the athletes and teams of the
// loaded entries.
#include <cstdio>
#include <string>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "olympic/cis_messages.h"
#include "olympic/cis_writer.h"
#include "olympic/result_code.h"
#include "olympic/result_frame.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "platform/xbase/table.h"
#include "shared/codes/segment_status.h"

namespace skx::olympic {

namespace {

std::string VenueCode() { return os::IniReadString(IniFilePath, "Venue", "Code", "???"); }

std::string JoinNames(const char* category, const char* segment) {
  return std::string(category) + " " + segment;
}

// Besides testing, this selects the tag, so a successful call changes the order in which the
// schedule table is walked. An unopened table and a missing tag give the same false.
bool HasTimeTag(const char* tag) {
  return store::TimTable != nullptr && store::SelectTag(store::TimTable, tag) == 0;
}

// "%02d:%02d" of seconds since midnight.
std::string HoursMinutes(int32_t seconds) {
  // Seconds are dropped, not rounded: 45296 gives 12 hours and 754 - 720 = 34 minutes, so "12:34".
  const int32_t hours = seconds / 3600;
  const int32_t minutes = seconds / 60 - hours * 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", hours, minutes);
  return text;
}

void AddAthlete(xml::XmlNode* list, const store::PctRecord& person) {
  xml::XmlNode* athlete = AddResultElement(list, "Athlete");
  SetResultAttribute(athlete, "ID", person.PCT_REGNUM);
  SetResultAttribute(athlete, "TV_Name", person.PCT_TLNAME);
  SetResultAttribute(athlete, "Initial_Name", person.PCT_TSNAME);
  SetResultAttribute(athlete, "NOC", person.PCT_NAT);
  const char gender = person.PCT_GENDER;
  // Only 'F' is translated, to "W"; another letter goes out unchanged as a text of one character.
  SetResultAttribute(athlete, "Gender", gender == 'F' ? std::string("W") : std::string(1, gender));
  SetResultAttribute(athlete, "DOB", person.PCT_BDAY);
}

// The result code of the loaded competition at a level.
std::string LoadedResultCode(char level) {
  return MakeResultFileCode(*block::LoadedCategory, block::CurrentSegment, level);
}

}  // namespace

int WriteCisUnit(char output) {
  // Checked before the document is begun, so a missing table or tag leaves nothing half built.
  if (!HasTimeTag("SCP_ID")) return -1;
  store::TimTable->Top();
  xml::XmlNode* root = BeginCisDocument();
  xml::XmlNode* unit = AddResultElement(root, "Unit_Information");
  // At level 'E' the unit has a fixed name and today's date. At the other levels it is named after
  // the loaded category and segment and dated by the schedule row of that segment; without such a
  // row the Date attribute is missing.
  if (block::Live->SelectionLevel == 'E') {
    const os::LocalTime now = os::NowLocal();
    char date[32];
    std::snprintf(date, sizeof date, "%04d%02d%02d", now.year, now.month, now.day);
    SetResultAttribute(unit, "Name", "Figure Skating");
    SetResultAttribute(unit, "Date", date);
  } else {
    SetResultAttribute(unit, "Name",
                       JoinNames(block::LoadedCategory->CAT_NAME, block::CurrentSegment->SCP_NAME));
    store::TimRecord row{};
    if (store::TimAccessBySegment(block::Live->LoadedSegmentId, store::ACCESS_READ, &row) == 0)
      SetResultAttribute(unit, "Date", row.TIM_DATE);
  }
  SetResultAttribute(unit, "Venue", VenueCode());
  return FinishCisDocument(output);
}

// Each message sets its own codes before it is built: the schedule goes out under the level 'E'
// code, the two placeholders under that of the loaded segment. The return value is 1 even when
// nothing was built, because the reporting is done here.
int WriteCisScheduleGroup(int mode) {
  CisWriter.messageCode = "GBSCH";
  CisWriter.resultCode = LoadedResultCode('E');
  if (WriteCisSchedule() == 1) {
    ReportCisMessage(mode, false);
    const char status = GetSegmentStatus(block::Live->LoadedSegmentId);
    // The placeholders follow only a schedule that was built, and only while the loaded segment
    // has one of these two statuses.
    if (status == 'h' || status == 'g') {
      CisWriter.messageCode = "FSCUR";
      CisWriter.resultCode = LoadedResultCode('S');
      if (WriteCisCurrentCompetitor() == 1) ReportCisMessage(mode, false);
      CisWriter.messageCode = "FSNEX";
      CisWriter.resultCode = LoadedResultCode('S');
      if (WriteCisNextCompetitor() == 1) ReportCisMessage(mode, false);
    }
  }
  // Leaves the message code as it was set at the start. The result code is not put back, so a
  // caller that goes on must set its own.
  CisWriter.messageCode = "GBSCH";
  return 1;
}

int WriteCisSchedule() {
  if (!HasTimeTag("SCP_ID")) return -1;
  store::TimTable->Top();
  // The day of the loaded segment's own schedule row picks the rows.
  store::TimRecord own{};
  (void)store::TimAccessBySegment(block::Live->LoadedSegmentId, store::ACCESS_READ, &own);
  xml::XmlNode* root = BeginCisDocument();
  xml::XmlNode* venue = AddResultElement(root, "Venue");
  SetResultAttribute(venue, "ID", VenueCode());
  SetResultAttribute(venue, "Name", os::IniReadString(IniFilePath, "Venue", "Name", ""));
  xml::XmlNode* schedule = AddResultElement(venue, "Schedule");
  // The tag must be selected before Top() below, as it sets the order in which the competitions
  // are listed.
  if (!HasTimeTag("TIM_DATETI")) return -1;
  xbase::Table* table = store::TimTable;
  const int32_t eventId = block::Live->LoadedEventId;
  std::string ownDate = own.TIM_DATE;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    store::TimRecord row{};
    // The id of -1 reads the row the walk stands on. A row that cannot be read is passed over, and
    // the loop still moves on through Skip.
    if (store::TimAccess(-1, store::ACCESS_READ, &row) != 0) continue;
    // Keeps the rows of the loaded event that fall on the same date as the loaded segment and are
    // not of group 'c'.
    if (row.EVT_ID != eventId || ownDate != row.TIM_DATE || row.TIM_GROUP == 'c') continue;
    // The segment and category lookups move nothing in the schedule table.
    store::ScpRecord segment{};
    (void)store::ScpAccess(row.SCP_ID, store::ACCESS_READ, &segment);
    // Both records are created empty for each row, so a failed lookup cannot show the names of the
    // row before.
    store::CatRecord category{};
    (void)store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category);
    xml::XmlNode* competition = AddResultElement(schedule, "Competition");
    SetResultAttribute(competition, "ID", MakeResultFileCode(category, &segment, 'S'));
    SetResultAttribute(competition, "Name", JoinNames(category.CAT_NAME, segment.SCP_NAME));
    SetResultAttribute(competition, "Date", row.TIM_DATE);
    SetResultAttribute(competition, "Start_Time", HoursMinutes(row.TIM_BEGTIM));
    // The status letter goes out as its distance from 'a': 'a' gives 0, 'g' gives 6 and 'h' gives
    // 7.
    SetResultAttribute(competition, "Status", std::to_string(row.TIM_STATUS - 'a'));
  }
  return FinishCisDocument('F');
}

// The message is an element without content, yet it is saved and reported like the others.
int WriteCisCurrentCompetitor() {
  (void)AddResultElement(BeginCisDocument(), "FS_Current_Competitor");
  return FinishCisDocument('F');
}

int WriteCisNextCompetitor() {
  (void)AddResultElement(BeginCisDocument(), "FS_Next_Competitor");
  return FinishCisDocument('F');
}

// The registration number of the entry decides first, for couples too: without it neither partner
// is listed. In singles the entry person is the athlete; otherwise each partner is added
// separately, if it has a positive id.
int WriteCisAthletes() {
  xml::XmlNode* list = AddResultElement(BeginCisDocument(), "Athlete_List");
  const bool singles = block::LoadedCategory->CAT_TYPE == 'S';
  for (int slot = 0; slot < block::Live->EntryCount; ++slot) {
    if (block::EntryPersons[slot].PCT_REGNUM[0] == '\0') continue;
    if (singles) {
      if (block::EntryPersons[slot].PCT_ID > 0) AddAthlete(list, block::EntryPersons[slot]);
      continue;
    }
    if (block::EntryPartners1[slot].PCT_ID > 0) AddAthlete(list, block::EntryPartners1[slot]);
    if (block::EntryPartners2[slot].PCT_ID > 0) AddAthlete(list, block::EntryPartners2[slot]);
  }
  return FinishCisDocument('F');
}

// Uses the same test and the same ID as WriteCisTeamMembers, so the teams of the two messages
// match. The category type is not checked here; WriteCisAllMessages leaves the message out for
// singles.
int WriteCisTeams() {
  xml::XmlNode* list = AddResultElement(BeginCisDocument(), "Team_List");
  for (int slot = 0; slot < block::Live->EntryCount; ++slot) {
    const store::PctRecord& person = block::EntryPersons[slot];
    if (person.PCT_REGNUM[0] == '\0') continue;
    xml::XmlNode* team = AddResultElement(list, "Team");
    SetResultAttribute(team, "ID", person.PCT_REGNUM);
    SetResultAttribute(team, "NOC", person.PCT_NAT);
    SetResultAttribute(team, "Name", person.PCT_TLNAME);
  }
  return FinishCisDocument('F');
}

}  // namespace skx::olympic
