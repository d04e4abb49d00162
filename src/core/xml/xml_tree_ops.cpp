/*
 * Edits a libxml2 tree through the program's node objects. Each operation first checks that the
 * object has a node of a fitting type and otherwise returns without a word; text then goes through
 * ToXmlUtf8 before libxml2 sees it.
 */
#include "core/xml/xml_tree_ops.h"

#include <libxml/tree.h>

#include "core/xml/xml_link.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_text.h"

namespace skx::xml {
namespace {

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

}  // namespace

void AppendXmlChild(XmlNode* parent, XmlNode* child) {
  if (parent == nullptr || child == nullptr) return;
  if (parent->Dom() == nullptr || parent->Dom()->type != XML_ELEMENT_NODE) return;
  (void)AppendAsLastChild(parent->Dom(), child->Dom());  // a refused child stays detached
}

void SetXmlAttribute(XmlNode* element, std::string_view name, std::string_view value) {
  if (element == nullptr) return;
  xmlNodePtr node = element->Dom();
  if (node == nullptr || node->type != XML_ELEMENT_NODE) return;
  const std::string utf8Name = ToXmlUtf8(name);
  // The name is tested as converted, so one that was only control characters is empty by now; the
  // 0 allows no blanks around it.
  if (utf8Name.empty() || xmlValidateQName(X(utf8Name), 0) != 0) return;
  xmlSetProp(node, X(utf8Name), X(ToXmlUtf8(value)));
}

void SetXmlAttribute(XmlNode* element, std::string_view name, const char* value) {
  // A null value sets the attribute to an empty text; it does not remove it.
  SetXmlAttribute(element, name, std::string_view(value != nullptr ? value : ""));
}

void SetXmlAttribute(XmlNode* element, std::string_view name, const std::string& value) {
  SetXmlAttribute(element, name, std::string_view(value));
}

void SetXmlAttribute(XmlNode* element, std::string_view name, int32_t value) {
  SetXmlAttribute(element, name, std::string_view(std::to_string(value)));
}

void SetXmlText(XmlNode* node, std::string_view text) {
  if (node == nullptr || node->Dom() == nullptr) return;
  xmlNodePtr target = node->Dom();
  const std::string utf8 = ToXmlUtf8(text);
  switch (target->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: {
      // The old children must come off before children and last are overwritten, or they would
      // name a parent that no longer leads to them.
      DetachChildren(target);
      if (utf8.empty()) return;
      // xmlNewDocText takes its text literally, so "A & B" needs no escaping here.
      xmlNodePtr textNode = xmlNewDocText(target->doc, X(utf8));
      if (textNode == nullptr) return;
      textNode->parent = target;
      target->children = textNode;
      target->last = textNode;
      return;
    }
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
      xmlNodeSetContent(target, X(utf8));
      return;
    default:
      return;
  }
}

}  // namespace skx::xml
