// Records as elements of an exchange document. A record element carries one
// row of a table as attributes named by the table's fields; the table's own
// field mapper writes them (mode 'X') and reads them back (mode 'Y'), so the
// attribute list of every table lives in one place, the mapper.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/store/field_transfer.h"

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::exchange {

// A list element (no attributes) appended as the last child of the parent;
// none when the parent is none.
xml::XmlNode* AppendListElement(xml::XmlDocument& document, xml::XmlNode* parent,
                                std::string_view name);

// A record element appended as the last child of the parent and filled by the
// mapper in mode 'X'; none when the parent is none (nothing is written then).
template <typename Record>
xml::XmlNode* AppendRecordElement(xml::XmlDocument& document, xml::XmlNode* parent,
                                  std::string_view name,
                                  int32_t (*mapper)(char, Record*, store::TransferHandle),
                                  const Record& record) {
  xml::XmlNode* element = AppendListElement(document, parent, name);
  // The mapper's mode 'X' only reads the record.
  if (element != nullptr) mapper(store::XFER_TO_XML, const_cast<Record*>(&record), element);
  return element;
}

// Reads the element's attributes into the record by the mapper in mode 'Y':
// members without an attribute are left or emptied as the mapper's reading
// rule says, so callers clear or prepare the record first.
template <typename Record>
void ReadRecordElement(xml::XmlNode* element,
                       int32_t (*mapper)(char, Record*, store::TransferHandle), Record& record) {
  if (element != nullptr) mapper(store::XFER_FROM_XML, &record, element);
}

}  // namespace skx::exchange
