/*
 * Converts one record member to or from an XML attribute, choosing the conversion by a
 * one-character code. Writing formats the member into a stack buffer and sets the attribute in one
 * place after the switch, so a case that returns early leaves the element untouched. Reading
 * fetches the attribute's text once and parses it into the member by the same codes. A separate
 * check walks a record's mapping and names the first time attribute whose text does not fit.
 */
#include "core/store/field_transfer_xml.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/store/record_mappings.h"
#include "core/store/time_text.h"
#include "core/util/times.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_attribute_value.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_tree_ops.h"

namespace skx::store {

namespace {

// Longest text an attribute carries.
constexpr size_t kAttributeTextMax = 255;

void SetAttribute(xml::XmlNode& element, const char* name, const char* text) {
  xml::SetXmlAttribute(&element, name, text);
}

// The integer at the start of the text; false when the text does not start
// with one (the member then keeps its value).
bool LeadingInteger(const char* text, int32_t* value) {
  // This only tests the start: blanks, at most one sign, then a digit. " -7x" passes, while "",
  // "-" and "x7" fail.
  const char* p = text;
  while (*p == ' ') ++p;
  if (*p == '+' || *p == '-') ++p;
  if (*p < '0' || *p > '9') return false;
  *value = xml::LeadingInt(text);
  return true;
}

}  // namespace

void WriteXmlAttribute(const void* member, char code, xml::XmlNode& element, const char* name,
                       size_t capacity) {
  char text[kAttributeTextMax + 1];
  switch (code) {
    case '0':
    case 'L': {
      // Every value but 0: a stored -1 ("none") must not come back as 0.
      int32_t value = *static_cast<const int32_t*>(member);
      if (value == 0) return;
      std::snprintf(text, sizeof(text), "%d", value);
      break;
    }
    case 'I': {
      int16_t value = *static_cast<const int16_t*>(member);
      if (value == 0) return;
      std::snprintf(text, sizeof(text), "%d", value);
      break;
    }
    case '1':
      // The member holds tenths: 57 is written as "5.7". There is no early return, so 0 is written
      // too, as "0.0".
      std::snprintf(text, sizeof(text), "%2.1f", *static_cast<const int16_t*>(member) / 10.0);
      break;
    case '2':
      std::snprintf(text, sizeof(text), "%2.2f", *static_cast<const int16_t*>(member) / 100.0);
      break;
    case 'C': {
      // Every character but 0, those above 127 as well (the attribute holds
      // them converted like any text); control codes become a blank.
      auto letter = static_cast<unsigned char>(*static_cast<const char*>(member));
      if (letter == 0) return;
      // The unsigned type matters here: as a signed char, a letter above 127 would be negative and
      // would turn into a blank.
      text[0] = letter < ' ' ? ' ' : static_cast<char>(letter);
      text[1] = '\0';
      break;
    }
    case 'D': {
      double value = *static_cast<const double*>(member);
      // Written as a negated comparison so that NaN is left out along with zero and negative
      // values.
      if (!(value > 0)) return;
      std::snprintf(text, sizeof(text), "%f", value);
      break;
    }
    case 'S': {
      const char* value = static_cast<const char*>(member);
      // The member may fill its whole capacity without a terminator, so the scan is bounded. The
      // cut to 255 characters leaves the buffer's last byte for the terminator.
      size_t length = strnlen(value, capacity);
      if (length == 0) return;
      if (length > kAttributeTextMax) length = kAttributeTextMax;
      std::memcpy(text, value, length);
      text[length] = '\0';
      break;
    }
    case 'T':
      std::snprintf(text, sizeof(text), "%s",
                    TimeText(*static_cast<const int32_t*>(member)).c_str());
      break;
    default:  // memo texts never go to XML
      return;
  }
  SetAttribute(element, name, text);
}

void ReadXmlAttribute(void* member, char code, xml::XmlNode& element, const char* name,
                      size_t capacity) {
  const char* text = element.AttributeText(name, 0);
  switch (code) {
    case '0':
    case 'L': {
      // Text without a leading integer, a missing attribute included, leaves the integer members
      // as they were. Tenths, hundredths, characters, doubles and times are assigned on every
      // read.
      int32_t value;
      if (LeadingInteger(text, &value)) *static_cast<int32_t*>(member) = value;
      break;
    }
    case 'I': {
      int32_t value;
      if (LeadingInteger(text, &value))
        *static_cast<int16_t*>(member) = static_cast<int16_t>(value);
      break;
    }
    case '1':
      *static_cast<int16_t*>(member) = xml::XmlAttributeTenths(&element, name, 0.0);
      break;
    case '2':
      *static_cast<int16_t*>(member) = xml::XmlAttributeHundredths(&element, name, 0.0);
      break;
    case 'C':
      *static_cast<char*>(member) = xml::XmlAttributeChar(&element, name, 0);
      break;
    // strtod gives 0 when the text starts with no number, so an attribute the writer left out
    // comes back as 0.
    case 'D':
      *static_cast<double*>(member) = std::strtod(text, nullptr);
      break;
    case 'S': {
      // With capacity 0 the unsigned capacity - 1 below would wrap to a huge limit. A capacity of
      // 4 keeps "ABC" of "ABCDE".
      if (capacity == 0) break;
      size_t length = std::strlen(text);
      if (length > capacity - 1) length = capacity - 1;
      char* target = static_cast<char*>(member);
      std::memcpy(target, text, length);
      target[length] = '\0';
      break;
    }
    case 'T':
      *static_cast<int32_t*>(member) = TimeSeconds(text);
      break;
    default:  // memo members are not read from XML
      break;
  }
}

std::string UnfitTimeAttribute(const RecordMapping& mapping, xml::XmlNode& element) {
  for (const MemberMap& map : mapping.Maps()) {
    if (map.code != 'T') continue;
    // A dimension with nothing stored still counts as one, so a plain member is checked once;
    // stored counts of 3 and 0 check (0,0), (1,0) and (2,0).
    const int firstCount = map.dims[0].stored > 0 ? map.dims[0].stored : 1;
    const int secondCount = map.dims[1].stored > 0 ? map.dims[1].stored : 1;
    for (int i = 0; i < firstCount; ++i) {
      for (int k = 0; k < secondCount; ++k) {
        const std::string name = MapFieldName(map, i, k);
        if (!name.empty() && !HmsFits(element.AttributeText(name.c_str(), 0))) return name;
      }
    }
  }
  return {};
}

}  // namespace skx::store
