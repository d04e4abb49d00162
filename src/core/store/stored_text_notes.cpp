#include "core/store/stored_text_notes.h"

#include <algorithm>
#include <cstring>

#include "core/store/table_descriptions.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_attribute_value.h"
#include "core/xml/xml_node.h"

namespace skx::store {

namespace {

thread_local StoredTextNotes* innermost = nullptr;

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

}  // namespace

StoredTextNotes::StoredTextNotes() : outer_(innermost) { innermost = this; }

StoredTextNotes::~StoredTextNotes() { innermost = outer_; }

void StoredTextNotes::Add(StoredTextNote note) {
  for (const StoredTextNote& known : notes_) {
    if (known.line == note.line && known.element == note.element && known.field == note.field &&
        known.stored == note.stored)
      return;
  }
  notes_.push_back(std::move(note));
}

void StoredTextNotes::Refuse(std::string why) {
  if (refusal_.empty()) refusal_ = std::move(why);
}

void ReadNotedText(xml::XmlNode& element, const char* attribute, const char* table,
                   const char* field, char* target, size_t capacity) {
  if (capacity == 0) return;
  xml::TextReading reading;
  const char* text = element.AttributeText(attribute, 0, &reading);
  const size_t width = FieldWidth(table, field, capacity);
  const size_t length = std::min(std::strlen(text), width);
  std::memcpy(target, text, length);
  target[length] = '\0';
  if (innermost == nullptr) return;
  if (!reading.control.empty()) {
    innermost->Refuse(CellPlace(element.Line(), xml::XmlNodeName(&element), table) + field +
                      " holds the control character " + reading.control);
  }
  const bool cut = reading.length > width;
  if (!cut && !reading.altered) return;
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
