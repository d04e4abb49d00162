/*
 * Moves nodes within one libxml2 document by editing its tree links. An append runs its checks
 * first and unlinks the child only afterwards, so a refusal leaves the tree as it was. Emptying a
 * node unlinks its children one by one and hands them to KeepDetached, because an unlinked node is
 * no longer reached when the document's tree is freed.
 */
#include "core/xml/xml_link.h"

#include <libxml/tree.h>

#include "core/xml/xml_doc_state.h"

namespace skx::xml {
namespace {

bool IsContent(xmlNodePtr node) {
  switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
    case XML_ENTITY_REF_NODE:
      return true;
    default:
      return false;
  }
}

xmlDocPtr DocumentOf(xmlNodePtr node) {
  return node->type == XML_DOCUMENT_NODE ? reinterpret_cast<xmlDocPtr>(node) : node->doc;
}

bool HasElementChild(xmlNodePtr node) {
  for (xmlNodePtr c = node->children; c != nullptr; c = c->next) {
    if (c->type == XML_ELEMENT_NODE) return true;
  }
  return false;
}

}  // namespace

bool AppendAsLastChild(_xmlNode* parent, _xmlNode* child) {
  if (parent == nullptr || child == nullptr || !IsContent(child)) return false;
  const bool toDocument = parent->type == XML_DOCUMENT_NODE;
  if (!toDocument && parent->type != XML_ELEMENT_NODE) return false;
  if (DocumentOf(parent) == nullptr || DocumentOf(parent) != child->doc) return false;
  // The walk starts at the parent itself, so appending a node to itself is refused too. Either
  // case would close a ring in the tree.
  for (xmlNodePtr up = parent; up != nullptr; up = up->parent) {
    if (up == child) return false;
  }
  // The parent test lets the present root element move to the end, for instance behind a trailing
  // comment, while a second root is refused.
  if (toDocument && child->type == XML_ELEMENT_NODE && child->parent != parent &&
      HasElementChild(parent)) {
    return false;
  }
  if (toDocument && child->type != XML_ELEMENT_NODE && child->type != XML_COMMENT_NODE &&
      child->type != XML_PI_NODE) {
    return false;
  }

  // Must come before parent->last is read: if the child is already the last one, unlinking moves
  // last back to its predecessor, and the child is not linked to itself.
  xmlUnlinkNode(child);
  // Linked by hand: xmlAddChild would merge adjacent texts and free the
  // child, leaving the caller's node object pointing at freed memory.
  child->parent = parent;
  child->next = nullptr;
  child->prev = parent->last;
  if (parent->last != nullptr) {
    parent->last->next = child;
  } else {
    parent->children = child;
  }
  parent->last = child;
  // The moved subtree may use namespaces declared on its old ancestors; this finds or adds
  // matching declarations at the new place.
  if (child->type == XML_ELEMENT_NODE) xmlReconciliateNs(child->doc, child);
  return true;
}

void DetachChildren(_xmlNode* node) {
  if (node == nullptr) return;
  while (node->children != nullptr) {
    xmlNodePtr child = node->children;
    xmlUnlinkNode(child);
    KeepDetached(child);
  }
}

}  // namespace skx::xml
