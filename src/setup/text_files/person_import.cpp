#include "setup/text_files/person_import.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/stored_text_notes.h"
#include "core/store/table_handles.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252_text.h"
#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/os/text_encoding.h"
#include "platform/xbase/date_text.h"
#include "platform/xbase/field.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/events/category_browser.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"
#include "setup/text_files/text_file_names.h"

namespace skx::setup {
namespace {

constexpr int kPrintNameChars = 73;
constexpr int kPrintShortNameChars = 20;
constexpr int kNameChars = 60;
constexpr int kWorkNameSize = 256;
// The end box names this many lines; the log names them all.
constexpr size_t kMostNamedInBox = 100;

// Where a field of the line goes first (a field may fill more than one
// record field; a text cut or changed is named by its first) and the most
// letters it may hold.
struct FieldTarget {
  const char* table;
  const char* field;
  size_t width;
};

constexpr std::array<FieldTarget, PERSON_IMPORT_FIELDS + 1> kTargets = {{
    {"", "", 0},
    {"PCT", "PCT_REGNO", 34},   // 1 registration key
    {"PCT", "PCT_AFUNCT", 3},   // 2 function
    {"PCT", "PCT_SNAME", 8},    // 3 short name
    {"PCT", "PCT_CNAME", 60},   // 4 complete name (made anew for new persons)
    {"PCT", "PCT_GENDER", 1},   // 5 gender, its first letter
    {"PCT", "PCT_TITLE", 10},   // 6 title
    {"PCT", "PCT_GNAME", 30},   // 7 given name
    {"PCT", "PCT_GNAMEI", 10},  // 8 given-name initials
    {"PCT", "PCT_FNAME", 30},   // 9 family name
    {"PCT", "PCT_FNAMEC", 30},  // 10 family name in capitals
    {"PCT", "PCT_BDAY", 8},     // 11 birth date
    {"PCT", "PCT_NAT", 3},      // 12 nation
    {"PCT", "PCT_SNAME", 8},    // 13 club short name (club) and PCT_CSNAM (person)
    {"PCT", "PCT_CNAME", 60},   // 14 club name
    {"PCT", "PCT_NAT", 3},      // 15 club nation
    {"PCT", "PCT_EXTDT", 34},   // 16 couple or team key
    {"PCT", "PCT_TYPE", 3},     // 17 couple or team type
    {"PCT", "PCT_SNAME", 8},    // 18 couple short name
    {"PCT", "PCT_CNAME", 60},   // 19 couple complete name
    {"PCT", "PCT_SNAME", 8},    // 20 couple club short name (club) and PCT_CSNAM (couple)
    {"PCT", "PCT_CNAME", 60},   // 21 couple club name
    {"PCT", "PCT_NAT", 3},      // 22 couple club nation
    {"PCT", "PCT_NAT", 3},      // 23 couple nation
    {"PAR", "PAR_STAT", 10},    // 24 entry status, its first letter
    {"CAT", "CAT_NAME", 50},    // 25 category name
}};

// The fields whose texts each row a line makes is written from.
constexpr int kPersonFields[] = {1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr int kClubFields[] = {13, 14, 15};
constexpr int kCoupleFields[] = {16, 17, 18, 19, 20, 23};
constexpr int kCoupleClubFields[] = {20, 21, 22};
constexpr int kCategoryFields[] = {25};

// A line's texts, each read as the tables hold it, and what was lost on the
// way (named once the row it goes to is written).
struct ImportRecords {
  store::PctRecord person, club, couple, coupleClub;
  store::CatRecord category;
  store::ParRecord entry;
  std::array<std::string, PERSON_IMPORT_FIELDS + 1> fields;  // [1] .. [25]
  std::array<std::optional<store::StoredTextNote>, PERSON_IMPORT_FIELDS + 1> pending;
  std::vector<store::StoredTextNote> notes;
  bool isNew = false;
};

// Copies at most width characters of the text into the field.
template <size_t N>
void Put(char (&target)[N], const std::string& text, size_t width) {
  CopyTextN(target, N, text.c_str(), width);
}

template <size_t N>
void Put(char (&target)[N], const ImportRecords& r, int n) {
  Put(target, r.fields[static_cast<size_t>(n)], kTargets[static_cast<size_t>(n)].width);
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Names the cut or changed texts of the fields: their row was written.
template <size_t N>
void Commit(ImportRecords& r, const int (&fields)[N]) {
  for (const int n : fields) {
    auto& note = r.pending[static_cast<size_t>(n)];
    if (note) r.notes.push_back(std::move(*note));
    note.reset();
  }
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

// What the finders look up, read from each table once and kept as the
// import appends rows, so that a line costs the same however many came
// before it. Each key keeps the first row that holds it, as the finders
// that walk the table from its first row find it.
class ImportFinds {
 public:
  explicit ImportFinds(int32_t eventId) : event_(eventId) {
    Walk(store::PctTable, "PCT_ID", [this](xbase::Table* rows, int32_t id) {
      AddPerson(Text(rows, "PCT_REGNO"), Text(rows, "PCT_TYPE"), Text(rows, "PCT_CNAME"), id);
    });
    Walk(store::CatTable, "CAT_ID", [this](xbase::Table* rows, int32_t id) {
      if (Number(rows, "EVT_ID") == event_) AddCategory(Text(rows, "CAT_NAME"), id);
    });
    Walk(store::ParTable, "PAR_ID", [this](xbase::Table* rows, int32_t id) {
      AddEntry(Number(rows, "PCT_ID"), Number(rows, "CAT_ID"), id);
    });
    Walk(store::OpeTable, "OPE_ID", [this](xbase::Table* rows, int32_t id) {
      if (Number(rows, "EVT_ID") == event_) AddOfficial(Number(rows, "PCT_ID"), id);
    });
  }

  int32_t PersonByRegNo(const std::string& key) const {
    return Trimmed(key).empty() ? 0 : Get(regNos_, Trimmed(key));
  }
  int32_t PersonByName(const std::string& kind, const std::string& name) const {
    return Get(names_, NameKey(kind, name));
  }
  int32_t Category(const std::string& name) const { return Get(categories_, Trimmed(name)); }
  int32_t Entry(int32_t personId, int32_t categoryId) const {
    return Get(entries_, std::make_pair(personId, categoryId));
  }
  int32_t Official(int32_t personId) const { return Get(officials_, personId); }

  void AddPerson(const std::string& regNo, const std::string& kind, const std::string& name,
                 int32_t id) {
    if (!Trimmed(regNo).empty()) regNos_.try_emplace(Trimmed(regNo), id);
    names_.try_emplace(NameKey(kind, name), id);
  }
  void AddCategory(const std::string& name, int32_t id) {
    categories_.try_emplace(Trimmed(name), id);
  }
  void AddEntry(int32_t personId, int32_t categoryId, int32_t id) {
    entries_.try_emplace(std::make_pair(personId, categoryId), id);
  }
  void AddOfficial(int32_t personId, int32_t id) { officials_.try_emplace(personId, id); }

 private:
  // A name is looked up among the rows of its kind only.
  static std::string NameKey(const std::string& kind, const std::string& name) {
    return Trimmed(kind) + '\0' + Trimmed(name);
  }
  template <typename Map, typename Key>
  static int32_t Get(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
  }
  static std::string Text(xbase::Table* rows, const char* name) {
    xbase::Field* field = rows->FieldByName(name);
    return field == nullptr ? std::string() : field->Str();
  }
  static int32_t Number(xbase::Table* rows, const char* name) {
    xbase::Field* field = rows->FieldByName(name);
    return field == nullptr ? 0 : field->Int();
  }
  static void Walk(xbase::Table* rows, const char* idField,
                   const std::function<void(xbase::Table*, int32_t)>& take) {
    if (rows == nullptr) return;
    xbase::Field* id = rows->FieldByName(idField);
    if (id == nullptr) return;
    for (rows->Top(); !rows->Eof(); rows->Skip(1)) take(rows, id->Int());
  }

  struct PairHash {
    size_t operator()(const std::pair<int32_t, int32_t>& key) const {
      return std::hash<int64_t>()((int64_t{key.first} << 32) ^ static_cast<uint32_t>(key.second));
    }
  };

  int32_t event_;
  std::unordered_map<std::string, int32_t> regNos_, names_, categories_;
  std::unordered_map<std::pair<int32_t, int32_t>, int32_t, PairHash> entries_;
  std::unordered_map<int32_t, int32_t> officials_;
};

// Appends a blank row and writes the record into it under a new id.
template <typename Record>
int32_t AppendRow(xbase::Table* rows, Record& record, int32_t Record::*idField, int32_t (*lastId)(),
                  int32_t (*access)(int32_t, char, Record*)) {
  record.*idField = lastId() + 1;
  if (rows == nullptr || rows->AppendBlank() != xbase::kOk) return 0;
  (void)access(-1, store::ACCESS_WRITE, &record);
  return record.*idField;
}

int32_t AppendPerson(store::PctRecord& record, ImportFinds& finds) {
  const int32_t id = AppendRow(store::PctTable, record, &store::PctRecord::PCT_ID,
                               store::LastPctId, store::PctAccess);
  if (id > 0) finds.AddPerson(record.PCT_REGNO, record.PCT_TYPE, record.PCT_CNAME, id);
  return id;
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
template <size_t N>
int32_t FindOrMakeClub(store::PctRecord& club, ImportRecords& r, const int (&fields)[N],
                       ImportFinds& finds) {
  const int32_t found = finds.PersonByName("CLU", club.PCT_CNAME);
  if (found > 0) return found;
  std::memcpy(club.PCT_TYPE, "CLU", 4);
  club.PCT_STAT = 'A';
  Put(club.PCT_PLNAME, club.PCT_CNAME, kPrintNameChars);
  Put(club.PCT_PSNAME, club.PCT_CNAME, kPrintShortNameChars);
  Commit(r, fields);
  return AppendPerson(club, finds);
}

// A text of the file (UTF-8) in a message, as it was written: whole when
// short, else its first characters and its length, as the table loader
// quotes a cell.
constexpr size_t kQuotedWhole = 80;
constexpr size_t kQuotedStart = 40;

std::string QuotedAsWritten(std::string_view utf8) {
  size_t characters = 0, startBytes = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    if (++characters == kQuotedStart + 1) startBytes = i;
  }
  if (characters <= kQuotedWhole) return "\"" + os::TextAsWritten(utf8) + "\"";
  return "\"" + os::TextAsWritten(utf8.substr(0, startBytes)) + "...\" (" +
         std::to_string(characters) + " characters)";
}

// The birth date as the table keeps it (yyyymmdd, empty for none), read from
// the forms that name one date: yyyymmdd and ISO yyyy-mm-dd. Nothing for
// any other text.
std::optional<std::string> BirthDate(std::string_view text) {
  std::string digits(text);
  if (text.size() == 10 && text[4] == '-' && text[7] == '-')
    digits = std::string(text.substr(0, 4)) + std::string(text.substr(5, 2)) +
             std::string(text.substr(8, 2));
  if (digits.empty() || xbase::IsValidDateText(digits)) return digits;
  return std::nullopt;
}

// Reads the line's fields as the tables hold them: blanks of every kind
// around a field read past, letters the tables lack as their nearest, a text
// longer than its field cut to it; what was changed or cut waits in
// r.pending to be named. Empty when the line can be imported, else why not.
std::string ParseLine(const std::vector<std::string>& raw, int lineNumber, ImportRecords& r,
                      std::vector<std::string>& dropped) {
  for (size_t n = 1; n <= raw.size(); ++n) {
    const std::string control = os::ControlCharacterIn(raw[n - 1]);
    if (control.empty()) continue;
    const std::string field = n <= PERSON_IMPORT_FIELDS
                                  ? std::string(" (") + kTargets[n].field + ")"
                                  : std::string();
    return "line " + std::to_string(lineNumber) + ", field " + std::to_string(n) + field +
           " holds the control character " + control;
  }
  const std::string where = "line " + std::to_string(lineNumber);
  for (size_t n = PERSON_IMPORT_FIELDS + 1; n <= raw.size(); ++n) {
    const std::string_view text = os::TrimUnicodeBlanks(raw[n - 1]);
    if (text.empty()) continue;
    dropped.push_back(where + ", field " + std::to_string(n) + ": " + QuotedAsWritten(text) +
                      " dropped (a line holds " + std::to_string(PERSON_IMPORT_FIELDS) +
                      " fields)");
  }
  // The birth date is stored as the date written or not at all.
  const std::string_view writtenDate = os::TrimUnicodeBlanks(raw[10]);
  const std::optional<std::string> birthDate = BirthDate(writtenDate);
  if (!birthDate)
    return where + ", field 11 (PCT_BDAY) " + QuotedAsWritten(writtenDate) +
           " is no date (yyyymmdd: 20260212, or 2026-02-12)";
  for (size_t n = 1; n <= PERSON_IMPORT_FIELDS; ++n) {
    bool altered = false;
    std::string text = os::Utf8ToCp1252(os::TrimUnicodeBlanks(raw[n - 1]), &altered);
    const FieldTarget& target = kTargets[n];
    const bool firstLetter = n == 5 || n == 24;  // only the first letter is read
    const bool cut = !firstLetter && text.size() > target.width;
    if (cut) {
      // The blanks the cut leaves at the end are the field's padding.
      text.resize(target.width);
      while (!text.empty() && text.back() == ' ') text.pop_back();
    }
    if ((cut || altered) && !firstLetter) {
      store::StoredTextNote note;
      note.line = lineNumber;
      note.position = static_cast<int>(n);
      note.table = target.table;
      note.field = target.field;
      note.stored = text;
      note.width = target.width;
      note.cut = cut;
      note.changed = altered;
      r.pending[n] = std::move(note);
    }
    r.fields[n] = std::move(text);
  }
  // A person is found by the key as written, so a key the table would hold
  // otherwise identifies no one.
  if (const auto& key = r.pending[1])
    return where + ", field 1 (PCT_REGNO) " + QuotedAsWritten(os::TrimUnicodeBlanks(raw[0])) + " " +
           store::KeyNotAsWritten(key->width, key->cut, key->changed);
  r.fields[11] = *birthDate;
  r.pending[11].reset();
  // Without its key no couple or team is made of the line.
  if (r.fields[16].empty() && std::any_of(r.fields.begin() + 17, r.fields.begin() + 24,
                                          [](const std::string& field) { return !field.empty(); }))
    dropped.push_back(where +
                      ", fields 17 to 23 (a couple or team) not used: its key, field 16, "
                      "is empty");
  const auto& f = r.fields;
  store::PctRecord& p = r.person;
  Put(p.PCT_REGNO, r, 1);
  Put(p.PCT_EXTDT, r, 1);
  Put(p.PCT_AFUNCT, r, 2);
  Put(p.PCT_SNAME, r, 3);
  Put(p.PCT_CNAME, r, 4);
  p.PCT_GENDER = f[5].empty() ? '\0' : f[5][0];
  Put(p.PCT_TITLE, r, 6);
  Put(p.PCT_GNAME, r, 7);
  Put(p.PCT_GNAMEI, r, 8);
  Put(p.PCT_FNAME, r, 9);
  Put(p.PCT_FNAMEC, r, 10);
  Put(p.PCT_BDAY, r, 11);
  Put(p.PCT_NAT, r, 12);
  Put(r.club.PCT_SNAME, r, 13);
  Put(p.PCT_CSNAM, r, 13);
  Put(r.club.PCT_CNAME, r, 14);
  Put(r.club.PCT_NAT, r, 15);
  Put(r.couple.PCT_EXTDT, r, 16);
  Put(r.couple.PCT_TYPE, r, 17);
  Put(r.couple.PCT_SNAME, r, 18);
  Put(r.couple.PCT_CNAME, r, 19);
  Put(r.coupleClub.PCT_SNAME, r, 20);
  Put(r.couple.PCT_CSNAM, r, 20);
  Put(r.coupleClub.PCT_CNAME, r, 21);
  Put(r.coupleClub.PCT_NAT, r, 22);
  Put(r.couple.PCT_NAT, r, 23);
  Put(r.category.CAT_NAME, r, 25);
  return {};
}

void MakePerson(ImportRecords& r, int lineNumber, ImportFinds& finds) {
  store::PctRecord& p = r.person;
  char name[kWorkNameSize];
  if (std::strcmp(p.PCT_AFUNCT, "JDG") == 0)
    std::snprintf(name, sizeof name, "%s %s %s", p.PCT_TITLE, p.PCT_GNAME, p.PCT_FNAMEC);
  else
    std::snprintf(name, sizeof name, "%s %s", p.PCT_GNAME, p.PCT_FNAMEC);
  Put(p.PCT_CNAME, name, kNameChars);
  Commit(r, kPersonFields);
  if (std::strlen(name) > kNameChars) {
    // The name made of the line's names is longer than its field.
    store::StoredTextNote note;
    note.line = lineNumber;
    note.table = "PCT";
    note.field = "PCT_CNAME";
    note.stored = p.PCT_CNAME;
    note.width = kNameChars;
    note.cut = true;
    r.notes.push_back(std::move(note));
  }
  Put(p.PCT_PLNAME, name, kPrintNameChars);
  std::snprintf(name, sizeof name, "%s %s", p.PCT_GNAME, p.PCT_FNAMEC);
  Put(p.PCT_PSNAME, name, kPrintShortNameChars);
  p.PCT_STAT = 'A';
  std::memcpy(p.PCT_TYPE, "PER", 4);
  (void)AppendPerson(p, finds);
  r.isNew = true;
  if (!r.fields[14].empty()) {
    p.PCT_CLBID = FindOrMakeClub(r.club, r, kClubFields, finds);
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

void ImportCouple(ImportRecords& r, ImportFinds& finds) {
  store::PctRecord& c = r.couple;
  int32_t id = finds.PersonByName(c.PCT_TYPE, c.PCT_CNAME);
  if (id == 0) {
    c.PCT_STAT = 'A';
    Commit(r, kCoupleFields);
    id = AppendPerson(c, finds);
    r.isNew = true;
    if (!r.fields[21].empty()) {
      c.PCT_CLBID = FindOrMakeClub(r.coupleClub, r, kCoupleClubFields, finds);
      (void)store::PctAccess(id, store::ACCESS_WRITE, &c);
    }
  }
  if (id == 0 || store::PctAccess(id, store::ACCESS_READ, &c) != 0) return;
  CompleteCouple(r);
  if (r.isNew) AddMembership(c.PCT_ID, r.person.PCT_ID);
}

void ImportEntry(ImportRecords& r, int32_t eventId, bool withCouple, ImportFinds& finds) {
  int32_t categoryId = finds.Category(r.category.CAT_NAME);
  if (categoryId == 0) {
    const std::string name = r.category.CAT_NAME;
    SetNewCategoryDefaults(r.category, eventId);
    CopyText(r.category.CAT_NAME, name.c_str());
    Commit(r, kCategoryFields);
    categoryId = AppendRow(store::CatTable, r.category, &store::CatRecord::CAT_ID, store::LastCatId,
                           store::CatAccess);
    if (categoryId > 0) finds.AddCategory(name, categoryId);
  }
  const store::PctRecord& who = withCouple ? r.couple : r.person;
  if (categoryId == 0 || finds.Entry(who.PCT_ID, categoryId) != 0) return;
  store::ParRecord& e = r.entry;
  e.PAR_STAT = 'A';
  e.PCT_ID = who.PCT_ID;
  e.CAT_ID = categoryId;
  e.PAR_CLBID = who.PCT_CLBID;
  if (withCouple) e.PAR_PCLBID = who.PCT_PCLBID;
  CopyText(e.PAR_CSNAM, who.PCT_CSNAM);
  CopyText(e.PAR_NAT, who.PCT_NAT);
  // The category was found by the name as stored, not as written.
  Commit(r, kCategoryFields);
  const int32_t id = AppendRow(store::ParTable, e, &store::ParRecord::PAR_ID, store::LastParId,
                               store::ParAccess);
  if (id > 0) finds.AddEntry(who.PCT_ID, categoryId, id);
}

void ImportOfficial(const store::PctRecord& person, int32_t eventId, ImportFinds& finds) {
  if (finds.Official(person.PCT_ID) != 0) return;
  store::OpeRecord official{};
  official.OPE_TYPE = '5';
  official.PCT_ID = person.PCT_ID;
  CopyText(official.OPE_NAT, person.PCT_NAT);
  official.EVT_ID = eventId;
  const int32_t id = AppendRow(store::OpeTable, official, &store::OpeRecord::OPE_ID,
                               store::LastOpeId, store::OpeAccess);
  if (id > 0) finds.AddOfficial(person.PCT_ID, id);
}

enum class LineResult { kImported, kEmpty, kRefused };

// Imports one line (UTF-8, without its line end) into the event; why it was
// refused goes to *why, the texts stored other than as written to *named.
LineResult ImportPersonLine(std::string_view line, int lineNumber, int32_t eventId,
                            ImportFinds& finds, std::string* why,
                            std::vector<std::string>* named) {
  const std::string where = "line " + std::to_string(lineNumber);
  if (line.find('\0') != std::string_view::npos) {
    *why = where + " holds a zero byte";
    return LineResult::kRefused;
  }
  // A line of nothing but separators and blanks, as a spreadsheet writes an
  // empty row, is an empty line.
  const std::vector<std::string> raw = os::Split(line, '|');
  if (std::all_of(raw.begin(), raw.end(),
                  [](const std::string& field) { return os::TrimUnicodeBlanks(field).empty(); }))
    return LineResult::kEmpty;

  const int count = static_cast<int>(raw.size());
  if (count < PERSON_IMPORT_FIELDS) {
    *why = where + " has " + std::to_string(count) + " of " +
           std::to_string(PERSON_IMPORT_FIELDS) + " fields";
    return LineResult::kRefused;
  }
  auto r = std::make_unique<ImportRecords>();
  std::vector<std::string> dropped;
  if (std::string refused = ParseLine(raw, lineNumber, *r, dropped); !refused.empty()) {
    *why = std::move(refused);
    return LineResult::kRefused;
  }
  const int32_t found = finds.PersonByRegNo(r->fields[1]);
  // Every list names a person by the name made of its given and family
  // names; a line that gives neither makes no person.
  if (found == 0 && r->fields[7].empty() && r->fields[10].empty()) {
    *why = where + " gives the person no name (the given name and the family name in capitals, "
                   "fields 7 and 10, are empty)";
    return LineResult::kRefused;
  }
  const bool withCouple = !r->fields[16].empty();
  if (withCouple && r->fields[19].empty()) {
    *why = where + " gives its couple or team (field 16) no name (field 19 is empty)";
    return LineResult::kRefused;
  }
  if (found > 0)
    (void)store::PctAccess(found, store::ACCESS_READ, &r->person);
  else
    MakePerson(*r, lineNumber, finds);
  if (withCouple) ImportCouple(*r, finds);
  if (!r->fields[25].empty() && std::strcmp(r->person.PCT_AFUNCT, "CMP") == 0 &&
      r->fields[24].starts_with('A'))
    ImportEntry(*r, eventId, withCouple, finds);
  if (std::strcmp(r->person.PCT_AFUNCT, "JDG") == 0) ImportOfficial(r->person, eventId, finds);
  for (const store::StoredTextNote& note : r->notes)
    named->push_back(store::DescribeStoredText(note));
  for (std::string& text : dropped) named->push_back(std::move(text));
  return LineResult::kImported;
}

// Appends the first texts of the list to the box's text, one a line, and
// says how many more the log holds; room is what the box has left.
void ListInBox(std::string& box, const std::vector<std::string>& texts, size_t& room) {
  const size_t shown = std::min(texts.size(), room);
  for (size_t i = 0; i < shown; ++i) box += "\n" + texts[i];
  if (shown < texts.size())
    box += "\n... and " + std::to_string(texts.size() - shown) + " more (see the log)";
  room -= shown;
}

}  // namespace

int32_t FindPersonByRegNo(const std::string& key) {
  if (Trimmed(key).empty()) return 0;
  return FindRow(store::PctTable, "PCT_ID",
                 [&](xbase::Table* rows) { return FieldIs(rows, "PCT_REGNO", key); });
}

int32_t FindPersonByName(const std::string& kind, const std::string& name) {
  return FindRow(store::PctTable, "PCT_ID", [&](xbase::Table* rows) {
    return FieldIs(rows, "PCT_TYPE", kind) && FieldIs(rows, "PCT_CNAME", name);
  });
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

int ImportPersonLines(std::FILE* file, int32_t eventId) {
  std::string bytes;
  char buffer[4096];
  errno = 0;
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    bytes.append(buffer, got);
  if (std::ferror(file)) {
    LogMessage(0, 0, LOG_WARNING, 0, "The person file was not imported: it cannot be read (%s)",
               std::strerror(errno));
    return 0;
  }
  // The file is read in one encoding, as every outside text: a file that
  // mixes two, or in none the program reads, imports nothing.
  const os::FileText text = os::DecodeTextFile(bytes);
  if (!text.refusal.empty()) {
    LogMessage(0, 0, LOG_WARNING, 0, "The person file was not imported: it %s",
               os::TextAsWritten(text.refusal).c_str());
    return 0;
  }
  ImportFinds finds(eventId);
  int imported = 0;
  std::vector<std::string> skipped, named;
  const std::vector<std::string_view> lines = os::SplitLines(text.utf8);
  for (size_t index = 0; index < lines.size(); ++index) {
    // Each line is read whole, whatever its length.
    if (lines[index].empty()) continue;
    std::string why;
    switch (ImportPersonLine(lines[index], static_cast<int>(index) + 1, eventId, finds, &why,
                             &named)) {
      case LineResult::kImported:
        ++imported;
        break;
      case LineResult::kEmpty:
        break;
      case LineResult::kRefused:
        skipped.push_back(std::move(why));
        break;
    }
  }
  // One write for all lines: a file whose every line is named costs about
  // what a clean one does.
  std::vector<std::string> logged;
  logged.reserve(skipped.size() + named.size());
  for (const std::string& text : skipped)
    logged.push_back("ImportPersonsText: " + text + "; skipped");
  for (const std::string& text : named) logged.push_back("ImportPersonsText: " + text);
  LogLines(LOG_NOTICE, logged);
  if (imported == 0 && skipped.empty()) {
    LogMessage(0, 0, LOG_WARNING, 0, "Nothing was imported: the person file %s",
               text.utf8.empty() ? "is empty" : "holds only blank lines");
    return 0;
  }
  // The lines not imported, and the texts stored other than as written, are
  // shown by their line as an editor numbers them, so that none is lost or
  // changed without a word.
  if (skipped.empty() && named.empty()) return imported;
  std::string box = "Lines imported: " + std::to_string(imported) + ".";
  size_t room = kMostNamedInBox;
  if (!skipped.empty()) {
    box += " Not imported:";
    ListInBox(box, skipped, room);
  }
  if (!named.empty()) {
    box += "\nStored other than as written:";
    ListInBox(box, named, room);
  }
  LogMessage(0, 0, LOG_NOTICE, 0,
             "ImportPersonsText: lines imported: %d, not imported: %zu, texts stored other than "
             "as written: %zu",
             imported, skipped.size(), named.size());
  ShowMainWindowBox(box.c_str(), "Warning", BoxIcon::Warning);
  return imported;
}

int ImportPersonFile(const std::string& path, int32_t eventId) {
  const std::string native = os::NativePath(path);
  std::error_code error;
  std::FILE* file = nullptr;
  if (std::filesystem::is_directory(native, error)) {
    errno = EISDIR;
  } else {
    file = std::fopen(native.c_str(), "rb");
  }
  if (file == nullptr) {
    const std::string why = errno == EISDIR
                                ? std::string("it is a folder")
                                : "it cannot be read (" + std::string(std::strerror(errno)) + ")";
    LogMessage(0, 0, LOG_WARNING, 0, "The person file %s was not imported: %s", path.c_str(),
               why.c_str());
    return -1;
  }
  const int imported = ImportPersonLines(file, eventId);
  std::fclose(file);
  return imported;
}

int32_t ImportPersonsText() {
  int32_t eventId = block::Live->LoadedEventId;
  if (SelectEvent(&eventId, SelectionCaption) != 1) return -1;
  block::Live->LoadedEventId = eventId;
  const std::string path = ChooseTextFilePath("*.TXT");
  if (path.empty()) return -1;
  return ImportPersonFile(path, eventId) < 0 ? -1 : 0;
}

}  // namespace skx::setup
