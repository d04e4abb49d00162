// What a document keeps besides its tree: the nodes that hang in no tree,
// and how the tree was read.
//
// libxml2 frees a node with its tree and has no reference counts, while our
// callers may still hold node objects for nodes that left the tree (an
// element created but never appended, the old children of an element whose
// text was replaced). Such nodes are parked here and freed with the document,
// so that no node object ever points at freed memory.
#pragma once

#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace skx::xml {

struct XmlDocState {
  std::vector<_xmlNode*> detached;
  // The tree was read with stand-ins for the characters no XML holds (see
  // xml_stand_ins.h).
  bool standIns = false;
};

// The state of the document the node belongs to, or null when that document
// was not made by this layer.
XmlDocState* StateOf(_xmlNode* node);

// Attaches state to a document (libxml2's slot for the application).
void AttachState(_xmlDoc* doc, XmlDocState* state);

// Parks a node that is in no tree now.
void KeepDetached(_xmlNode* node);

// Frees every parked node that is still in no tree, and forgets them all.
// Must run before the documents they came from are freed.
void FreeDetached(XmlDocState& state);

}  // namespace skx::xml
