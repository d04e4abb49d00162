// What the imports of outside person and schedule messages share: the file
// loaded into the second document with a size limit, the person table read
// once and kept current as rows are written, the height and accreditation
// words of the messages, and name comparison with or without letter case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/store/records.h"
#include "core/store/stored_text_notes.h"
#include "exchange/format/exchange_document.h"

#include "core/util/text_copy.h"
#include "core/xml/xml_node.h"

namespace skx::xml {
class XmlDocument;
}

namespace skx::exchange {

// Largest outside message accepted, in bytes: a real initial download or
// master-data message is far smaller.
inline constexpr size_t OUTSIDE_MESSAGE_LIMIT = 32u * 1024u * 1024u;

// Loads the file into the second document (created when missing), with
// stand-ins for the characters no XML holds (see OpenDocument). A file
// larger than the limit, or one that is no usable XML, is refused with the
// import's box and logged; the document is then empty. Null when refused or
// when the document cannot be created.
xml::XmlDocument* LoadOutsideMessage(const char* path, OpenedDocument& opened);

// The status letter of a registration or accreditation word: "ACTIVE" 'A',
// "ABTOAC" 'B', "RENOAC" 'R', "CANCEL" 'C', "DUB" 'D', else a blank.
char AccreditationStatusLetter(const char* word);

// PCT_HEIGHM ("1.75") and PCT_HEIGHF ("5'9\"") of a height in centimetres;
// a height not above 0 leaves both as they are.
void SetHeights(int32_t centimetres, store::PctRecord& person);

// Equal texts, letter case counted or not (Windows-1252 letters).
bool SameText(const char* a, const char* b, bool ignoreCase);

// The attribute's text cut to the person table's field of that name, named
// to the import when cut or changed (see ReadNotedText); empty when the
// attribute is missing.
template <size_t N>
void TakeAttribute(xml::XmlNode* node, const char* name, char (&field)[N], const char* fieldName) {
  store::ReadNotedText(*node, name, "PCT", fieldName, field, N);
}

// Takes the source when it is not empty.
template <size_t N>
void TakeIfGiven(char (&target)[N], const char (&source)[N]) {
  if (source[0] != '\0') std::memcpy(target, source, N);
}

// The person table in PCT_ID order, read once; rows written through it stay
// current, so later messages of the same file see them.
class OutsidePersons {
 public:
  OutsidePersons();

  // The first row, in PCT_ID order, that the test accepts; null when none.
  const store::PctRecord* FirstWhere(
      const std::function<bool(const store::PctRecord&)>& accepts) const;

  // The row of that id; null when there is none.
  const store::PctRecord* Find(int32_t id) const;
  // The first row whose PCT_REGNUM is the code; null when none or empty.
  const store::PctRecord* FindByRegistration(const char* code) const;

  // The person of a message that carries its code (registration number,
  // as written) and its names: the first row of its kind holding the code;
  // else, by name, the first row of its kind and names that this file has
  // not written with a code already (two codes of one file are two
  // persons). A message person without a code is sought by its kind and
  // names alone.
  const store::PctRecord* FindByCodeOrName(
      const char* code, const std::function<bool(const store::PctRecord&)>& ofKind,
      const std::function<bool(const store::PctRecord&)>& named) const;

  // "%s %s / %s %s": PCT_FNAMEC and PCT_GNAME of the couple's first partner,
  // then of its second; a partner that is missing gives empty names.
  std::string PartnerNames(const store::PctRecord& couple) const;

  // Writes a row that the table has (found through its id). False when the
  // write fails.
  [[nodiscard]] bool Write(const store::PctRecord& person);
  // Appends the person with the next PCT_ID, which it sets. False when the
  // row cannot be added.
  [[nodiscard]] bool Append(store::PctRecord& person);

  // False when the table is not open or has no PCT_ID tag.
  bool usable() const { return usable_; }

 private:
  bool usable_ = false;
  std::vector<std::unique_ptr<store::PctRecord>> rows_;
  std::set<int32_t> writtenWithCode_;  // rows written by this file with a code
  std::map<int32_t, size_t> indexById_;
};

}  // namespace skx::exchange
