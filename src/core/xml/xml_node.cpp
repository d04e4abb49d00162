/*
 * Gives callers access to one libxml2 node. Selections run SelectXmlNodes from that node and wrap
 * the hits in new XmlNode objects owned by this one. AttributeText and AttributeChar share one
 * buffer per object, so a call to either overwrites the text returned before; the integer getters
 * read into a local string and leave it alone.
 */
#include "core/xml/xml_node.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>

#include "core/xml/xml_attribute_value.h"
#include "core/xml/xml_select.h"

namespace skx::xml {

XmlNode::XmlNode(_xmlNode* node) : node_(node) { valueText_[0] = '\0'; }

// The node itself belongs to its document and is not freed here.
XmlNode::~XmlNode() = default;

int32_t XmlNode::Line() const {
  if (node_ == nullptr) return 0;
  // libxml2 may answer with 0 or a negative number when it knows no line; both become 0.
  const long line = xmlGetLineNo(node_);
  return line > 0 ? static_cast<int32_t>(line) : 0;
}

// Makes a new wrapper even for a node wrapped before, so repeated selections add to children_
// until this object dies. Growth of the vector moves the unique_ptrs, not the objects, and
// pointers handed out earlier stay valid.
XmlNode* XmlNode::Adopt(_xmlNode* node) {
  children_.push_back(std::make_unique<XmlNode>(node));
  return children_.back().get();
}

XmlNode* XmlNode::SelectSingleNode(std::string_view expression) {
  const auto found = SelectXmlNodes(node_, expression);
  return found.empty() ? nullptr : Adopt(found.front());
}

std::vector<XmlNode*> XmlNode::SelectNodes(std::string_view expression) {
  std::vector<XmlNode*> result;
  for (_xmlNode* node : SelectXmlNodes(node_, expression)) result.push_back(Adopt(node));
  return result;
}

const char* XmlNode::AttributeText(std::string_view name, int32_t cut) {
  return AttributeText(name, cut, nullptr);
}

const char* XmlNode::AttributeText(std::string_view name, int32_t cut, TextReading* reading) {
  std::string value;
  ReadAttribute(node_, name, value, reading);
  value = CutValue(std::move(value), cut);
  // The buffer needs one byte beyond the longest value for the closing zero; the copy below relies
  // on CutValue keeping to that maximum.
  static_assert(sizeof valueText_ > kAttributeValueMax);
  std::memcpy(valueText_, value.data(), value.size());
  valueText_[value.size()] = '\0';
  return valueText_;
}

char XmlNode::AttributeChar(std::string_view name, char defaultValue) {
  const char* text = AttributeText(name, 0);
  return text[0] != '\0' ? text[0] : defaultValue;
}

int32_t XmlNode::AttributeInt(std::string_view name, int32_t defaultValue) {
  std::string value;
  ReadAttribute(node_, name, value);
  return HoldsNumber(value) ? LeadingInt(value) : defaultValue;
}

int32_t XmlNode::AttributeLong(std::string_view name, int32_t defaultValue) {
  return AttributeInt(name, defaultValue);
}

}  // namespace skx::xml
