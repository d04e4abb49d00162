/*
 * Finds an attribute on a libxml2 element, converts its value from UTF-8 and notes in TextReading
 * what was met on the way; the number helpers read the start of such a value. A refused character
 * is also told to the innermost ControlCharacterWatch of the thread, if there is one.
 */
#include "core/xml/xml_attribute_value.h"

#include <libxml/tree.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "core/util/conversions.h"
#include "core/xml/xml_doc_state.h"
#include "core/xml/xml_stand_ins.h"
#include "core/xml/xml_text.h"
#include "platform/os/paths.h"

namespace skx::xml {
namespace {

constexpr size_t kNumberChars = 19;

// A prefixed attribute matches only with its prefix: "ev:id" fits prefix "ev" and local name "id",
// while "id" alone does not.
bool SameQualifiedName(xmlAttrPtr attr, const std::string& name) {
  const auto* local = reinterpret_cast<const char*>(attr->name);
  if (attr->ns != nullptr && attr->ns->prefix != nullptr) {
    const auto* prefix = reinterpret_cast<const char*>(attr->ns->prefix);
    const size_t p = std::strlen(prefix);
    return name.size() > p && name.compare(0, p, prefix) == 0 && name[p] == ':' &&
           name.compare(p + 1, std::string::npos, local) == 0;
  }
  return name == local;
}

thread_local ControlCharacterWatch* watching = nullptr;

std::string_view NumberPart(std::string_view value) {
  return value.substr(0, std::min(value.size(), kNumberChars));
}

}  // namespace

// Watches nest: each keeps the one before it and the destructor puts that back, so they must end
// in reverse order on the thread that made them.
ControlCharacterWatch::ControlCharacterWatch() : outer_(watching) { watching = this; }

ControlCharacterWatch::~ControlCharacterWatch() { watching = outer_; }

void ControlCharacterWatch::Saw(std::string what) {
  // Only the first report is kept; later ones are dropped.
  if (first_.empty()) first_ = std::move(what);
}

bool ReadAttribute(_xmlNode* node, std::string_view name, std::string& value,
                   TextReading* reading) {
  TextReading read;
  if (reading == nullptr) reading = &read;
  *reading = TextReading{};
  value.clear();
  if (node == nullptr || node->type != XML_ELEMENT_NODE || name.empty()) return false;
  const std::string wanted = ToXmlUtf8(name.substr(0, std::min(name.size(), kAttributeNameMax)));
  for (xmlAttrPtr attr = node->properties; attr != nullptr; attr = attr->next) {
    if (!SameQualifiedName(attr, wanted)) continue;
    xmlChar* utf8 = xmlNodeListGetString(node->doc, attr->children, 1);
    if (utf8 != nullptr) {
      const XmlDocState* state = StateOf(node);
      reading->refused =
          RefusedCharacterIn(reinterpret_cast<char*>(utf8), state != nullptr && state->standIns);
    }
    if (!reading->refused.empty() && watching != nullptr)
      watching->Saw(CharacterPlace(node, name) + " holds " + reading->refused);
    value = FromXmlUtf8(utf8, &reading->altered);
    if (reading->altered && utf8 != nullptr)
      reading->written = os::TextAsWritten(reinterpret_cast<const char*>(utf8));
    xmlFree(utf8);
    // Taken before the cut, so the caller can tell that the value was longer.
    reading->length = value.size();
    if (value.size() > kAttributeValueMax) value.resize(kAttributeValueMax);
    return true;
  }
  return false;
}

std::string CutValue(std::string value, int32_t cut) {
  if (cut > 0 && value.size() > static_cast<size_t>(cut)) value.resize(static_cast<size_t>(cut));
  return value;
}

bool HoldsNumber(std::string_view value) {
  const std::string part(NumberPart(value));
  // An empty value and a single blank fail, as does a leading tab, which sorts below the blank.
  // "abc" passes, and LeadingDouble then gives 0 instead of the caller's default.
  return std::strcmp(part.c_str(), " ") > 0;
}

int32_t LeadingInt(std::string_view value) {
  const std::string part(NumberPart(value));
  return TextToInt(part.c_str());
}

double LeadingDouble(std::string_view value) {
  // from_chars reads the decimal point whatever locale Qt may have set.
  std::string_view part = NumberPart(value);
  while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
  // from_chars accepts a leading minus but no plus.
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  double d = 0.0;
  const auto result = std::from_chars(part.data(), part.data() + part.size(), d);
  if (result.ec != std::errc() || !std::isfinite(d)) return 0.0;
  return d;
}

}  // namespace skx::xml
