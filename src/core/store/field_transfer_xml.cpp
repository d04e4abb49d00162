#include "core/store/field_transfer_xml.h"

namespace skx::store {

// Stand-in until the XML layer is there: nothing is transferred.
void WriteXmlAttribute(const void*, char, xml::XmlNode&, const char*) {}
void ReadXmlAttribute(void*, char, xml::XmlNode&, const char*, size_t) {}

}  // namespace skx::store
