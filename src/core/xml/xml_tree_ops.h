// Building a tree: the free operations on node objects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace skx::xml {

class XmlNode;

// Moves the child's node to the end of the parent's children (taking it out
// of its old place first). Nothing happens when either is none or empty,
// when they belong to different documents, or when the child is the parent
// or one of its ancestors.
void AppendXmlChild(XmlNode* parent, XmlNode* child);

// Sets the attribute of an element, or replaces its value where it stands
// (attributes keep the order in which they were first set). Nothing happens
// for a node that is not an element or a name XML does not allow.
void SetXmlAttribute(XmlNode* element, std::string_view name, std::string_view value);
void SetXmlAttribute(XmlNode* element, std::string_view name, const char* value);
void SetXmlAttribute(XmlNode* element, std::string_view name, const std::string& value);
void SetXmlAttribute(XmlNode* element, std::string_view name, int32_t value);

// Replaces the node's text content: an element or attribute loses its
// children and holds the text alone; a text, comment or processing
// instruction gets the text as its content.
void SetXmlText(XmlNode* node, std::string_view text);

}  // namespace skx::xml
