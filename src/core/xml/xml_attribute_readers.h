// Readers that turn attribute texts of a node into the program's values.
//
// The text results (XmlAttributeText, XmlAttributeDate, XmlNodeName) share
// one buffer of 256 characters: each call overwrites it, so callers copy a
// text before the next reader call. User-interface thread only. A null or
// empty node, an empty name or a missing attribute never fails: it gives an
// empty text, the default or 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace skx::xml {

class XmlNode;

// The value (at most 255 characters), cut to cut characters when cut >= 1.
// An attribute name longer than 63 characters is cut to 63.
const char* XmlAttributeText(const XmlNode* node, std::string_view name, int32_t cut);

// First character of the value; the default when the value is empty.
char XmlAttributeChar(const XmlNode* node, std::string_view name, char defaultValue);

// The value as a decimal integer when its first 19 characters compare
// greater than a single blank; else the default.
int32_t XmlAttributeInt(const XmlNode* node, std::string_view name, int32_t defaultValue);
int32_t XmlAttributeLong(const XmlNode* node, std::string_view name, int32_t defaultValue);

// The value (or the default, under the rule of XmlAttributeInt) times 10 or
// 100, with 0.1 added before truncation toward zero when it is greater than
// -0.01 (tenths) or -0.001 (hundredths) and subtracted otherwise. Results
// beyond the 16-bit range are held at its ends.
int16_t XmlAttributeTenths(const XmlNode* node, std::string_view name, double defaultValue);
int16_t XmlAttributeHundredths(const XmlNode* node, std::string_view name, double defaultValue);

// The date in the value as "yyyyMMdd": eight digits are year, month, day;
// other values are read in the given short-date format (month names when it
// holds "MMM"), separator and order code ("0" month-day-year, "1"
// day-month-year, "2" year-month-day), each taken from the user's locale
// when empty. Years below 20 count as 20xx, 20 to 99 as 19xx. A value that
// is no date stays as it is; an empty value gives an empty text.
const char* XmlAttributeDate(const XmlNode* node, std::string_view name, std::string_view format,
                             std::string_view separator, std::string_view order);

// The node's name as the DOM gives it ("p:name" for prefixed elements and
// attributes, "#text", "#comment" ...); empty for an empty node.
const char* XmlNodeName(const XmlNode* node);

// 1 when the node is not empty, the name is not empty and the node has that
// attribute; else 0.
int32_t XmlHasAttribute(const XmlNode* node, std::string_view name);

}  // namespace skx::xml
