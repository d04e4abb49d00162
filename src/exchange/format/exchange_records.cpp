/*
 * Creates an element and hangs it under the parent. The parent is tested first, so without one no
 * element is created at all.
 */
#include "exchange/format/exchange_records.h"

#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"

namespace skx::exchange {

xml::XmlNode* AppendListElement(xml::XmlDocument& document, xml::XmlNode* parent,
                                std::string_view name) {
  if (parent == nullptr) return nullptr;
  xml::XmlNode* element = document.CreateElement(name);
  if (element == nullptr) return nullptr;
  xml::AppendXmlChild(parent, element);
  return element;
}

}  // namespace skx::exchange
