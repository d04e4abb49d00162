#include "core/xml/xml_doc_state.h"

#include <libxml/tree.h>

#include <algorithm>

namespace skx::xml {

XmlDocState* StateOf(_xmlNode* node) {
  if (node == nullptr || node->doc == nullptr) return nullptr;
  return static_cast<XmlDocState*>(node->doc->_private);
}

void AttachState(_xmlDoc* doc, XmlDocState* state) {
  if (doc != nullptr) doc->_private = state;
}

void KeepDetached(_xmlNode* node) {
  if (node == nullptr) return;
  if (XmlDocState* state = StateOf(node)) {
    state->detached.push_back(node);
  } else {
    xmlFreeNode(node);
  }
}

void FreeDetached(XmlDocState& state) {
  // Decide first, free afterwards: freeing one subtree may free another
  // parked node that was appended into it.
  std::vector<_xmlNode*> roots;
  for (_xmlNode* node : state.detached) {
    if (node->parent == nullptr) roots.push_back(node);
  }
  std::sort(roots.begin(), roots.end());
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  for (_xmlNode* node : roots) xmlFreeNode(node);
  state.detached.clear();
}

}  // namespace skx::xml
