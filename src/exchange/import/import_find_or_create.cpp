/*
 * Matches imported records to rows of the tables and appends a row where none matches. Events,
 * categories, segments and verification rules go through ordered passes over identifying fields,
 * persons through index seeks, and rows that link two ids through a search for that pair. Ids
 * share one convention: positive is a row, 0 is nothing found, negative is a failure handed on.
 * Parents must be resolved before their children, because a child is sought under the id its
 * parent got here. While a PersonsOfFile lives, each person found or created is also reported to
 * it.
 */
#include "exchange/import/import_find_or_create.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/stored_text_notes.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "exchange/import/import_record_check.h"
#include "exchange/import/import_row_scan.h"
#include "platform/os/ini.h"
#include "platform/xbase/field.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/names/person_names.h"

namespace skx::exchange {

namespace {

using RowTest = std::function<bool(xbase::Table&)>;

// One matching pass: a text field compared with the record's text. Passes
// on an empty identifier are skipped; the name pass never is.
struct Pass {
  const char* field;
  const char* value;
  bool skipWhenEmpty;
};

// The first pass that finds a row decides; within scopeField = scopeId when
// a scope is given.
int32_t FindByPasses(xbase::Table* table, const char* idTag, std::initializer_list<Pass> passes,
                     const char* scopeField, int32_t scopeId) {
  // Each pass searches the table anew, so the order of the passes outranks the order of the rows:
  // a row matching the registration number wins over an earlier row that matches just the name.
  for (const Pass& pass : passes) {
    // An empty identifier would otherwise match the first row whose field is blank, and unrelated
    // records would be merged.
    if (pass.skipWhenEmpty && pass.value[0] == '\0') continue;
    const int32_t id = FirstRowWhere(table, idTag, [&](xbase::Table& row) {
      return (scopeField == nullptr || FieldNumber(row, scopeField) == scopeId) &&
             FieldHolds(row, pass.field, pass.value);
    });
    // A negative result also ends the search, so the caller sees the failure and does not take it
    // for "not found".
    if (id != 0) return id;
  }
  return 0;
}

// Appends the record as a new row with the id (the first member of every
// record); the id, or -1 when the row cannot be appended.
template <typename Record>
int32_t AppendRecord(xbase::Table* table, int32_t id, Record& record,
                     int32_t (*access)(int32_t, char, Record*)) {
  if (!AppendBlankRow(table)) return -1;
  // The id member has a different name in each record type, so the id is copied over the first
  // bytes. This relies on every record starting with its 32-bit id; whatever id the file gave is
  // overwritten here.
  std::memcpy(&record, &id, sizeof id);
  return access(-1, store::ACCESS_WRITE, &record) == 0 ? id : -1;
}

// A blank row of the table that carries only the id (and the person of a
// planned-elements row); the segment store writes it in full right after.
template <typename Record>
int32_t AppendBlankRecord(xbase::Table* table, int32_t id,
                          int32_t (*access)(int32_t, char, Record*),
                          const std::function<void(Record&)>& fill = {}) {
  // The record starts zeroed, and fill runs before AppendRecord sets the id, so fill cannot change
  // the id.
  Record record{};
  if (fill) fill(record);
  return AppendRecord(table, id, record, access);
}

}  // namespace

namespace {

// An event, category or segment: its identifiers, the scope it is sought in
// and the texts of its log lines.
struct NamedRow {
  const char* table;  // "EVT": fields EVT_ID, EVT_REGNO, EVT_EXTDT, EVT_NAME
  const char* registration;
  const char* externalId;
  const char* name;
  const char* scopeField;  // null: the whole table
  int32_t scopeId;
  const char* foundText;
  const char* createdText;
  int createdSeverity;
};

// Builds the field names from the table code: "CAT" gives CAT_ID, CAT_REGNO, CAT_EXTDT and
// CAT_NAME. The strings are locals because the passes hold only pointers into them and need them
// alive during the search. For a found row the record is left alone and still carries the file's
// id, so callers must go on with the returned id and not with the record's.
template <typename Record>
int32_t FindOrCreateNamed(xbase::Table* table, const NamedRow& row, Record& record,
                          int32_t (*lastId)(), int32_t (*access)(int32_t, char, Record*)) {
  const std::string code = row.table;
  const std::string idTag = code + "_ID", regno = code + "_REGNO", extdt = code + "_EXTDT",
                    name = code + "_NAME";
  const int32_t id = FindByPasses(table, idTag.c_str(),
                                  {{regno.c_str(), row.registration, true},
                                   {extdt.c_str(), row.externalId, true},
                                   {name.c_str(), row.name, false}},
                                  row.scopeField, row.scopeId);
  // A negative id is returned without a log line and without appending anything.
  if (id != 0) {
    if (id > 0) LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, row.foundText, row.name);
    return id;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, row.createdSeverity, 0, row.createdText, row.name);
  // The new id is one above the last id of the table, and AppendRecord writes it into the record
  // too.
  return AppendRecord(table, lastId() + 1, record, access);
}

}  // namespace

int32_t FindOrCreateEvent(store::EvtRecord& event) {
  const NamedRow row{"EVT",
                     event.EVT_REGNO,
                     event.EVT_EXTDT,
                     event.EVT_NAME,
                     nullptr,
                     0,
                     "Event Found: %s ",
                     "Event not Found, create new record: %s",
                     LOG_NOTICE};
  return FindOrCreateNamed(store::EvtTable, row, event, store::LastEvtId, store::EvtAccess);
}

int32_t FindOrCreateCategory(store::CatRecord& category, int32_t eventId) {
  // Replaces the event id from the file with the one valid here, so a newly appended category
  // hangs under the right event.
  category.EVT_ID = eventId;
  const NamedRow row{"CAT",
                     category.CAT_REGNO,
                     category.CAT_EXTDT,
                     category.CAT_NAME,
                     "EVT_ID",
                     eventId,
                     "Category Found: %s",
                     "Category Not Found, create new record: %s",
                     LOG_NOTICE};
  return FindOrCreateNamed(store::CatTable, row, category, store::LastCatId, store::CatAccess);
}

int32_t FindOrCreateSegment(store::ScpRecord& segment, int32_t categoryId) {
  // As with categories, the parent id from the file gives way to the local one before the record
  // can be appended.
  segment.CAT_ID = categoryId;
  const NamedRow row{
      "SCP",    segment.SCP_REGNO, segment.SCP_EXTDT,   segment.SCP_NAME,
      "CAT_ID", categoryId,        "Segment Found: %s", "Segment Not Found, create new record: %s",
      LOG_INFO};
  return FindOrCreateNamed(store::ScpTable, row, segment, store::LastScpId, store::ScpAccess);
}

namespace {

// The row found by a pair of ids, or a new blank row carrying only its id;
// -1 passes on a table that cannot be searched.
template <typename Record>
int32_t FoundOrBlank(xbase::Table* table, int32_t id, const char* foundText,
                     const char* createdText, int32_t (*lastId)(),
                     int32_t (*access)(int32_t, char, Record*)) {
  // Takes the result of a search already made: positive is logged and returned, negative is
  // returned as it is, and 0 leads to a new row.
  if (id != 0) {
    if (id > 0) LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s", foundText);
    return id;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s", createdText);
  return AppendBlankRecord<Record>(table, lastId() + 1, access);
}

// PrfAccess takes a fourth argument, so this wrapper gives it the three-parameter shape that
// FoundOrBlank expects and passes 1 for the extra one.
int32_t PrfAccessFlushed(int32_t id, char mode, store::PrfRecord* record) {
  return store::PrfAccess(id, mode, record, 1);
}

}  // namespace

int32_t FindOrCreateTimeSchedule(int32_t eventId, int32_t segmentId) {
  xbase::Table* table = store::TimTable;
  if (table == nullptr || table->FindTag("TIM_ID") < 0) return -1;
  // Both ids must match in the same row; the same segment under another event does not count.
  const int32_t id = FirstRowWhere(table, "TIM_ID", [&](xbase::Table& row) {
    return FieldNumber(row, "EVT_ID") == eventId && FieldNumber(row, "SCP_ID") == segmentId;
  });
  return FoundOrBlank(table, id, "Tim Found ", "Tim Not Found creating new record",
                      store::LastTimId, store::TimAccess);
}

int32_t FindOrCreateParticipant(int32_t categoryId, int32_t personId) {
  xbase::Table* table = store::ParTable;
  if (table == nullptr || table->FindTag("PAR_ID") < 0) return -1;
  // A negative result of the pair search is raised to 0 and so means "not found" here, which makes
  // FoundOrBlank append a row. Unclamped, it would be returned as a failure. The open table and
  // its id tag have been checked just above.
  return FoundOrBlank(table,
                      std::max(0, RowOfNumbers(table, "CATPCT", "PAR_ID", categoryId, personId)),
                      "Participant Found", "Paricipant Not Found, create new record",
                      store::LastParId, store::ParAccess);
}

int32_t FindOrCreatePerformance(int32_t segmentId, int32_t participantId) {
  xbase::Table* table = store::PrfTable;
  if (table == nullptr || table->FindTag("PRF_ID") < 0) return -1;
  // The pair search is clamped to 0 for the same reason as for participants.
  return FoundOrBlank(
      table, std::max(0, RowOfNumbers(table, "PRF_SCPP", "PRF_ID", segmentId, participantId)),
      "Performance Prf Found", "Performance Prf not found, create new record", store::LastPrfId,
      PrfAccessFlushed);
}

int32_t FindOrCreatePlannedElements(int32_t personId) {
  xbase::Table* table = store::PelTable;
  if (table == nullptr || table->FindTag("PEL_ID") < 0) return -1;
  // Stays 0 when the tag cannot be selected or the seek finds nobody, and both cases lead to a new
  // row.
  int32_t id = 0;
  if (store::SelectTag(table, "PCT_ID") == 0 && table->SeekNumber(personId) == 0)
    id = FieldNumber(*table, "PEL_ID");
  if (id > 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "PlannedElements Pel Found");
    return id;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
             "PlannedElements Pel not found, create new record");
  // The new row carries the person's id besides its own, because the seek above goes by PCT_ID and
  // would not find the row again without it.
  return AppendBlankRecord<store::PelRecord>(table, store::LastPelId() + 1, store::PelAccess,
                                             [&](store::PelRecord& row) { row.PCT_ID = personId; });
}

namespace {

// The innermost living PersonsOfFile of this thread; null outside such a walk, when persons are
// stored without the check for doubles.
thread_local PersonsOfFile* personsOfFile = nullptr;

// The person as stored, and what the file of the walk says of it.
int32_t StoredPerson(int32_t fileId, store::PctRecord& person, int32_t id) {
  if (personsOfFile != nullptr) personsOfFile->Stored(fileId, id, person.PCT_CNAME);
  return id;
}

}  // namespace

// Registers itself as the current checker and keeps the previous one in outer_ for the destructor
// to put back, so nested objects must end in reverse order of their creation. The places of all
// persons are gathered up front, so that a refusal can name both elements even though they are met
// at different times in the walk.
PersonsOfFile::PersonsOfFile(xml::XmlDocument& document) : outer_(personsOfFile) {
  personsOfFile = this;
  for (xml::XmlNode* element : document.SelectNodes("/*//*")) {
    const char* name = xml::XmlNodeName(element);
    const char* table = TableOfRecordElement(name);
    if (table == nullptr || std::strcmp(table, "PCT") != 0) continue;
    const int32_t id = element->AttributeInt("PCT_ID", 0);
    // Elements without a usable id cannot be told apart later, and for a repeated id the first
    // element is the one named.
    if (id <= 0 || places_.count(id) != 0) continue;
    std::string place;
    if (element->Line() > 0) place = "line " + std::to_string(element->Line()) + ", ";
    places_[id] = place + "element " + name + " (PCT_ID " + std::to_string(id) + ")";
  }
}

// Hands the role of current checker back to the enclosing object, or to none.
PersonsOfFile::~PersonsOfFile() { personsOfFile = outer_; }

// Keeps for each stored row the file id that first claimed it and refuses the import when a
// different one arrives. Say file id 7 was stored as row 42: 7 arriving again for 42 is accepted,
// while 9 arriving for 42 is refused, naming the elements of 7 and 9.
void PersonsOfFile::Stored(int32_t fileId, int32_t storedId, const char* name) {
  // Without a file id there is nothing to compare, and a stored id of 0 or below means that no row
  // was written.
  if (fileId <= 0 || storedId <= 0) return;
  // A person of the file stored before, read back from the tables.
  if (fileId == storedId && fileIds_.count(storedId) != 0) return;
  // try_emplace leaves an existing entry as it is, so known always points to the first file id
  // that claimed the row.
  const auto [known, added] = fileIds_.try_emplace(storedId, fileId);
  if (added || known->second == fileId) return;
  const auto place = [this](int32_t id) {
    const auto found = places_.find(id);
    // An id without a recorded element is still named, by its number.
    return found != places_.end() ? found->second : "PCT_ID " + std::to_string(id);
  };
  store::RefuseImport(place(known->second) + " and " + place(fileId) +
                      " are two persons that would be stored as one, \"" + name + "\"");
}

// Seeks the person by type and one identifier at a time and overwrites the row found, unlike
// events, categories and segments, whose found rows stay unchanged. The caller's record is changed
// as well: it may gain a complete name and ends with the local PCT_ID when a row is found or
// appended.
int32_t FindOrCreatePerson(store::PctRecord& person) {
  xbase::Table* table = store::PctTable;
  if (table == nullptr || table->FindTag("PCT_ID") < 0) return -1;
  // Kept aside because PCT_ID in the record is replaced below, while the check for doubles needs
  // the id from the file.
  const int32_t fileId = person.PCT_ID;
  // The type is part of each key, so a club and an athlete of the same name do not match if their
  // types differ.
  const std::string type = FullWidthKey(*table, "PCT_TYPE", person.PCT_TYPE);
  auto seek = [&](const char* tag, const char* field, const char* value) {
    const std::string key = FullWidthKey(*table, field, value);
    return store::SeekByTagKey(table, tag, "PCT_TYPE", "=", type.c_str(), field, "=",
                               key.c_str()) == 0;
  };
  // A person written without its complete name has the one the person
  // dialog makes of its names; a person without a name is nobody's.
  if (person.PCT_CNAME[0] == '\0')
    CopyText(person.PCT_CNAME, setup::ComposedCompleteName(person).c_str());
  // The first seek that succeeds ends the search and leaves the table on the matching row, from
  // which PCT_ID is read below. Nothing may move the table in between.
  bool found = person.PCT_REGNO[0] != '\0' && seek("IDX_TYPREG", "PCT_REGNO", person.PCT_REGNO);
  if (!found && person.PCT_EXTDT[0] != '\0')
    found = seek("IDX_TYPEXT", "PCT_EXTDT", person.PCT_EXTDT);
  if (!found && person.PCT_CNAME[0] != '\0')
    found = seek("IDX_TYPCNA", "PCT_CNAME", person.PCT_CNAME);
  if (found) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "PCT Found: %s", person.PCT_CNAME);
    // The row's own id must be in the record before the write, or the file's id would replace it
    // and rows that refer to this person would lose them.
    person.PCT_ID = FieldNumber(*table, "PCT_ID");
    (void)store::PctAccess(person.PCT_ID, store::ACCESS_WRITE, &person);
    return StoredPerson(fileId, person, person.PCT_ID);
  }
  // New persons are created unless the setting is 0; a missing entry counts as 1. The 0 returned
  // here tells the caller that nobody was stored, as opposed to -1 for a failure.
  if (os::IniReadInt(IniFilePath, "General", "XMLImportPCT", 1) == 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "PCT Not Found (NO NEW RECORD!): %s",
               person.PCT_CNAME);
    return 0;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "PCT Not Found (create new record): %s",
             person.PCT_CNAME);
  // If the append fails, the -1 passes through StoredPerson, which records nothing for it.
  return StoredPerson(fileId, person,
                      AppendRecord(table, store::LastPctId() + 1, person, store::PctAccess));
}

int32_t FindOrCreateVerificationGroup(store::WbgRecord& group) {
  xbase::Table* table = store::WbgTable;
  if (table == nullptr || table->FindTag("WBG_ID") < 0) return -1;
  int32_t id = FindByPasses(
      table, "WBG_ID", {{"WBG_REGNO", group.WBG_REGNO, true}, {"WBG_EXTDT", group.WBG_EXTDT, true}},
      nullptr, 0);
  // The name alone does not identify a group, so this last pass needs three fields to agree in one
  // row and cannot be written as a Pass. Groups of the same name for different category or segment
  // types stay separate.
  if (id == 0) {
    id = FirstRowWhere(table, "WBG_ID", [&](xbase::Table& row) {
      // A type that is not set is compared as a blank, since a zero character would make an empty
      // string.
      const std::string categoryType(1, group.CAT_TYPE == '\0' ? ' ' : group.CAT_TYPE);
      const std::string segmentType(1, group.SCP_TYPE == '\0' ? ' ' : group.SCP_TYPE);
      return FieldHolds(row, "WBG_NAME", group.WBG_NAME) &&
             FieldHolds(row, "CAT_TYPE", categoryType.c_str()) &&
             FieldHolds(row, "SCP_TYPE", segmentType.c_str());
    });
  }
  if (id > 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Wbg Found, update record: %s ",
               group.WBG_NAME);
    // Set before the write, so the row keeps its id and the rules pointing to it through
    // WBP_WBG_ID stay attached.
    group.WBG_ID = id;
    (void)store::WbgAccess(id, store::ACCESS_WRITE, &group);
    return id;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Wbg not Found, create new record: %s",
             group.WBG_NAME);
  return AppendRecord(table, store::LastWbgId() + 1, group, store::WbgAccess);
}

int32_t FindOrCreateVerificationRule(store::WbpRecord& rule, int32_t groupId) {
  xbase::Table* table = store::WbpTable;
  if (table == nullptr || table->FindTag("WBP_ID") < 0) return -1;
  // Limited to the group, so a rule of the same name in another group is neither found nor
  // overwritten.
  const int32_t id = FindByPasses(table, "WBP_ID",
                                  {{"WBP_REGNO", rule.WBP_REGNO, true},
                                   {"WBP_EXTDT", rule.WBP_EXTDT, true},
                                   {"WBP_RNAME", rule.WBP_RNAME, false}},
                                  "WBP_WBG_ID", groupId);
  // Needed on both ways out: the record is written whole over a found row or into a new one, and
  // the group id from the file would otherwise be stored.
  rule.WBP_WBG_ID = groupId;
  if (id > 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Wbp Found, update record: %s", rule.WBP_RNAME);
    rule.WBP_ID = id;
    (void)store::WbpAccess(id, store::ACCESS_WRITE, &rule);
    return id;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Wbp Not Found, create new record: %s",
             rule.WBP_RNAME);
  return AppendRecord(table, store::LastWbpId() + 1, rule, store::WbpAccess);
}

}  // namespace skx::exchange
