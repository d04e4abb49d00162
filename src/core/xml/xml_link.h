// Moving a node to the end of a parent's children, as DOM's appendChild does.
#pragma once

struct _xmlNode;

namespace skx::xml {

// Takes the child out of wherever it is and makes it the parent's last
// child. The parent is an element or a document node; the child must come
// from the same document, be content (element, text, CDATA, comment,
// processing instruction, entity reference) and must not be the parent or
// one of its ancestors; a document takes one element at most. Returns false
// and changes nothing when any of this does not hold.
[[nodiscard]] bool AppendAsLastChild(_xmlNode* parent, _xmlNode* child);

// Takes every child out of the node and parks them with the document (the
// caller's node objects for them stay valid).
void DetachChildren(_xmlNode* node);

}  // namespace skx::xml
