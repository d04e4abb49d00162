// One node of an XML document, as handed out by XmlDocument and by other
// nodes.
//
// A node object belongs to the document or node whose operation returned it
// and is freed with that owner; callers never free one. The same holds for
// the node objects this node's selections return: they live in children and
// die with this node.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct _xmlNode;

namespace skx::xml {

struct TextReading;

class XmlNode {
 public:
  // Wraps a node of a document (may be null: an empty node).
  explicit XmlNode(_xmlNode* node);
  ~XmlNode();
  XmlNode(const XmlNode&) = delete;
  XmlNode& operator=(const XmlNode&) = delete;

  // Selections by XPath relative to this node; results are owned by this node.
  XmlNode* SelectSingleNode(std::string_view expression);
  std::vector<XmlNode*> SelectNodes(std::string_view expression);

  // The attribute's value in this node's buffer (at most 255 characters),
  // cut to cut characters when cut > 0; empty when the node is empty, the
  // name is empty or the attribute is missing. Valid until the next call.
  const char* AttributeText(std::string_view name, int32_t cut);
  // The same, telling how the value was read (see TextReading).
  const char* AttributeText(std::string_view name, int32_t cut, TextReading* reading);
  // First character of the value, or the default when the value is empty.
  char AttributeChar(std::string_view name, char defaultValue);
  // The value read as a decimal integer when it is neither empty nor a
  // single blank; else the default. Only the first 19 characters count.
  int32_t AttributeInt(std::string_view name, int32_t defaultValue);
  int32_t AttributeLong(std::string_view name, int32_t defaultValue);

  // The line of the file the node starts on, as an editor numbers it; 0
  // when unknown (an empty node, a node built in memory).
  int32_t Line() const;

  // The wrapped libxml2 node, for this layer and its tests.
  _xmlNode* Dom() const { return node_; }

 private:
  XmlNode* Adopt(_xmlNode* node);

  _xmlNode* node_;
  char valueText_[256];
  std::vector<std::unique_ptr<XmlNode>> children_;
};

}  // namespace skx::xml
