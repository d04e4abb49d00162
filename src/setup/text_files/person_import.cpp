#include "setup/text_files/person_import.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"
#include "platform/os/text_encoding.h"
#include "platform/xbase/field.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/events/category_browser.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"
#include "setup/text_files/text_fields.h"
#include "setup/text_files/text_file_names.h"

namespace skx::setup {
namespace {

constexpr int kPrintNameChars = 73;
constexpr int kPrintShortNameChars = 20;
constexpr int kNameChars = 60;
constexpr int kWorkNameSize = 256;

// Everything one line describes; cleared for each line.
struct ImportRecords {
  store::PctRecord person, club, couple, coupleClub;
  store::CatRecord category;
  store::ParRecord entry;
  store::MotRecord membership;
  std::array<std::string, PERSON_IMPORT_FIELDS + 1> fields;  // [1] .. [25]
  bool isNew = false;
};

// Copies at most width characters of the text into the field.
template <size_t N>
void Put(char (&target)[N], const std::string& text, size_t width) {
  CopyTextN(target, N, text.c_str(), width);
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Walks the table from its first row in its selected order; the id field of
// the first row that match accepts, 0 when none does.
int32_t FindRow(xbase::Table* rows, const char* idField,
                const std::function<bool(xbase::Table*)>& match) {
  if (rows == nullptr) return 0;
  xbase::Field* id = rows->FieldByName(idField);
  if (id == nullptr) return 0;
  for (rows->Top(); !rows->Eof(); rows->Skip(1))
    if (match(rows)) return id->Int();
  return 0;
}

bool FieldIs(xbase::Table* rows, const char* name, const std::string& text) {
  xbase::Field* field = rows->FieldByName(name);
  return field != nullptr && Trimmed(field->Str()) == text;
}

bool FieldIs(xbase::Table* rows, const char* name, int32_t value) {
  xbase::Field* field = rows->FieldByName(name);
  return field != nullptr && field->Int() == value;
}

// Appends a blank row and writes the record into it under a new id.
template <typename Record>
int32_t AppendRow(xbase::Table* rows, Record& record, int32_t Record::*idField, int32_t (*lastId)(),
                  int32_t (*access)(int32_t, char, Record*)) {
  record.*idField = lastId() + 1;
  if (rows == nullptr || rows->AppendBlank() != xbase::kOk) return 0;
  (void)access(-1, store::ACCESS_WRITE, &record);
  return record.*idField;
}

int32_t AppendPerson(store::PctRecord& record) {
  return AppendRow(store::PctTable, record, &store::PctRecord::PCT_ID, store::LastPctId,
                   store::PctAccess);
}

void AddMembership(int32_t teamId, int32_t personId) {
  store::MotRecord membership{};
  membership.MOT_TYPE = 'M';
  membership.TEAM_ID = teamId;
  membership.PCT_ID = personId;
  (void)AppendRow(store::MotTable, membership, &store::MotRecord::MOT_ID, store::LastMotId,
                  store::MotAccess);
}

// The club of that name, made from the line's record when there is none.
int32_t FindOrMakeClub(store::PctRecord& club) {
  const int32_t found = FindPersonByName(club.PCT_CNAME);
  if (found > 0) return found;
  std::memcpy(club.PCT_TYPE, "CLU", 4);
  club.PCT_STAT = 'A';
  Put(club.PCT_PLNAME, club.PCT_CNAME, kPrintNameChars);
  Put(club.PCT_PSNAME, club.PCT_CNAME, kPrintShortNameChars);
  return AppendPerson(club);
}

void ParseLine(const std::string& line, ImportRecords& r) {
  TextFields reader;
  r.fields[1] = FirstTextField(reader, line);
  for (int n = 2; n <= PERSON_IMPORT_FIELDS; ++n)
    r.fields[static_cast<size_t>(n)] = NextTextField(reader);
  const auto& f = r.fields;
  store::PctRecord& p = r.person;
  Put(p.PCT_REGNO, f[1], 34);
  Put(p.PCT_EXTDT, f[1], 34);
  Put(p.PCT_AFUNCT, f[2], 3);
  Put(p.PCT_SNAME, f[3], 8);
  Put(p.PCT_CNAME, f[4], kNameChars);
  p.PCT_GENDER = f[5].empty() ? '\0' : f[5][0];
  Put(p.PCT_TITLE, f[6], 10);
  Put(p.PCT_GNAME, f[7], 30);
  Put(p.PCT_GNAMEI, f[8], 10);
  Put(p.PCT_FNAME, f[9], 30);
  Put(p.PCT_FNAMEC, f[10], 30);
  Put(p.PCT_BDAY, f[11], 8);
  Put(p.PCT_NAT, f[12], 3);
  Put(r.club.PCT_SNAME, f[13], 8);
  Put(p.PCT_CSNAM, f[13], 8);
  Put(r.club.PCT_CNAME, f[14], kNameChars);
  Put(r.club.PCT_NAT, f[15], 3);
  Put(r.couple.PCT_EXTDT, f[16], 34);
  Put(r.couple.PCT_TYPE, f[17], 3);
  Put(r.couple.PCT_SNAME, f[18], 8);
  Put(r.couple.PCT_CNAME, f[19], kNameChars);
  Put(r.coupleClub.PCT_SNAME, f[20], 8);
  Put(r.couple.PCT_CSNAM, f[20], 8);
  Put(r.coupleClub.PCT_CNAME, f[21], kNameChars);
  Put(r.coupleClub.PCT_NAT, f[22], 3);
  Put(r.couple.PCT_NAT, f[23], 3);
  Put(r.category.CAT_NAME, f[25], 50);
}

void MakePerson(ImportRecords& r) {
  store::PctRecord& p = r.person;
  char name[kWorkNameSize];
  if (std::strcmp(p.PCT_AFUNCT, "JDG") == 0)
    std::snprintf(name, sizeof name, "%s %s %s", p.PCT_TITLE, p.PCT_GNAME, p.PCT_FNAMEC);
  else
    std::snprintf(name, sizeof name, "%s %s", p.PCT_GNAME, p.PCT_FNAMEC);
  Put(p.PCT_CNAME, name, kNameChars);
  Put(p.PCT_PLNAME, name, kPrintNameChars);
  std::snprintf(name, sizeof name, "%s %s", p.PCT_GNAME, p.PCT_FNAMEC);
  Put(p.PCT_PSNAME, name, kPrintShortNameChars);
  p.PCT_STAT = 'A';
  std::memcpy(p.PCT_TYPE, "PER", 4);
  (void)AppendPerson(p);
  r.isNew = true;
  if (!r.fields[14].empty()) {
    p.PCT_CLBID = FindOrMakeClub(r.club);
    (void)store::PctAccess(p.PCT_ID, store::ACCESS_WRITE, &p);
  }
  AddMembership(p.PCT_ID, p.PCT_ID);
}

void CompleteCouple(ImportRecords& r) {
  store::PctRecord& c = r.couple;
  const store::PctRecord& p = r.person;
  char name[kWorkNameSize];
  if (std::strcmp(c.PCT_TYPE, "COU") != 0) {
    Put(c.PCT_PLNAME, c.PCT_CNAME, kPrintNameChars);
    Put(c.PCT_PSNAME, c.PCT_CNAME, kPrintShortNameChars);
  } else {
    if (p.PCT_GENDER == 'F') {
      c.PCT_PCTID = p.PCT_ID;
      c.PCT_CLBID = p.PCT_CLBID;
      c.PCT_NATID = p.PCT_NATID;
      CopyText(c.PCT_GNAME, p.PCT_GNAME);
      CopyText(c.PCT_FNAMEC, p.PCT_FNAMEC);
      CopyText(c.PCT_BDAY, p.PCT_BDAY);
    } else if (p.PCT_GENDER == 'M') {
      c.PCT_PPCTID = p.PCT_ID;
      c.PCT_PCLBID = p.PCT_CLBID;
      c.PCT_PNATID = p.PCT_NATID;
      CopyText(c.PCT_PGNAME, p.PCT_GNAME);
      CopyText(c.PCT_PFNAMC, p.PCT_FNAMEC);
      CopyText(c.PCT_PBDAY, p.PCT_BDAY);
    }
    std::snprintf(name, sizeof name, "%s %s / %s %s", c.PCT_GNAME, c.PCT_FNAMEC, c.PCT_PGNAME,
                  c.PCT_PFNAMC);
    Put(c.PCT_PLNAME, name, kPrintNameChars);
    std::snprintf(name, sizeof name, "%s/%s", c.PCT_FNAMEC, c.PCT_PFNAMC);
    Put(c.PCT_PSNAME, name, kPrintShortNameChars);
  }
  (void)store::PctAccess(c.PCT_ID, store::ACCESS_WRITE, &c);
}

void ImportCouple(ImportRecords& r) {
  store::PctRecord& c = r.couple;
  int32_t id = FindPersonByName(c.PCT_CNAME);
  if (id == 0) {
    c.PCT_STAT = 'A';
    id = AppendPerson(c);
    r.isNew = true;
    if (!r.fields[21].empty()) {
      c.PCT_CLBID = FindOrMakeClub(r.coupleClub);
      (void)store::PctAccess(id, store::ACCESS_WRITE, &c);
    }
  }
  if (id == 0 || store::PctAccess(id, store::ACCESS_READ, &c) != 0) return;
  CompleteCouple(r);
  if (r.isNew) AddMembership(c.PCT_ID, r.person.PCT_ID);
}

void ImportEntry(ImportRecords& r, int32_t eventId, bool withCouple) {
  int32_t categoryId = FindCategoryByName(r.category.CAT_NAME, eventId);
  if (categoryId == 0) {
    const std::string name = r.category.CAT_NAME;
    SetNewCategoryDefaults(r.category, eventId);
    CopyText(r.category.CAT_NAME, name.c_str());
    categoryId = AppendRow(store::CatTable, r.category, &store::CatRecord::CAT_ID, store::LastCatId,
                           store::CatAccess);
  }
  const store::PctRecord& who = withCouple ? r.couple : r.person;
  if (categoryId == 0 || FindEntry(who.PCT_ID, categoryId) != 0) return;
  store::ParRecord& e = r.entry;
  e.PAR_STAT = 'A';
  e.PCT_ID = who.PCT_ID;
  e.CAT_ID = categoryId;
  e.PAR_CLBID = who.PCT_CLBID;
  if (withCouple) e.PAR_PCLBID = who.PCT_PCLBID;
  CopyText(e.PAR_CSNAM, who.PCT_CSNAM);
  CopyText(e.PAR_NAT, who.PCT_NAT);
  (void)AppendRow(store::ParTable, e, &store::ParRecord::PAR_ID, store::LastParId,
                  store::ParAccess);
}

void ImportOfficial(const store::PctRecord& person, int32_t eventId) {
  if (FindEventOfficial(person.PCT_ID, eventId) != 0) return;
  store::OpeRecord official{};
  official.OPE_TYPE = '5';
  official.PCT_ID = person.PCT_ID;
  CopyText(official.OPE_NAT, person.PCT_NAT);
  official.EVT_ID = eventId;
  (void)AppendRow(store::OpeTable, official, &store::OpeRecord::OPE_ID, store::LastOpeId,
                  store::OpeAccess);
}

}  // namespace

int32_t FindPersonByRegNo(const std::string& key) {
  if (Trimmed(key).empty()) return 0;
  return FindRow(store::PctTable, "PCT_ID",
                 [&](xbase::Table* rows) { return FieldIs(rows, "PCT_REGNO", key); });
}

int32_t FindPersonByName(const std::string& name) {
  return FindRow(store::PctTable, "PCT_ID",
                 [&](xbase::Table* rows) { return FieldIs(rows, "PCT_CNAME", name); });
}

int32_t FindCategoryByName(const std::string& name, int32_t eventId) {
  return FindRow(store::CatTable, "CAT_ID", [&](xbase::Table* rows) {
    return FieldIs(rows, "EVT_ID", eventId) && FieldIs(rows, "CAT_NAME", name);
  });
}

int32_t FindEntry(int32_t personId, int32_t categoryId) {
  return FindRow(store::ParTable, "PAR_ID", [&](xbase::Table* rows) {
    return FieldIs(rows, "PCT_ID", personId) && FieldIs(rows, "CAT_ID", categoryId);
  });
}

int32_t FindEventOfficial(int32_t personId, int32_t eventId) {
  return FindRow(store::OpeTable, "OPE_ID", [&](xbase::Table* rows) {
    return FieldIs(rows, "PCT_ID", personId) && FieldIs(rows, "EVT_ID", eventId);
  });
}

bool ImportPersonLine(const std::string& line, int lineNumber, int32_t eventId, std::string* why) {
  const int count = CountTextFields(line);
  char text[100];
  if (line.find('\0') != std::string::npos) {
    std::snprintf(text, sizeof text, "line %d holds a zero byte", lineNumber);
  } else if (count < PERSON_IMPORT_FIELDS) {
    std::snprintf(text, sizeof text, "line %d has %d of %d fields", lineNumber, count,
                  PERSON_IMPORT_FIELDS);
  } else {
    text[0] = '\0';
  }
  if (text[0] != '\0') {
    LogMessage(0, 0, LOG_NOTICE, 0, "ImportPersonsText: %s; skipped", text);
    if (why != nullptr) *why = text;
    return false;
  }
  auto r = std::make_unique<ImportRecords>();
  ParseLine(line, *r);
  const int32_t found = FindPersonByRegNo(r->fields[1]);
  if (found > 0)
    (void)store::PctAccess(found, store::ACCESS_READ, &r->person);
  else
    MakePerson(*r);
  const bool withCouple = !r->fields[16].empty();
  if (withCouple) ImportCouple(*r);
  if (!r->fields[25].empty() && std::strcmp(r->person.PCT_AFUNCT, "CMP") == 0 &&
      r->fields[24].starts_with('A'))
    ImportEntry(*r, eventId, withCouple);
  if (std::strcmp(r->person.PCT_AFUNCT, "JDG") == 0) ImportOfficial(r->person, eventId);
  return true;
}

int ImportPersonLines(std::FILE* file, int32_t eventId) {
  std::string bytes;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    bytes.append(buffer, got);
  // The file is read in one encoding, as every outside text: a file that
  // mixes two, or in none the program reads, imports nothing.
  const os::FileText text = os::DecodeTextFile(bytes);
  if (!text.refusal.empty()) {
    LogMessage(0, 0, LOG_WARNING, 0, "The person file was not imported: it %s",
               os::Utf8ToCp1252(text.refusal).c_str());
    return 0;
  }
  int imported = 0;
  std::vector<std::string> skipped;
  const std::vector<std::string_view> lines = os::SplitLines(text.utf8);
  for (size_t index = 0; index < lines.size(); ++index) {
    // Letters the tables lack become their nearest; a line longer than its
    // limit is cut.
    std::string line = os::Utf8ToCp1252(lines[index]);
    if (line.size() > PERSON_IMPORT_LINE_SIZE) line.resize(PERSON_IMPORT_LINE_SIZE);
    if (line.empty()) continue;
    std::string why;
    if (ImportPersonLine(line, static_cast<int>(index) + 1, eventId, &why))
      ++imported;
    else
      skipped.push_back(why);
  }
  // The lines not imported are shown by their line, as an editor numbers
  // them, so that none is lost without a word.
  if (!skipped.empty()) {
    constexpr size_t kListed = 20;
    std::string list;
    for (size_t i = 0; i < skipped.size() && i < kListed; ++i) list += "\n" + skipped[i];
    if (skipped.size() > kListed)
      list += "\n... and " + std::to_string(skipped.size() - kListed) + " more (see the log)";
    LogMessage(0, 0, LOG_WARNING, 0, "Lines imported: %d. Not imported:%s", imported, list.c_str());
  }
  return imported;
}

int32_t ImportPersonsText() {
  int32_t eventId = block::Live->LoadedEventId;
  if (SelectEvent(&eventId, SelectionCaption) != 1) return -1;
  block::Live->LoadedEventId = eventId;
  std::FILE* file = OpenChosenTextFile("*.TXT");
  if (file == nullptr) return -1;
  ImportPersonLines(file, eventId);
  std::fclose(file);
  return 0;
}

}  // namespace skx::setup
