// Texts an import stores other than as they stand in its file: cut to the
// width of their field, or holding letters the tables lack (stored as the
// nearest ones, '?' where there are none). The import names each such cell
// in its log and in what it shows when it ends, and stores it all the same.
// A text holding a control character (a line break, a tab, DEL ...) no field
// keeps as written: it refuses the whole file.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/xml/xml_attribute_value.h"

namespace skx::xml {
class XmlNode;
}

namespace skx::store {

struct StoredTextNote {
  std::string element;   // the element the text came from, empty in a text file
  int line = 0;          // its line in the file, 0 when unknown
  int position = 0;      // its field in a line of a text file, 0 for an element
  std::string table;     // table code ("PCT")
  std::string field;     // field name ("PCT_GNAME")
  std::string stored;    // what the field holds, Windows-1252
  size_t width = 0;      // the field's width
  bool cut = false;      // longer than the field
  bool changed = false;  // letters the tables lack
};

// Collects the notes of the texts read while it lives (on this thread); the
// innermost collector gets them. A cell read twice (one element read into
// two records) is noted once.
class StoredTextNotes {
 public:
  StoredTextNotes();
  ~StoredTextNotes();
  StoredTextNotes(const StoredTextNotes&) = delete;
  StoredTextNotes& operator=(const StoredTextNotes&) = delete;

  const std::vector<StoredTextNote>& Notes() const { return notes_; }
  void Add(StoredTextNote note);

  // The first text read that holds a control character (or another
  // character no field keeps, see xml::RefusedCharacterIn), or a date no
  // date field keeps, named by its cell:
  //   line 2, element Person, table PCT: PCT_GNAME holds the control
  //   character U+000A at its character 5
  // or, for a text read otherwise, by its element and attribute (see
  // xml::ControlCharacterWatch). Empty when there was none; else the import
  // keeps nothing it wrote.
  const std::string& Refusal() const {
    if (!refusal_.empty()) return refusal_;
    return watch_.First().empty() ? unread_ : watch_.First();
  }
  void Refuse(std::string why);
  // The refusal when no text read held such a character: one the file
  // holds where no reader looks (see OpenedDocument::standIn).
  void RefuseUnlessRead(std::string why) { unread_ = std::move(why); }

  // Whether the field is a key the import compares as written (see
  // KeysComparedAsWritten).
  bool IsKey(std::string_view table, std::string_view field) const;

 private:
  friend class KeysComparedAsWritten;

  std::vector<StoredTextNote> notes_;
  std::vector<std::pair<std::string, std::string>> keys_;  // table, field
  std::string refusal_;
  std::string unread_;
  xml::ControlCharacterWatch watch_;
  StoredTextNotes* outer_;
};

// While one lives, the fields named are keys to the innermost collector: a
// row is found by what they hold as written, so a text read into one that
// the field cannot hold as written (longer than the field, or holding
// letters the tables lack) would find another row. It refuses the import,
// quoting the text as written: "line 2, element Person, table PCT:
// PCT_REGNO "POL-<U+0142>1" holds letters the tables lack, and a
// registration key is compared as written".
class KeysComparedAsWritten {
 public:
  KeysComparedAsWritten(const char* table, std::initializer_list<const char*> fields);
  ~KeysComparedAsWritten();
  KeysComparedAsWritten(const KeysComparedAsWritten&) = delete;
  KeysComparedAsWritten& operator=(const KeysComparedAsWritten&) = delete;

 private:
  StoredTextNotes* notes_;
  size_t added_ = 0;
};

// Why a key that is stored other than as written identifies no one: "is
// longer than the field's 34 letters", "holds letters the tables lack", or
// both joined by "and", followed by ", and <kind> is compared as written"
// (kind: "a registration key", "a club key" ...).
std::string KeyNotAsWritten(size_t width, bool cut, bool changed,
                            const char* kind = "a registration key");

// Reads the attribute of the element as the text of a field (width letters
// at most, cut where longer) into target (capacity bytes, the terminating
// zero included) and notes it when it was cut or changed, or refuses it when
// it holds a control character. The width is the field's in the table's
// description, or capacity - 1 where that is smaller or the table has no
// such field. A missing attribute reads as empty. A date field takes a date
// written yyyymmdd or yyyy-mm-dd (as yyyymmdd); the import is refused for
// any other text that is not blank.
void ReadNotedText(xml::XmlNode& element, const char* attribute, const char* table,
                   const char* field, char* target, size_t capacity);

// The same for a text read from the element already (reading: as its reader
// gave it), which the caller may have shortened.
void NoteReadText(xml::XmlNode& element, const char* table, const char* field, const char* text,
                  const xml::TextReading& reading, char* target, size_t capacity);

// A text in quotes as a refusal quotes it: whole up to 80 characters, else
// its first 40 and its length ("\"abc...\" (100054 characters)"); length is
// the text's before any cut.
std::string QuotedCell(std::string_view text, size_t length);

// Refuses the import of the innermost collector (when one lives) for the
// cell of the element: "line 2, element Person, table PCT: PCT_BDAY " and
// why.
void RefuseCell(xml::XmlNode& element, const char* table, const char* field,
                const std::string& why);

// Refuses the import of the innermost collector (when one lives) for the
// element as a whole: "line 2, element Person: " and why.
void RefuseElement(xml::XmlNode& element, const std::string& why);

// Refuses the import of the innermost collector (when one lives); why names
// the place in the file itself.
void RefuseImport(std::string why);

// One line (Windows-1252, as the log and the boxes take it) naming the cell,
// the stored text and what was done to it:
//   line 12, element Person, table PCT: PCT_GNAME stored as "llll" (cut to
//   the field's 30 letters)
// A text file's cell is named by its field: "line 3, field 7, table PCT: ...".
std::string DescribeStoredText(const StoredTextNote& note);

// The lines of every note, one after another, each ending in a newline.
std::string DescribeStoredTexts(const std::vector<StoredTextNote>& notes);

}  // namespace skx::store
