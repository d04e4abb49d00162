/*
 * Copies texts read from XML into the fixed-size text members of records and reports what could
 * not be kept as written. ReadNotedText fetches the attribute, and NoteReadText decides whether it
 * is stored as a date, stored as it is, stored with a note or refused. Notes and refusals go to
 * the innermost StoredTextNotes of the thread; without one, texts are still copied and cut, but
 * nothing is reported. The Describe functions turn the collected notes into lines for the log.
 */
#include "core/store/stored_text_notes.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/store/table_descriptions.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_attribute_value.h"
#include "core/xml/xml_node.h"
#include "platform/xbase/date_text.h"

namespace skx::store {

namespace {

// Top of a stack of collectors linked through outer_. Each constructor puts its object on top and
// the destructor restores the one below, so collectors must end in the reverse order of their
// start, on the thread that made them.
thread_local StoredTextNotes* innermost = nullptr;

constexpr size_t kIsoDateChars = 10;  // 2026-02-12
constexpr size_t kQuotedWhole = 80;
constexpr size_t kQuotedStart = 40;

// The smaller of the member's room and the column's length: capacity 41 with a column of 30 gives
// 30, and without a known column 40. A capacity of 0 would wrap around, which is why NoteReadText
// returns early for it.
size_t FieldWidth(const char* table, const char* field, size_t capacity) {
  size_t width = capacity - 1;
  if (const TableDescription* description = FindTableDescription(table)) {
    if (const FieldDescription* column = FindFieldDescription(*description, field))
      width = std::min<size_t>(width, column->length);
  }
  return width;
}

// "line 12, element Person, table PCT: ", the line left out when unknown;
// a text file's cell "line 3, field 7, table PCT: ".
std::string CellPlace(int line, const std::string& element, const std::string& table,
                      int position = 0) {
  std::string text;
  if (line > 0) text = "line " + std::to_string(line) + ", ";
  if (!element.empty()) text += "element " + element + ", ";
  if (position > 0) text += "field " + std::to_string(position) + ", ";
  return text + "table " + table + ": ";
}

// A table or field without a description is not a date field, so its text is stored like any
// other.
bool IsDateField(const char* table, const char* field) {
  const TableDescription* description = FindTableDescription(table);
  const FieldDescription* column =
      description != nullptr ? FindFieldDescription(*description, field) : nullptr;
  return column != nullptr && column->type == 'D';
}

// The date a date field keeps of the text (yyyymmdd, empty for none): the
// text itself, or the eight digits of a date written yyyy-mm-dd, as a
// spreadsheet writes it. False when the text is neither and not blank.
bool DateOfText(std::string_view text, std::string* date) {
  if (xbase::IsBlankText(text)) {
    date->clear();
    return true;
  }
  // Only the shape with dashes at places 4 and 7 is rewritten: 2026-02-12 becomes 20260212. Every
  // other text goes to the validity check unchanged.
  std::string digits(text);
  if (text.size() == kIsoDateChars && text[4] == '-' && text[7] == '-')
    digits = std::string(text.substr(0, 4)) + std::string(text.substr(5, 2)) +
             std::string(text.substr(8, 2));
  if (!xbase::IsValidDateText(digits)) return false;
  *date = digits;
  return true;
}

}  // namespace

StoredTextNotes::StoredTextNotes() : outer_(innermost) { innermost = this; }

StoredTextNotes::~StoredTextNotes() { innermost = outer_; }

// Two notes are the same when line, element, field and stored text agree; the table and the
// position are not compared.
void StoredTextNotes::Add(StoredTextNote note) {
  for (const StoredTextNote& known : notes_) {
    if (known.line == note.line && known.element == note.element && known.field == note.field &&
        known.stored == note.stored)
      return;
  }
  notes_.push_back(std::move(note));
}

void StoredTextNotes::Refuse(std::string why) {
  // The first refusal stays, so the message names the first cell that was refused rather than the
  // last.
  if (refusal_.empty()) refusal_ = std::move(why);
}

bool StoredTextNotes::IsKey(std::string_view table, std::string_view field) const {
  return std::any_of(keys_.begin(), keys_.end(),
                     [&](const auto& key) { return key.first == table && key.second == field; });
}

// Remembers the collector that is innermost now and appends the keys to its list. Without a
// collector nothing is added.
KeysComparedAsWritten::KeysComparedAsWritten(const char* table,
                                             std::initializer_list<const char*> fields)
    : notes_(innermost) {
  if (notes_ == nullptr) return;
  for (const char* field : fields) notes_->keys_.emplace_back(table, field);
  added_ = fields.size();
}

KeysComparedAsWritten::~KeysComparedAsWritten() {
  // Takes exactly the added keys off the end of the list. This holds only when nested objects end
  // in reverse order and before their collector does.
  if (notes_ != nullptr) notes_->keys_.resize(notes_->keys_.size() - added_);
}

// Expects cut or changed to be set, as the sentence has no beginning otherwise.
std::string KeyNotAsWritten(size_t width, bool cut, bool changed, const char* kind) {
  std::string why;
  if (cut) why = "is longer than the field's " + std::to_string(width) + " letters";
  if (changed) why += std::string(why.empty() ? "" : " and ") + "holds letters the tables lack";
  return why + ", and " + kind + " is compared as written";
}

// The length decides, not the size of text, because the caller may hold a shortened text: one of
// 100 characters is quoted by its first 40 even when fewer than 80 of them were passed.
std::string QuotedCell(std::string_view text, size_t length) {
  if (length <= kQuotedWhole) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, kQuotedStart)) + "...\" (" + std::to_string(length) +
         " characters)";
}

void RefuseCell(xml::XmlNode& element, const char* table, const char* field,
                const std::string& why) {
  if (innermost != nullptr)
    innermost->Refuse(CellPlace(element.Line(), xml::XmlNodeName(&element), table) + field + " " +
                      why);
}

void RefuseImport(std::string why) {
  if (innermost != nullptr) innermost->Refuse(std::move(why));
}

void RefuseElement(xml::XmlNode& element, const std::string& why) {
  std::string place;
  if (element.Line() > 0) place = "line " + std::to_string(element.Line()) + ", ";
  RefuseImport(place + "element " + xml::XmlNodeName(&element) + ": " + why);
}

void ReadNotedText(xml::XmlNode& element, const char* attribute, const char* table,
                   const char* field, char* target, size_t capacity) {
  xml::TextReading reading;
  // The reading is filled along with the text and holds what the text alone cannot show: its full
  // length, whether letters were replaced, and why it is refused.
  const char* text = element.AttributeText(attribute, 0, &reading);
  NoteReadText(element, table, field, text, reading, target, capacity);
}

void NoteReadText(xml::XmlNode& element, const char* table, const char* field, const char* text,
                  const xml::TextReading& reading, char* target, size_t capacity) {
  if (capacity == 0) return;
  // A date field keeps a date or nothing: an import refuses a text that is
  // no date rather than have the table store no date at all.
  if (std::string date; IsDateField(table, field) && reading.refused.empty()) {
    if (DateOfText(text, &date)) {
      CopyText(target, capacity, date.c_str());
      return;
    }
    // Only an import with a collector can be refused, and the member is then left empty. Without a
    // collector a text that is no date goes on to the plain copy below.
    if (innermost != nullptr) {
      target[0] = '\0';
      RefuseCell(
          element, table, field,
          QuotedCell(text, reading.length) + " is no date (yyyymmdd or yyyy-mm-dd: 20260212)");
      return;
    }
  }
  const size_t width = FieldWidth(table, field, capacity);
  const size_t length = std::min(std::strlen(text), width);
  // The length is at most the width, and the width at most capacity - 1, so the terminating zero
  // always has room. Bytes behind it keep what they held.
  std::memcpy(target, text, length);
  target[length] = '\0';
  if (innermost == nullptr) return;
  if (!reading.refused.empty()) {
    innermost->Refuse(CellPlace(element.Line(), xml::XmlNodeName(&element), table) + field +
                      " holds " + reading.refused);
  }
  // Compared with the length before any shortening: a text of 45 characters handed over as 30
  // still counts as cut in a field of 30.
  const bool cut = reading.length > width;
  if (!cut && !reading.altered) return;
  // A changed key is refused instead of noted, because the shortened or replaced text could match
  // the row of someone else.
  if (innermost->IsKey(table, field)) {
    // Quoted as written: the nearest letters would name another key.
    const std::string written = reading.altered ? reading.written : std::string(text);
    RefuseCell(
        element, table, field,
        QuotedCell(written, reading.length) + " " + KeyNotAsWritten(width, cut, reading.altered));
    return;
  }
  StoredTextNote note;
  note.element = xml::XmlNodeName(&element);
  note.line = element.Line();
  note.table = table;
  note.field = field;
  note.stored.assign(target, length);
  note.width = width;
  note.cut = cut;
  note.changed = reading.altered;
  innermost->Add(std::move(note));
}

// Expects a note with cut or changed set; with both, the two reasons stand in one pair of
// parentheses, separated by a semicolon.
std::string DescribeStoredText(const StoredTextNote& note) {
  std::string text = CellPlace(note.line, note.element, note.table, note.position) + note.field +
                     " stored as \"" + note.stored + "\" (";
  if (note.cut) text += "cut to the field's " + std::to_string(note.width) + " letters";
  if (note.cut && note.changed) text += "; ";
  if (note.changed)
    text += "letters the tables lack became the nearest they hold, ? where they have none";
  return text + ")";
}

std::string DescribeStoredTexts(const std::vector<StoredTextNote>& notes) {
  std::string text;
  for (const StoredTextNote& note : notes) text += DescribeStoredText(note) + "\n";
  return text;
}

}  // namespace skx::store
