// The XML side of TransferField: one member to or from an attribute of an
// element; the attribute is named like the field.
#pragma once

#include <cstddef>
#include <string>

namespace skx::xml {
class XmlNode;
}

namespace skx::store {

// Mode 'X': sets the attribute from the member; codes that write nothing for
// an empty value leave the element without the attribute. Integers are
// written unless 0 (negative ones too), characters unless 0 (those above 127
// too), doubles when greater than 0, texts when not empty; tenths,
// hundredths and times always.
void WriteXmlAttribute(const void* member, char code, xml::XmlNode& element, const char* name,
                       size_t capacity);

// Mode 'Y': a missing attribute reads as an empty text.
void ReadXmlAttribute(void* member, char code, xml::XmlNode& element, const char* name,
                      size_t capacity);

struct RecordMapping;

// The name of the first time attribute of the element that no time field
// keeps (see HmsFits), empty when every one fits.
std::string UnfitTimeAttribute(const RecordMapping& mapping, xml::XmlNode& element);

}  // namespace skx::store
