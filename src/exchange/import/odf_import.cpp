/*
 * Takes the persons, teams or schedule units of an ODF message into the tables. ImportOdfPath
 * loads and checks the document, then runs one of three walks inside ImportWhole, so that the
 * changes are kept or taken back together. Each walk fills a fresh record from an element, looks
 * for a stored row that matches it, and overwrites that row or, where adding is switched on,
 * appends a new one. A schedule unit finds its row through its code, which UnitCodeKind turns into
 * a category kind and FindSegmentByCategoryKind into a segment. Couples are linked to partners
 * already stored, so their participants have to be imported first.
 */
#include "exchange/import/odf_import.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/stored_text_notes.h"
#include "core/store/table_handles.h"
#include "core/util/conversions.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "exchange/import/import_document.h"
#include "exchange/import/import_row_scan.h"
#include "exchange/import/import_whole.h"
#include "exchange/import/outside_messages.h"
#include "platform/os/ini.h"
#include "platform/ui/message_box.h"
#include "platform/xbase/table.h"
#include "scoring/segment/segment_load.h"
#include "setup/names/person_names.h"
#include "setup/schedule/warm_up_defaults.h"
#include "setup/timetable/anonymous_plan.h"
#include "shared/codes/schedule_status.h"

namespace skx::exchange {

namespace {

constexpr const char* kParticipants = "DT_PARTIC";
constexpr const char* kTeams = "DT_PARTIC_TEAMS";
constexpr const char* kSchedule = "DT_SCHEDULE";
constexpr const char* kParticipantPath = "OdfBody/Competition/Participant";
constexpr const char* kTeamPath = "OdfBody/Competition/Team";
constexpr const char* kUnitPath = "OdfBody/Competition/Unit";
// Two minutes before and two after for the judges and fifteen for the resurfacing, written by
// StoreOdfUnitSchedule when adding is on, because the message's units are not read for these
// times.
constexpr int32_t kJudgesFirstSeconds = 120;
constexpr int32_t kJudgesLastSeconds = 120;
constexpr int32_t kResurfacingSeconds = 900;
constexpr size_t kIsoDateChars = 10;  // 1998-05-21

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// Both forms of "nothing given" count: the zero of a fresh record, and the space that
// AttributeChar is asked to return for a missing attribute.
bool IsBlank(char c) { return c == '\0' || c == ' '; }

// True for an empty text as well: strspn then counts no spaces and stops at the terminator at
// once.
bool IsBlankText(const char* text) { return text[std::strspn(text, " ")] == '\0'; }

bool Brenvolda() { return os::IniReadInt(IniFilePath, "General", "Brenvolda", 0) == 1; }

// The fields of a Participant element; athlete or official decides where
// Organisation and Nationality go.
void ReadOdfParticipant(xml::XmlNode* node, store::PctRecord& person, bool athlete) {
  TakeAttribute(node, "Code", person.PCT_REGNUM, "PCT_REGNUM");
  TakeAttribute(node, "GivenName", person.PCT_GNAME, "PCT_GNAME");
  TakeAttribute(node, "FamilyName", person.PCT_FNAME, "PCT_FNAME");
  TakeAttribute(node, "PrintName", person.PCT_PLNAME, "PCT_PLNAME");
  TakeAttribute(node, "PrintInitialName", person.PCT_PSNAME, "PCT_PSNAME");
  TakeAttribute(node, "TVName", person.PCT_TLNAME, "PCT_TLNAME");
  TakeAttribute(node, "TVInitialName", person.PCT_TSNAME, "PCT_TSNAME");
  std::string documentName = node->AttributeText("DocumentGivenName", 0);
  const std::string documentFamily = node->AttributeText("DocumentFamilyName", 0);
  // Without this test two missing names would still be joined to a lone space, which is not an
  // empty name.
  if (!documentName.empty() || !documentFamily.empty())
    CopyText(person.PCT_PPNAME, (documentName + " " + documentFamily).c_str());
  const char gender = node->AttributeChar("Gender", ' ');
  // The tables use 'F' where the message has 'W'. Other letters pass unchanged, and a missing
  // attribute leaves a space.
  person.PCT_GENDER = gender == 'W' ? 'F' : gender;
  // The two codes change places: an athlete's PCT_NAT is the organisation competed for, an
  // official's PCT_NAT is the nationality. StoreOdfPerson compares PCT_NAT when it matches
  // athletes by name, so swapping them here would change who is found.
  if (athlete) {
    TakeAttribute(node, "Organisation", person.PCT_NAT, "PCT_NAT");
    TakeAttribute(node, "Nationality", person.PCT_ORGID, "PCT_ORGID");
  } else {
    TakeAttribute(node, "Organisation", person.PCT_ORGID, "PCT_ORGID");
    TakeAttribute(node, "Nationality", person.PCT_NAT, "PCT_NAT");
  }
  // A date and time ("1998-05-21T00:00") gives its date.
  xml::TextReading reading;
  std::string birth = node->AttributeText("BirthDate", 0, &reading);
  // "1998-05-21T00:00" has 16 characters with the T at index 10, so it is cut to "1998-05-21". A
  // plain date has exactly 10 characters and skips the cut. The reading's length is lowered along
  // with the text, so that NoteReadText gets two values that agree.
  if (birth.size() > kIsoDateChars && birth[kIsoDateChars] == 'T') {
    birth.resize(kIsoDateChars);
    reading.length = kIsoDateChars;
  }
  store::NoteReadText(*node, "PCT", "PCT_BDAY", birth.c_str(), reading, person.PCT_BDAY,
                      sizeof person.PCT_BDAY);
  TakeAttribute(node, "PlaceofBirth", person.PCT_BIRCIT, "PCT_BIRCIT");
  TakeAttribute(node, "CountryofBirth", person.PCT_BIRNAT, "PCT_BIRNAT");
  TakeAttribute(node, "PlaceofResidence", person.PCT_RESCIT, "PCT_RESCIT");
  TakeAttribute(node, "CountryofResidence", person.PCT_RESNAT, "PCT_RESNAT");
  TakeAttribute(node, "MainFunctionId", person.PCT_MFUNID, "PCT_MFUNID");
  SetHeights(node->AttributeInt("Height", 0), person);
  // Becomes a letter, of which 'C' matters most: StoreOdfPerson stores nothing for such a person.
  person.PCT_ACCSTA = AccreditationStatusLetter(node->AttributeText("Status", 0));
}

// The university comes as coded entries under the first Discipline instead of attributes of the
// participant, so each entry is sorted by its Code and entries with other codes are passed over.
// ImportOdfParticipants calls this for athletes only, and only when [ODFMessages] UniName is not
// 0.
void ReadUniversity(xml::XmlNode* participant, store::PctRecord& person) {
  for (xml::XmlNode* entry : participant->SelectNodes("Discipline[1]/DisciplineEntry")) {
    const std::string code = entry->AttributeText("Code", 0);
    if (code == "E_UNIVERSITY_NAME") TakeAttribute(entry, "Value", person.PCT_NAMUNI, "PCT_NAMUNI");
    if (code == "E_UNIVERSITY_CITY") TakeAttribute(entry, "Value", person.PCT_LOCUNI, "PCT_LOCUNI");
    if (code == "E_UNIVERSITY_SHORTNAME")
      TakeAttribute(entry, "Value", person.PCT_SHNUNI, "PCT_SHNUNI");
  }
}

// Lays what the message gave over a stored or a new row. PCT_TYPE, PCT_AFUNCT and PCT_STAT are
// left to StoreOdfPerson. Gender and PCT_COMPOF are copied as read, while a blank status keeps the
// stored letter. A field newly read in ReadOdfParticipant reaches the table only when it is also
// listed here.
void ApplyOdfPersonFields(const store::PctRecord& read, store::PctRecord& stored) {
  TakeIfGiven(stored.PCT_REGNUM, read.PCT_REGNUM);
  TakeIfGiven(stored.PCT_GNAME, read.PCT_GNAME);
  TakeIfGiven(stored.PCT_FNAME, read.PCT_FNAME);
  TakeIfGiven(stored.PCT_PLNAME, read.PCT_PLNAME);
  TakeIfGiven(stored.PCT_PSNAME, read.PCT_PSNAME);
  TakeIfGiven(stored.PCT_TLNAME, read.PCT_TLNAME);
  TakeIfGiven(stored.PCT_TSNAME, read.PCT_TSNAME);
  TakeIfGiven(stored.PCT_PPNAME, read.PCT_PPNAME);
  TakeIfGiven(stored.PCT_NAMUNI, read.PCT_NAMUNI);
  TakeIfGiven(stored.PCT_SHNUNI, read.PCT_SHNUNI);
  TakeIfGiven(stored.PCT_LOCUNI, read.PCT_LOCUNI);
  TakeIfGiven(stored.PCT_ORGID, read.PCT_ORGID);
  TakeIfGiven(stored.PCT_NAT, read.PCT_NAT);
  TakeIfGiven(stored.PCT_BDAY, read.PCT_BDAY);
  TakeIfGiven(stored.PCT_BIRCIT, read.PCT_BIRCIT);
  TakeIfGiven(stored.PCT_BIRNAT, read.PCT_BIRNAT);
  TakeIfGiven(stored.PCT_RESCIT, read.PCT_RESCIT);
  TakeIfGiven(stored.PCT_RESNAT, read.PCT_RESNAT);
  TakeIfGiven(stored.PCT_MFUNID, read.PCT_MFUNID);
  TakeIfGiven(stored.PCT_HEIGHM, read.PCT_HEIGHM);
  TakeIfGiven(stored.PCT_HEIGHF, read.PCT_HEIGHF);
  TakeIfGiven(stored.PCT_IFCODE, read.PCT_IFCODE);
  TakeIfGiven(stored.PCT_MCATID, read.PCT_MCATID);
  TakeIfGiven(stored.PCT_IOCID, read.PCT_IOCID);
  TakeIfGiven(stored.PCT_FEDID, read.PCT_FEDID);
  stored.PCT_GENDER = read.PCT_GENDER;
  stored.PCT_COMPOF = read.PCT_COMPOF;
  if (!IsBlank(read.PCT_ACCSTA)) stored.PCT_ACCSTA = read.PCT_ACCSTA;
  stored.PCT_CURFLG = 1;
}

// StoreOdfPerson (add) or UpdateOdfPerson: the PCT_ID written, -1 when
// cancelled, not found (update only) or not written.
int32_t StoreOdfPerson(OutsidePersons& persons, const store::PctRecord& read, const char* function,
                       const char* documentType, bool add) {
  const std::string family = UpperText(read.PCT_FNAME);
  // Checked before the search, so a cancelled participant is only logged: no row is added, and one
  // already stored stays as it is.
  if (read.PCT_ACCSTA == 'C') {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s: Canceled: %s %s %s %s %s", documentType,
               "", read.PCT_MFUNID, read.PCT_NAT, family.c_str(), read.PCT_GNAME);
    return -1;
  }
  const bool athletes = std::strcmp(function, "CMP") == 0;
  // A participant is its Code: two Codes are two persons, however alike
  // their names.
  const store::PctRecord* match = persons.FindByCodeOrName(
      read.PCT_REGNUM,
      [&](const store::PctRecord& row) {
        if (std::strcmp(row.PCT_TYPE, "PER") != 0) return false;
        if (athletes) return std::strcmp(row.PCT_AFUNCT, "CMP") == 0;
        // Rows with the function TD match only while updating. When adding, the matched row's
        // PCT_AFUNCT is overwritten with the function further down, which would turn a TD into a
        // JDG.
        return std::strcmp(row.PCT_AFUNCT, "JDG") == 0 ||
               (!add && std::strcmp(row.PCT_AFUNCT, "TD") == 0);
      },
      [&](const store::PctRecord& row) {
        // Athletes must also agree in PCT_NAT, so two of the same name from different nations stay
        // apart. Officials are compared by their names alone.
        return SameText(row.PCT_GNAME, read.PCT_GNAME, true) &&
               SameText(row.PCT_FNAME, read.PCT_FNAME, true) &&
               (!athletes || std::strcmp(row.PCT_NAT, read.PCT_NAT) == 0);
      });
  auto stored = std::make_unique<store::PctRecord>();
  // The found row is copied whole and changed in the copy, so that columns the message has no
  // value for, PCT_ID among them, are written back as they were.
  if (match != nullptr) {
    *stored = *match;
    const std::string storedFamily = UpperText(stored->PCT_FNAME);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s: Found: %s %s %s %s %s", documentType,
               stored->PCT_AFUNCT, read.PCT_MFUNID, stored->PCT_NAT, storedFamily.c_str(),
               stored->PCT_GNAME);
  } else {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
               add ? "%s: Add: %s %s %s %s %s" : "%s: Not found: %s %s %s %s %s", documentType, "",
               read.PCT_MFUNID, read.PCT_NAT, family.c_str(), read.PCT_GNAME);
    if (!add) return -1;
    stored->PCT_STAT = 'A';
  }
  ApplyOdfPersonFields(read, *stored);
  // Applies to matched rows too, not just new ones: with adding on, type and function are set
  // again and the derived names are recalculated from the fields just taken over. An update leaves
  // type and function alone.
  if (add) {
    CopyText(stored->PCT_TYPE, "PER");
    CopyText(stored->PCT_AFUNCT, function);
    (void)setup::CalcPersonNames(stored.get());
  }
  const bool written = match != nullptr ? persons.Write(*stored) : persons.Append(*stored);
  return written ? stored->PCT_ID : -1;
}

// Lets ImportOdfParticipants pass a cancelled participant without names on to StoreOdfPerson,
// which logs and skips it, instead of refusing the element for its missing names.
bool IsCancelled(xml::XmlNode* participant) {
  return AccreditationStatusLetter(participant->AttributeText("Status", 0)) == 'C';
}

// Only the main function AA01 makes an athlete; a participant with another function, or with none,
// is handled as an official.
bool IsAthlete(xml::XmlNode* participant) {
  return std::strcmp(participant->AttributeText("MainFunctionId", 0), "AA01") == 0;
}

// Whether the import for the function ("CMP" athletes, "JDG" or "TD"
// officials) reads the participant.
bool ReadsParticipant(xml::XmlNode* participant, const char* function) {
  // "JDG" and "TD" select the same participants, namely all who are not athletes. The function
  // decides only who is read: ImportOdfParticipants stores under "CMP" or "JDG" according to
  // IsAthlete.
  if (IsAthlete(participant)) return std::strcmp(function, "CMP") == 0;
  return std::strcmp(function, "JDG") == 0 || std::strcmp(function, "TD") == 0;
}

// The results of the single stores are dropped and the return is 1 in every case, because a failed
// table write is noticed by ImportWhole once the walk has ended. The persons object serves the
// whole walk, so each search and write goes through the same one.
int32_t ImportOdfParticipants(xml::XmlDocument& document, const char* documentType,
                              const char* function) {
  const bool university = os::IniReadInt(IniFilePath, "ODFMessages", "UniName", 0) != 0;
  const bool add = Brenvolda();
  OutsidePersons persons;
  // A participant is found by its Code as written.
  const store::KeysComparedAsWritten code("PCT", {"PCT_REGNUM"});
  for (xml::XmlNode* node : document.SelectNodes(kParticipantPath)) {
    if (!ReadsParticipant(node, function)) continue;
    auto person = std::make_unique<store::PctRecord>();
    // Participants without any name would all be one nameless person.
    if (!IsCancelled(node) && IsBlankText(node->AttributeText("GivenName", 0)) &&
        IsBlankText(node->AttributeText("FamilyName", 0))) {
      store::RefuseElement(*node,
                           "a participant without any name (GivenName and FamilyName are "
                           "empty)");
      continue;
    }
    if (IsAthlete(node)) {
      ReadOdfParticipant(node, *person, true);
      if (xml::XmlNode* discipline = node->SelectSingleNode("Discipline[1]"))
        TakeAttribute(discipline, "IFId", person->PCT_FEDID, "PCT_FEDID");
      person->PCT_COMPOF = 'a';
      if (university) ReadUniversity(node, *person);
      (void)StoreOdfPerson(persons, *person, "CMP", documentType, add);
    } else {
      ReadOdfParticipant(node, *person, false);
      person->PCT_COMPOF = 'b';
      (void)StoreOdfPerson(persons, *person, "JDG", documentType, add);
    }
  }
  return 1;
}

// StoreOdfTeam (add) or UpdateOdfTeam.
int32_t StoreOdfTeam(OutsidePersons& persons, const char* type, const store::PctRecord& read,
                     const std::string& partner1, const std::string& partner2,
                     const char* documentType, bool add) {
  // Type and nation must agree for both kinds. A couple must also have the partner names the
  // message gives as its Name, since a nation can send several couples; a synchronized team is
  // matched by type and nation alone.
  const bool couple = std::strcmp(type, "COU") == 0;
  const store::PctRecord* match = persons.FirstWhere([&](const store::PctRecord& row) {
    if (std::strcmp(row.PCT_TYPE, type) != 0 || std::strcmp(row.PCT_NAT, read.PCT_NAT) != 0)
      return false;
    return !couple || SameText(persons.PartnerNames(row).c_str(), read.PCT_CNAME, true);
  });
  auto stored = std::make_unique<store::PctRecord>();
  if (match != nullptr) {
    *stored = *match;
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s: Found: %s %s", documentType,
               stored->PCT_NAT, stored->PCT_CNAME);
  } else {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, add ? "%s: Add: %s %s" : "%s: Not found: %s %s",
               documentType, read.PCT_NAT, read.PCT_CNAME);
    if (!add) return -1;
    stored->PCT_STAT = 'A';
  }
  TakeIfGiven(stored->PCT_REGNUM, read.PCT_REGNUM);
  TakeIfGiven(stored->PCT_CNAME, read.PCT_CNAME);
  TakeIfGiven(stored->PCT_IFCODE, read.PCT_IFCODE);
  TakeIfGiven(stored->PCT_NAT, read.PCT_NAT);
  if (!IsBlank(read.PCT_ACCSTA)) stored->PCT_ACCSTA = read.PCT_ACCSTA;
  stored->PCT_CURFLG = 1;
  // The partner links are set only when adding is on, and then on matched rows as well. A partner
  // is looked up by the Code that the participants' import stored in PCT_REGNUM; when nobody has
  // it, the link keeps the value it had.
  if (add) {
    CopyText(stored->PCT_TYPE, type);
    (void)setup::CalcPersonNames(stored.get());
    if (const store::PctRecord* p = persons.FindByRegistration(partner1.c_str()))
      stored->PCT_PCTID = p->PCT_ID;
    if (const store::PctRecord* p = persons.FindByRegistration(partner2.c_str()))
      stored->PCT_PPCTID = p->PCT_ID;
  }
  const bool written = match != nullptr ? persons.Write(*stored) : persons.Append(*stored);
  return written ? stored->PCT_ID : -1;
}

// Reads both kinds of team from the same elements. A Code holding FSKXTEAM makes a synchronized
// team (TEA), for which no partners are read; every other Code makes a couple (COU).
int32_t ImportOdfTeams(xml::XmlDocument& document, const char* documentType) {
  const bool add = Brenvolda();
  OutsidePersons persons;
  for (xml::XmlNode* node : document.SelectNodes(kTeamPath)) {
    auto team = std::make_unique<store::PctRecord>();
    TakeAttribute(node, "Organisation", team->PCT_NAT, "PCT_NAT");
    TakeAttribute(node, "Name", team->PCT_CNAME, "PCT_CNAME");
    TakeAttribute(node, "Code", team->PCT_REGNUM, "PCT_REGNUM");
    TakeAttribute(node, "Number", team->PCT_IFCODE, "PCT_IFCODE");
    const bool synchro = Contains(team->PCT_REGNUM, "FSKXTEAM");
    std::string partner[2];
    if (!synchro) {
      for (xml::XmlNode* athlete : node->SelectNodes("Composition/Athlete")) {
        const std::string order = athlete->AttributeText("Order", 0);
        // The order doubles as the index: "1" fills partner[0] and "2" fills partner[1]. Other
        // values are passed over, which keeps the index within the two places.
        if (order == "1" || order == "2")
          partner[order[0] - '1'] = athlete->AttributeText("Code", 0);
      }
    }
    team->PCT_GENDER = node->AttributeChar("Gender", ' ');
    (void)StoreOdfTeam(persons, synchro ? "TEA" : "COU", *team, partner[0], partner[1],
                       documentType, add);
  }
  return 1;
}

// The unit's start and status; false (the start left out) when StartDate is
// not a date and time.
bool ReadOdfUnit(xml::XmlNode* node, store::TimRecord& schedule) {
  int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
  const std::string start = node->AttributeText("StartDate", 0);
  // Read before the start is checked, so that a unit with an unusable StartDate still brings its
  // status.
  schedule.TIM_STATUS = feeds::ParseScheduleStatus(node->AttributeText("ScheduleStatus", 0));
  // All six numbers are required; a date without a time gives three and fails. What follows the
  // seconds is not read: "2026-02-06T19:30:00+01:00" gives 2026, 2, 6, 19, 30 and 0, and the
  // offset is not applied to the time.
  if (std::sscanf(start.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hours, &minutes,
                  &seconds) != 6 ||
      year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hours < 0 || hours > 23 ||
      minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
    return false;
  char date[32];
  std::snprintf(date, sizeof date, "%04d%02d%02d", year, month, day);
  CopyText(schedule.TIM_DATE, date);
  // Seconds since midnight: 19:30:00 is 19 * 3600 + 30 * 60 = 70200.
  schedule.TIM_BEGTIM = hours * 3600 + minutes * 60 + seconds;
  return true;
}

// The result is a TIM_ID that TimAccess can read; callers treat a value of 0 or below as no row
// for the segment.
int32_t TimeRowOfSegment(int32_t segmentId) {
  return FirstRowWhere(store::TimTable, "TIM_ID", [segmentId](xbase::Table& table) {
    return FieldNumber(table, "SCP_ID") == segmentId;
  });
}

// StoreOdfUnitSchedule (add) or UpdateOdfUnitSchedule: the TIM_ID written,
// -1 when not found (update only) or not written.
int32_t StoreOdfUnitSchedule(const store::TimRecord& read, bool startRead, const UnitSegment& unit,
                             const char* documentType, bool add) {
  auto schedule = std::make_unique<store::TimRecord>();
  const int32_t found = TimeRowOfSegment(unit.segmentId);
  if (found > 0 && store::TimAccess(found, store::ACCESS_READ, schedule.get()) == 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s: Found: %s", documentType,
               unit.text.c_str());
  } else {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, add ? "%s: Add: %s" : "%s: Not found: %s",
               documentType, unit.text.c_str());
    if (!add) return -1;
    *schedule = store::TimRecord{};
    // A new row takes two steps: a blank one is appended here, and the record is written at the
    // end with -1 passed in place of a TIM_ID. The id is one above the last one given out.
    schedule->TIM_ID = store::LastTimId() + 1;
    if (!AppendBlankRow(store::TimTable)) return -1;
  }
  const bool appended = found <= 0;
  // Without a readable start the row keeps the date and time it had, or the blank ones of a new
  // row. The status is taken over either way.
  if (startRead) {
    CopyText(schedule->TIM_DATE, read.TIM_DATE);
    schedule->TIM_BEGTIM = read.TIM_BEGTIM;
  }
  schedule->TIM_STATUS = read.TIM_STATUS;
  // With adding on, a row that was found gets its event, segment and default times again, just as
  // a new one does; an update changes only start and status. The two reads below go unchecked
  // because FindSegmentByCategoryKind has already read the same two rows to fill the unit.
  if (add) {
    auto category = std::make_unique<store::CatRecord>();
    auto segment = std::make_unique<store::ScpRecord>();
    (void)store::CatAccess(unit.categoryId, store::ACCESS_READ, category.get());
    (void)store::ScpAccess(unit.segmentId, store::ACCESS_READ, segment.get());
    schedule->EVT_ID = unit.eventId;
    schedule->SCP_ID = unit.segmentId;
    schedule->TIM_JDW = 'F';
    schedule->TIM_WARMUP = setup::DefaultWarmUpSeconds(*category, *segment);
    schedule->TIM_INTROD = 0;
    schedule->TIM_JUDFST = kJudgesFirstSeconds;
    schedule->TIM_JUDLST = kJudgesLastSeconds;
    schedule->TIM_RESURF = kResurfacingSeconds;
    schedule->TIM_PERFOR = segment->SCP_OFPTIM;
    schedule->TIM_LSTWGR = setup::DefaultLastGroupSeconds(*category);
    schedule->TIM_OUTSTA = 'A';
    schedule->TIM_GROUP = 'a';
    schedule->TIM_INTCAT = 'b';
  }
  if (store::TimAccess(appended ? -1 : found, store::ACCESS_WRITE, schedule.get()) != 0) return -1;
  return schedule->TIM_ID;
}

// LoadSegment replaces the segment the program has loaded, so the three loaded ids are remembered
// first, put back after the loop and used to load that segment again. When no event or category
// was loaded, only the ids are put back. A unit whose segment cannot be loaded is skipped and the
// others still run.
void RecalculateSegments(const std::vector<UnitSegment>& units) {
  const int32_t eventId = block::Live->LoadedEventId;
  const int32_t categoryId = block::Live->LoadedCategoryId;
  const int32_t segmentId = block::Live->LoadedSegmentId;
  for (const UnitSegment& unit : units) {
    // The unit's own event: the loaded one may be another event's.
    if (scoring::LoadSegment(unit.eventId, unit.categoryId, unit.segmentId) != 0) continue;
    (void)setup::CalcStartingOrderSchedule(false);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s finished", unit.text.c_str());
  }
  block::Live->LoadedEventId = eventId;
  block::Live->LoadedCategoryId = categoryId;
  block::Live->LoadedSegmentId = segmentId;
  if (eventId > 0 && categoryId > 0) (void)scoring::LoadSegment(eventId, categoryId, segmentId);
}

// A unit whose code is unknown or names no stored segment is logged and left out; the rest of the
// message is still imported. A unit without a usable start goes on to be stored with its status.
int32_t ImportOdfSchedule(xml::XmlDocument& document, const char* documentType,
                          const RecalculateQuestion& recalculate) {
  const bool add = Brenvolda();
  std::vector<UnitSegment> listed;
  for (xml::XmlNode* node : document.SelectNodes(kUnitPath)) {
    const std::string code = node->AttributeText("Code", 0);
    UnitKind kind;
    UnitSegment unit;
    if (!UnitCodeKind(code, kind) || FindSegmentByCategoryKind(unit, kind) < 0) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Event code %s failed", code.c_str());
      continue;
    }
    auto schedule = std::make_unique<store::TimRecord>();
    const bool startRead = ReadOdfUnit(node, *schedule);
    if (!startRead)
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s: StartDate of %s is no date and time",
                 documentType, code.c_str());
    (void)StoreOdfUnitSchedule(*schedule, startRead, unit, documentType, add);
    // Listed whatever the store returned, so a segment whose row was not found in an update is
    // recalculated too.
    listed.push_back(unit);
  }
  // Asked once after all units are stored, so that the recalculation sees the new starts. It still
  // runs inside the writes of ImportWhole, which keeps or takes back the changes only after this
  // function returns. An empty question counts as no.
  if (recalculate && recalculate()) RecalculateSegments(listed);
  return 1;
}

// True when the document is of the kind asked for and holds an element its
// import reads.
bool HoldsOdfRecords(xml::XmlDocument& document, const std::string& type, const char* documentType,
                     const char* function) {
  // Keeps a message that would change nothing from being reported as imported. For participants
  // the presence of elements is not enough: a message with athletes only, asked for with "JDG",
  // gives false. Types other than the three known ones also give false, on which the choice of
  // walk in ImportOdfPath relies.
  if (type != documentType) return false;
  if (type == kTeams) return document.SelectSingleNode(kTeamPath) != nullptr;
  if (type == kSchedule) return document.SelectSingleNode(kUnitPath) != nullptr;
  if (type != kParticipants) return false;
  for (xml::XmlNode* node : document.SelectNodes(kParticipantPath)) {
    if (ReadsParticipant(node, function)) return true;
  }
  return false;
}

}  // namespace

// Searches for parts anywhere in the code, and the first match wins, so the FSKXTEAM test has to
// stand before the plain FSKX one that rejects the code. A code with FSKXTEAM, MN and FNL gives
// type 'S', gender 'M', team competition 1 and segment 2. When the result is false, kind holds its
// defaults.
bool UnitCodeKind(const std::string& code, UnitKind& kind) {
  kind = UnitKind{};
  if (Contains(code, "FSKXPAIRS")) {
    kind.categoryType = 'P', kind.gender = 'T';
  } else if (Contains(code, "FSKXICEDANCE")) {
    kind.categoryType = 'D', kind.gender = 'T';
  } else if (Contains(code, "FSKXTEAM")) {
    // Set for each team code. One with none of the four parts below keeps the blank gender and
    // type and is still accepted; the category search then compares those blanks.
    kind.teamCompetitionId = 1;
    if (Contains(code, "LD")) {
      kind.categoryType = 'S', kind.gender = 'F';
    } else if (Contains(code, "MN")) {
      kind.categoryType = 'S', kind.gender = 'M';
    } else if (Contains(code, "PR")) {
      kind.categoryType = 'P', kind.gender = 'T';
    } else if (Contains(code, "DC")) {
      kind.categoryType = 'D', kind.gender = 'T';
    }
  } else if (Contains(code, "FSKX")) {
    return false;
  } else if (Contains(code, "FSKWSINGLES")) {
    kind.categoryType = 'S', kind.gender = 'F';
  } else if (Contains(code, "FSKMSINGLES")) {
    kind.categoryType = 'S', kind.gender = 'M';
  } else {
    return false;
  }
  // FNL is tested first and wins over QUAL. With neither, the number stays -1, and that value is
  // what SCP_NWCAT is compared with.
  kind.segmentNumber = Contains(code, "FNL") ? 2 : Contains(code, "QUAL") ? 1 : -1;
  return true;
}

int32_t FindSegmentByCategoryKind(UnitSegment& unit, const UnitKind& kind) {
  unit = UnitSegment{};
  const std::string gender(1, kind.gender);
  const std::string type(1, kind.categoryType);
  // The event is not part of the test; it is taken from the category row found. TEC_ID has to be 0
  // for an ordinary category and 1 for one of the team competition, which keeps two categories of
  // the same type and gender apart.
  const int32_t categoryId = FirstRowWhere(store::CatTable, "CAT_ID", [&](xbase::Table& table) {
    return FieldHolds(table, "CAT_GENDER", gender.c_str()) &&
           FieldHolds(table, "CAT_TYPE", type.c_str()) &&
           FieldNumber(table, "TEC_ID") == kind.teamCompetitionId;
  });
  if (categoryId <= 0) return -1;
  // Only the category chosen above is searched: when it has no segment of that number the result
  // is -1, and later categories of the same kind are not tried.
  const int32_t segmentId = FirstRowWhere(store::ScpTable, "SCP_ID", [&](xbase::Table& table) {
    return FieldNumber(table, "CAT_ID") == categoryId &&
           FieldNumber(table, "SCP_NWCAT") == kind.segmentNumber;
  });
  if (segmentId <= 0) return -1;
  auto category = std::make_unique<store::CatRecord>();
  auto segment = std::make_unique<store::ScpRecord>();
  if (store::CatAccess(categoryId, store::ACCESS_READ, category.get()) != 0 ||
      store::ScpAccess(segmentId, store::ACCESS_READ, segment.get()) != 0)
    return -1;
  // Filled only after both rows were read, so a caller that gets -1 has a unit with its default
  // ids and an empty text.
  unit.segmentId = segmentId;
  unit.categoryId = categoryId;
  unit.eventId = category->EVT_ID;
  unit.text = std::string(category->CAT_NAME) + " - " + segment->SCP_NAME;
  return segmentId;
}

ImportOutcome ImportOdfPath(const char* path, const char* documentType, const char* function,
                            const RecalculateQuestion& recalculate) {
  // Kept apart from the refusals below because ImportOdfInitialDownload returns -1 for an
  // unreadable file but 0 for a refused one.
  if (!ImportFileReadable(path)) return ImportOutcome::kUnreadable;
  OpenedDocument opened;
  xml::XmlDocument* document = LoadOutsideMessage(path, opened);
  if (document == nullptr) return ImportOutcome::kRefused;
  xml::XmlNode* body = document->SelectSingleNode("OdfBody");
  const std::string type = body != nullptr ? body->AttributeText("DocumentType", 255) : "";
  // Decided before ImportWhole starts, so a message of the wrong kind, or one with nothing to
  // read, causes no undo copies and no table writes. A document without OdfBody arrives here with
  // an empty type and is refused as well.
  if (!HoldsOdfRecords(*document, type, documentType, function)) {
    RefuseEmptyImport(path);
    return ImportOutcome::kRefused;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Found %s message", type.c_str());
  store::StoredTextNotes stored;
  stored.RefuseUnlessRead(opened.standIn);
  // The function captures the locals by reference, which holds because ImportWhole runs it before
  // returning. HoldsOdfRecords has let only three types through, so the last branch can only be
  // the schedule.
  const ImportOutcome outcome = ImportWhole(path, stored, [&] {
    if (type == kParticipants) {
      (void)ImportOdfParticipants(*document, type.c_str(), function);
    } else if (type == kTeams) {
      (void)ImportOdfTeams(*document, type.c_str());
    } else {
      (void)ImportOdfSchedule(*document, type.c_str(), recalculate);
    }
  });
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
             outcome == ImportOutcome::kImported ? "Import %s completed" : "Import %s failed",
             type.c_str());
  return outcome;
}

int32_t ImportOdfInitialDownload(ui::Window* owner, const char* documentType,
                                 const char* function) {
  char path[CHOOSER_PATH_SIZE] = "";
  if (!ChooseXmlImportFile(owner, path)) return -1;
  const ImportOutcome outcome = ImportOdfPath(path, documentType, function, [owner] {
    return ui::ShowMessageBox(owner, "Re-calculate time schedule?", "Time Schedule",
                              ui::kBoxYesNo | ui::kBoxIconQuestion) == ui::kIdYes;
  });
  // A refused file counts as processed and gives 0, like an imported one. Only an unreadable file
  // or a failed import gives -1, the same value as when no file was chosen.
  return outcome == ImportOutcome::kUnreadable || outcome == ImportOutcome::kFailed ? -1 : 0;
}

}  // namespace skx::exchange
