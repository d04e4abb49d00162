/*
 * Fetches one attribute of a node as text through ReadAttribute and turns it into a cut text, a
 * character, an integer, a scaled 16-bit number or a date. The number readers return plain values,
 * while the text readers copy into readerBuffer, which the next of them overwrites. DomOf passes a
 * null node on as a null DOM pointer, so a missing node and a missing attribute both end as an
 * empty value and the single readers need no check of their own.
 */
#include "core/xml/xml_attribute_readers.h"

#include <libxml/tree.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/xml/xml_attribute_value.h"
#include "core/xml/xml_date_scan.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_text.h"
#include "platform/os/locale.h"

namespace skx::xml {
namespace {

char readerBuffer[256];

const char* ToBuffer(const std::string& text) {
  // One byte is kept for the zero: a text of 300 characters gives its first 255.
  const size_t n = std::min(text.size(), sizeof readerBuffer - 1);
  std::memcpy(readerBuffer, text.data(), n);
  readerBuffer[n] = '\0';
  return readerBuffer;
}

xmlNodePtr DomOf(const XmlNode* node) { return node != nullptr ? node->Dom() : nullptr; }

std::string ReadValue(const XmlNode* node, std::string_view name) {
  std::string value;
  ReadAttribute(DomOf(node), name, value);
  return value;
}

int16_t Scaled(const XmlNode* node, std::string_view name, double defaultValue, double factor,
               double limit) {
  const std::string value = ReadValue(node, name);
  const double v = HoldsNumber(value) ? LeadingDouble(value) : defaultValue;
  // The 0.1 absorbs binary rounding before the cut: 0.29 * 100 comes out just below 29, and adding
  // 0.1 makes it truncate to 29 instead of 28. At or below the limit it is subtracted, so -0.5 in
  // tenths gives -5.1 and then -5.
  const double scaled = std::trunc(v > limit ? v * factor + 0.1 : v * factor - 0.1);
  // The product can overflow to infinity even when the value is finite; that gives 0, not an end
  // of the range.
  if (!std::isfinite(scaled)) return 0;
  if (scaled > INT16_MAX) return INT16_MAX;
  if (scaled < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(scaled);
}

bool AllDigits(const std::string& text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string QualifiedName(xmlNsPtr ns, const xmlChar* name) {
  std::string qualified;
  if (ns != nullptr && ns->prefix != nullptr) {
    qualified = reinterpret_cast<const char*>(ns->prefix);
    qualified += ':';
  }
  if (name != nullptr) qualified += reinterpret_cast<const char*>(name);
  return FromXmlUtf8(reinterpret_cast<const xmlChar*>(qualified.c_str()));
}

}  // namespace

const char* XmlAttributeText(const XmlNode* node, std::string_view name, int32_t cut) {
  return ToBuffer(CutValue(ReadValue(node, name), cut));
}

char XmlAttributeChar(const XmlNode* node, std::string_view name, char defaultValue) {
  const std::string value = ReadValue(node, name);
  return value.empty() ? defaultValue : value[0];
}

int32_t XmlAttributeInt(const XmlNode* node, std::string_view name, int32_t defaultValue) {
  const std::string value = ReadValue(node, name);
  return HoldsNumber(value) ? LeadingInt(value) : defaultValue;
}

int32_t XmlAttributeLong(const XmlNode* node, std::string_view name, int32_t defaultValue) {
  return XmlAttributeInt(node, name, defaultValue);
}

int16_t XmlAttributeTenths(const XmlNode* node, std::string_view name, double defaultValue) {
  return Scaled(node, name, defaultValue, 10.0, -0.01);
}

int16_t XmlAttributeHundredths(const XmlNode* node, std::string_view name, double defaultValue) {
  return Scaled(node, name, defaultValue, 100.0, -0.001);
}

const char* XmlAttributeDate(const XmlNode* node, std::string_view name, std::string_view format,
                             std::string_view separator, std::string_view order) {
  const std::string value = ReadValue(node, name);
  if (value.empty()) return ToBuffer(value);

  int parts[3] = {0, 0, 0};
  char orderCode = '2';
  // Eight characters are "yyyyMMdd" only when they are all digits: a date
  // such as "15.03.19" is read in the locale's style like any other.
  if (value.size() == 8 && AllDigits(value)) {
    // All eight are digits, so stoi cannot throw: "20190315" gives 2019, 3 and 15 and keeps order
    // code '2', year first.
    parts[0] = std::stoi(value.substr(0, 4));
    parts[1] = std::stoi(value.substr(4, 2));
    parts[2] = std::stoi(value.substr(6, 2));
  } else {
    const os::DateLocale locale = os::UserDateLocale();
    const std::string pattern = format.empty() ? locale.short_date_pattern : std::string(format);
    const std::string sep = separator.empty() ? locale.date_separator : std::string(separator);
    // The locale's order is a number and becomes a digit character, 1 to '1', the same form as the
    // caller's code.
    orderCode = order.empty() ? static_cast<char>('0' + locale.date_order) : order[0];
    if (order.size() > 1) orderCode = '?';  // "0", "1" and "2" are the only codes
    ScanDateParts(value, sep, pattern.find("MMM") != std::string::npos, parts);
  }
  const std::string ymd = DatePartsToYmd(parts, orderCode);
  // An empty ymd means the parts made no date, and the text goes back as it was read.
  return ToBuffer(ymd.empty() ? value : ymd);
}

const char* XmlNodeName(const XmlNode* node) {
  xmlNodePtr dom = DomOf(node);
  if (dom == nullptr) return ToBuffer({});
  switch (dom->type) {
    case XML_ELEMENT_NODE:
      return ToBuffer(QualifiedName(dom->ns, dom->name));
    case XML_ATTRIBUTE_NODE:
      // An attribute node is really an xmlAttr, which shares only its leading fields with xmlNode,
      // so its namespace is read through its own type.
      return ToBuffer(QualifiedName(reinterpret_cast<xmlAttrPtr>(dom)->ns, dom->name));
    case XML_TEXT_NODE:
      return ToBuffer("#text");
    case XML_CDATA_SECTION_NODE:
      return ToBuffer("#cdata-section");
    case XML_COMMENT_NODE:
      return ToBuffer("#comment");
    case XML_DOCUMENT_NODE:
      return ToBuffer("#document");
    default:
      return ToBuffer(QualifiedName(nullptr, dom->name));
  }
}

int32_t XmlHasAttribute(const XmlNode* node, std::string_view name) {
  std::string value;
  // An attribute that is present but empty gives 1, a case XmlAttributeText cannot tell from a
  // missing one.
  return ReadAttribute(DomOf(node), name, value) ? 1 : 0;
}

}  // namespace skx::xml
