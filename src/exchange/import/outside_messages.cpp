/*
 * Loads messages from outside sources and matches the persons in them to rows of the person table.
 * LoadOutsideMessage puts a file into the second shared document, while OutsidePersons copies the
 * person table into memory once and answers lookups from that copy. Write and Append go to the
 * table first and change the copy only after that succeeds, so a later message of the same file
 * finds what an earlier one stored. The set of ids written with a registration number steers the
 * search by name. The free functions turn words and heights of a message into stored values.
 */
#include "exchange/import/outside_messages.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_global_docs.h"
#include "exchange/import/import_document.h"
#include "exchange/import/import_row_scan.h"
#include "platform/os/paths.h"
#include "platform/xbase/table.h"

namespace skx::exchange {

namespace {

constexpr int32_t kCentimetresPerMetre = 100;
constexpr int32_t kInchesPerFoot = 12;

// The lower-case letter of a Windows-1252 character; others unchanged.
unsigned char FoldCase(unsigned char c) {
  // In these ranges the small letter stands 0x20 above the capital. 0xD7 is the multiplication
  // sign, which has no small form, and 0xDF lies outside the range because it is already a small
  // letter.
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A:  // S caron
    case 0x8C:  // OE
    case 0x8E:  // Z caron
      return static_cast<unsigned char>(c + 0x10);
    case 0x9F:  // Y diaeresis
      return 0xFF;
    default:
      return c;
  }
}

}  // namespace

xml::XmlDocument* LoadOutsideMessage(const char* path, OpenedDocument& opened) {
  struct stat info {};
  // The size is tested before any parsing, so an oversized file is never read into a document. A
  // file of exactly the limit passes. When stat fails the test is skipped and the load below deals
  // with the file.
  if (::stat(os::NativePath(path).c_str(), &info) == 0 &&
      static_cast<unsigned long long>(info.st_size) > OUTSIDE_MESSAGE_LIMIT) {
    RefuseImportDocument(std::string("The file ") + path + " cannot be imported:\nit holds " +
                         std::to_string(info.st_size) + " bytes, more than the " +
                         std::to_string(OUTSIDE_MESSAGE_LIMIT) +
                         " a message may hold.\nNothing was imported.");
    return nullptr;
  }
  if (xml::CreateXmlDom2() != 0) return nullptr;
  if (!LoadImportDocument(*xml::XMLDom2, path, opened, true)) return nullptr;
  return xml::XMLDom2;
}

// The match is exact and counts letter case, so "active" gives a blank. The word must not be null,
// since it goes straight to strcmp.
char AccreditationStatusLetter(const char* word) {
  static const struct {
    const char* word;
    char letter;
  } kWords[] = {{"ACTIVE", 'A'}, {"ABTOAC", 'B'}, {"RENOAC", 'R'}, {"CANCEL", 'C'}, {"DUB", 'D'}};
  for (const auto& w : kWords) {
    if (std::strcmp(word, w.word) == 0) return w.letter;
  }
  return ' ';
}

void SetHeights(int32_t centimetres, store::PctRecord& person) {
  if (centimetres <= 0) return;
  char text[32];
  // Two digits keep the leading zero of the centimetres: 205 gives "2.05".
  std::snprintf(text, sizeof text, "%d.%02d", centimetres / kCentimetresPerMetre,
                centimetres % kCentimetresPerMetre);
  CopyText(person.PCT_HEIGHM, text);
  // One centimetre is 0.3937 inch, and adding 5000 rounds to the nearest whole inch. Rounding
  // comes before the split into feet, so 12 inches can't appear: 182 cm gives 721534 / 10000 = 72,
  // written 6'0". The product is taken in 64 bits because it outgrows 32 bits from 545462 cm on.
  const int64_t inches = (static_cast<int64_t>(centimetres) * 3937 + 5000) / 10000;
  std::snprintf(text, sizeof text, "%lld'%lld\"", static_cast<long long>(inches / kInchesPerFoot),
                static_cast<long long>(inches % kInchesPerFoot));
  CopyText(person.PCT_HEIGHF, text);
}

bool SameText(const char* a, const char* b, bool ignoreCase) {
  if (!ignoreCase) return std::strcmp(a, b) == 0;
  for (;; ++a, ++b) {
    const unsigned char x = FoldCase(static_cast<unsigned char>(*a));
    const unsigned char y = FoldCase(static_cast<unsigned char>(*b));
    if (x != y) return false;
    // Both characters are equal here, so a zero means that both texts ended together. A shorter
    // text has already failed the comparison above.
    if (x == '\0') return true;
  }
}

OutsidePersons::OutsidePersons() {
  std::vector<int32_t> ids;
  // The test refuses every row on purpose: that makes the scan visit the whole table while the ids
  // are collected. The records are read only after the scan has ended.
  const int32_t none = FirstRowWhere(store::PctTable, "PCT_ID", [&ids](xbase::Table& table) {
    ids.push_back(FieldNumber(table, "PCT_ID"));
    return false;
  });
  if (none < 0) return;
  usable_ = true;
  for (int32_t id : ids) {
    auto person = std::make_unique<store::PctRecord>();
    if (store::PctAccess(id, store::ACCESS_READ, person.get()) != 0) continue;
    // The index is noted before the push, when the size is still the position the row will get. A
    // row that cannot be read is skipped and gets no index.
    indexById_[id] = rows_.size();
    rows_.push_back(std::move(person));
  }
}

// The pointer stays valid when rows are added, because the vector holds owning pointers and not
// the records themselves. A later Write of the same person changes the record it points to.
const store::PctRecord* OutsidePersons::FirstWhere(
    const std::function<bool(const store::PctRecord&)>& accepts) const {
  for (const auto& row : rows_) {
    if (accepts(*row)) return row.get();
  }
  return nullptr;
}

const store::PctRecord* OutsidePersons::Find(int32_t id) const {
  const auto found = indexById_.find(id);
  return found == indexById_.end() ? nullptr : rows_[found->second].get();
}

const store::PctRecord* OutsidePersons::FindByRegistration(const char* code) const {
  // Without this test an empty code would match the first person who has no registration number.
  if (code == nullptr || code[0] == '\0') return nullptr;
  return FirstWhere(
      [code](const store::PctRecord& row) { return std::strcmp(row.PCT_REGNUM, code) == 0; });
}

// With a code, rows holding it are tried first and names only afterwards. If codes "A1" and "B2"
// come with the same name, "A1" may take the row by name; once that is written, "B2" skips it and
// finds the next namesake or null. The code must not be null.
const store::PctRecord* OutsidePersons::FindByCodeOrName(
    const char* code, const std::function<bool(const store::PctRecord&)>& ofKind,
    const std::function<bool(const store::PctRecord&)>& named) const {
  const bool coded = code[0] != '\0';
  if (coded) {
    const store::PctRecord* found = FirstWhere([&](const store::PctRecord& row) {
      return std::strcmp(row.PCT_REGNUM, code) == 0 && ofKind(row);
    });
    if (found != nullptr) return found;
  }
  return FirstWhere([&](const store::PctRecord& row) {
    return (!coded || writtenWithCode_.count(row.PCT_ID) == 0) && ofKind(row) && named(row);
  });
}

std::string OutsidePersons::PartnerNames(const store::PctRecord& couple) const {
  const store::PctRecord* first = Find(couple.PCT_PCTID);
  const store::PctRecord* second = Find(couple.PCT_PPCTID);
  auto names = [](const store::PctRecord* p) {
    return p == nullptr ? std::string(" ") : std::string(p->PCT_FNAMEC) + " " + p->PCT_GNAME;
  };
  return names(first) + " / " + names(second);
}

bool OutsidePersons::Write(const store::PctRecord& person) {
  const auto found = indexById_.find(person.PCT_ID);
  if (found == indexById_.end()) return false;
  // The accessor takes a pointer it may write through, so it gets a copy and the caller's record
  // stays untouched.
  auto copy = std::make_unique<store::PctRecord>(person);
  if (store::PctAccess(person.PCT_ID, store::ACCESS_WRITE, copy.get()) != 0) return false;
  *rows_[found->second] = person;
  // From here on a message with another code no longer finds this person by name.
  if (person.PCT_REGNUM[0] != '\0') writtenWithCode_.insert(person.PCT_ID);
  return true;
}

bool OutsidePersons::Append(store::PctRecord& person) {
  if (!usable_) return false;
  // The new id is worked out before the blank row is added, so that row has no part in it.
  const int32_t id = store::LastPctId() + 1;
  if (!AppendBlankRow(store::PctTable)) return false;
  person.PCT_ID = id;
  auto copy = std::make_unique<store::PctRecord>(person);
  // The appended row is the current one.
  if (store::PctAccess(-1, store::ACCESS_WRITE, copy.get()) != 0) return false;
  indexById_[person.PCT_ID] = rows_.size();
  rows_.push_back(std::make_unique<store::PctRecord>(person));
  if (person.PCT_REGNUM[0] != '\0') writtenWithCode_.insert(person.PCT_ID);
  return true;
}

}  // namespace skx::exchange
