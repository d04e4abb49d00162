/*
 * Wraps one libxml2 tree and owns the node objects handed out for it. New content, whether loaded
 * or empty, goes in through Replace, which drops the old node objects, the parked nodes and the
 * old tree in that order. Lookups and creations hand out their nodes through Adopt. A failed load
 * ends in CreateDom, so the document can be used again afterwards.
 */
#include "core/xml/xml_document.h"

#include <libxml/tree.h>

#include <filesystem>

#include "core/log/log.h"
#include "core/util/conversions.h"
#include "core/xml/xml_doc_state.h"
#include "core/xml/xml_error.h"
#include "core/xml/xml_file_io.h"
#include "core/xml/xml_init.h"
#include "core/xml/xml_link.h"
#include "core/xml/xml_log.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_parse.h"
#include "core/xml/xml_schema.h"
#include "core/xml/xml_select.h"
#include "core/xml/xml_serialize.h"
#include "core/xml/xml_stand_ins.h"
#include "core/xml/xml_text.h"
#include "core/xml/xml_tree_ops.h"
#include "platform/os/cp1252.h"

namespace skx::xml {
namespace {

// libxml2 lays out xmlDoc and xmlNode with the same leading fields, so a document can stand where
// a parent or context node is expected.
xmlNodePtr AsNode(xmlDocPtr doc) { return reinterpret_cast<xmlNodePtr>(doc); }

}  // namespace

XmlDocument::XmlDocument() : state_(std::make_unique<XmlDocState>()) { CreateDom(); }

// The node objects go first, while the nodes they point to still exist.
XmlDocument::~XmlDocument() {
  ClearNodes();
  FreeTrees();
}

std::unique_ptr<XmlDocument> XmlDocument::XmlDocumentWithSchema(std::string_view schemaFile) {
  auto document = std::make_unique<XmlDocument>();
  const std::string path(schemaFile);
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as missing instead of throwing.
  if (!std::filesystem::is_regular_file(NativeXmlPath(path), ec)) {
    XmlLog(LOG_NOTICE, "Could not find odf2.xsd for Validation.");
    return document;
  }
  std::string reason;
  document->schema_ = LoadXmlSchema(path, reason);
  if (document->schema_) {
    document->validateOnSave_ = 1;
  } else {
    XmlLog(LOG_NOTICE, reason);
  }
  return document;
}

void XmlDocument::FreeTrees() {
  FreeDetached(*state_);  // before the documents their names may live in
  if (document_ != nullptr) xmlFreeDoc(document_);
  document_ = nullptr;
}

void XmlDocument::Replace(_xmlDoc* doc) {
  AttachState(doc, state_.get());
  state_->standIns = false;
  ClearNodes();
  FreeTrees();
  document_ = doc;
}

void XmlDocument::CreateDom() {
  InitXmlLayer();
  xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  // Thrown before Replace, so the old tree and its node objects are still intact.
  if (doc == nullptr) throw XmlError("Cannot create an XML document (out of memory)");
  Replace(doc);
}

void XmlDocument::ClearNodes() { nodes_.clear(); }

// Makes a new object on each call, so selecting one node twice gives two pointers, and the list
// grows until ClearNodes. Growth moves only the unique_ptrs, so pointers already handed out stay
// valid.
XmlNode* XmlDocument::Adopt(_xmlNode* node) {
  nodes_.push_back(std::make_unique<XmlNode>(node));
  return nodes_.back().get();
}

XmlNode* XmlDocument::CreateElement(std::string_view name) {
  const std::string utf8 = ToXmlUtf8(name);
  const auto* xname = reinterpret_cast<const xmlChar*>(utf8.c_str());
  // xmlValidateName returns 0 for a valid name, and its second argument of 0 forbids blanks around
  // it.
  if (utf8.empty() || xmlValidateName(xname, 0) != 0) return nullptr;
  xmlNodePtr node = xmlNewDocNode(document_, nullptr, xname, nullptr);
  if (node == nullptr) return nullptr;
  // Relies on the state that Replace attached: for a document without one, KeepDetached would free
  // the node and Adopt would wrap freed memory.
  KeepDetached(node);  // freed with the document unless it joins the tree
  return Adopt(node);
}

// The node's entry in the parked list is not removed; FreeDetached skips it because it then has a
// parent.
void XmlDocument::AppendChild(XmlNode* node) {
  if (node == nullptr) return;
  (void)AppendAsLastChild(AsNode(document_), node->Dom());  // a refused node stays detached
}

XmlNode* XmlDocument::FirstChild() {
  if (document_ == nullptr || document_->children == nullptr) return nullptr;
  return Adopt(document_->children);
}

// The name is tried as an XPath expression first and as an element name second. So "a[1]" can find
// an element but never create one, because CreateElement refuses it.
XmlNode* XmlDocument::ChildElement(XmlNode* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  if (XmlNode* found = parent->SelectSingleNode(name)) return found;
  XmlNode* created = CreateElement(name);
  if (created == nullptr) return nullptr;
  AppendXmlChild(parent, created);
  return created;
}

// The path starts below the first child and does not name it: "a/b" takes or creates a under it,
// then b under a. When a later piece fails, nothing done for the earlier ones is undone.
XmlNode* XmlDocument::CreatePath(std::string_view path) {
  std::vector<std::string> pieces;  // empty pieces kept: "a//b" fails on ""
  SplitText(std::string(path).c_str(), "/", pieces);
  XmlNode* node = FirstChild();
  for (const std::string& piece : pieces) {
    if (node == nullptr) return nullptr;
    node = ChildElement(node, piece);
  }
  return node;
}

XmlNode* XmlDocument::SelectSingleNode(std::string_view expression) {
  const auto found = SelectXmlNodes(AsNode(document_), expression);
  return found.empty() ? nullptr : Adopt(found.front());
}

std::vector<XmlNode*> XmlDocument::SelectNodes(std::string_view expression) {
  std::vector<XmlNode*> result;
  for (xmlNodePtr node : SelectXmlNodes(AsNode(document_), expression)) {
    result.push_back(Adopt(node));
  }
  return result;
}

const char* XmlDocument::XmlText() {
  xmlText_ = SerializeXmlDocument(document_, XmlForm::kMessage);
  return xmlText_.c_str();
}

int32_t XmlDocument::Load(std::string_view path, bool standIns) {
  const std::string file(path);
  std::string bytes;
  std::string reason;
  xmlDocPtr doc = nullptr;
  bool stoodIn = false;
  if (ReadXmlFile(file, XmlInputLimit(), bytes, reason)) {
    // Changes the raw bytes, so it has to run before the parser sees them.
    stoodIn = standIns && StandInExcludedReferences(bytes);
    doc = ParseXmlSafely(bytes, XmlInputEncoding::kDeclared, NativeXmlPath(file), reason);
  }
  // Reached with a null doc both when the file could not be read and when it did not parse; reason
  // tells which.
  if (doc == nullptr) {
    XmlLog(LOG_NOTICE, reason);
    CreateDom();
    loadFailureReason_ = reason;
    return -1;
  }
  Replace(doc);
  // Has to follow Replace, which clears the flag.
  state_->standIns = stoodIn;
  loadFailureReason_.clear();
  return 1;
}

// Leaves loadFailureReason_ alone, so LoadFailureReason still speaks of the last Load.
int32_t XmlDocument::LoadXml(std::string_view text) {
  std::string reason;
  bool overLimit = false;
  xmlDocPtr doc =
      ParseXmlSafely(os::Cp1252ToUtf8(text), XmlInputEncoding::kUtf8, {}, reason, &overLimit);
  if (doc == nullptr) {
    // A malformed text is the caller's to judge; a refused hostile one is logged.
    if (overLimit) XmlLog(LOG_NOTICE, reason);
    CreateDom();
    return -1;
  }
  Replace(doc);
  return 0;
}

void XmlDocument::Save(std::string_view path) {
  std::string reason;
  if (!WriteXmlFile(std::string(path), SerializeXmlDocument(document_, XmlForm::kFile), reason)) {
    throw XmlError(reason);
  }
  if (validateOnSave_ == 1 && schema_ && !ValidateXmlDocument(*schema_, document_, reason)) {
    XmlLog(LOG_NOTICE, reason);
  }
}

void DeleteXmlDocument(XmlDocument* document) { delete document; }

}  // namespace skx::xml
