// One XML document and the node objects it has handed out.
//
// Every node object that a document operation returns belongs to the
// document and is freed with it; callers never free one. Node objects stay
// valid until the document is destroyed, loaded again or emptied (Load,
// LoadXml, CreateDom, ClearNodes), also when their node leaves the tree or
// a created element is never appended. So a document reused for message
// after message holds only the last message's tree and nodes.
//
// Texts cross this interface as the program's Windows-1252 texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace skx::xml {

class XmlNode;
class XmlSchema;
struct XmlDocState;

class XmlDocument {
 public:
  // An empty document; no validation on saving. Throws XmlError when no
  // document can be made.
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // An empty document that validates itself after each Save against the
  // schema file (Windows-1252 path). When the file is missing this is
  // logged ("Could not find odf2.xsd for Validation.") and the document
  // saves without validation; the same when the schema cannot be compiled.
  static std::unique_ptr<XmlDocument> XmlDocumentWithSchema(std::string_view schemaFile);

  // A new element, not yet in the tree; none when the name is not a valid
  // XML name.
  XmlNode* CreateElement(std::string_view name);
  // Appends the node to the document itself (the root element, comments,
  // processing instructions); a second root element is refused.
  void AppendChild(XmlNode* node);
  // The document's first child, none when the document is empty.
  XmlNode* FirstChild();
  // The first child of parent that the name (a relative XPath expression)
  // selects; when none, a new element of that name appended to parent.
  XmlNode* ChildElement(XmlNode* parent, std::string_view name);
  // Takes or creates each element of the "/"-separated path below the
  // document's first child and returns the last one; none when the document
  // is empty or a piece of the path is no valid name.
  XmlNode* CreatePath(std::string_view path);

  XmlNode* SelectSingleNode(std::string_view expression);
  std::vector<XmlNode*> SelectNodes(std::string_view expression);

  // The document as one line of Windows-1252 text (the message form, see
  // xml_serialize.h), kept until the next call.
  const char* XmlText();

  // Reads the file, replacing the content: 1 = loaded; -1 = not loaded, the
  // reason is logged (severity 5) and the document is empty. With standIns
  // the characters no XML holds, given by number, are read as their
  // stand-ins (xml_stand_ins.h) instead of refusing the file.
  [[nodiscard]] int32_t Load(std::string_view path, bool standIns = false);
  // Why the last Load failed (the text it logged); empty after a success.
  const std::string& LoadFailureReason() const { return loadFailureReason_; }
  // Reads the Windows-1252 text, replacing the content: 0 = loaded; -1 = not
  // loaded (nothing is logged) and the document is empty. An empty text
  // empties the document.
  [[nodiscard]] int32_t LoadXml(std::string_view text);
  // Writes the file form (see xml_serialize.h); then, when the document has
  // a schema, validates the document and logs the reason of a failure
  // (severity 5), the file staying written. Throws XmlError when the file
  // cannot be written.
  void Save(std::string_view path);

  // Frees every node object handed out by the document.
  void ClearNodes();
  // Replaces the content by an empty document, freeing every node object.
  // Throws XmlError on failure.
  void CreateDom();

  int32_t ValidateOnSave() const { return validateOnSave_; }

  // The wrapped libxml2 document, for this layer and its tests.
  _xmlDoc* Dom() const { return document_; }

 private:
  XmlNode* Adopt(_xmlNode* node);
  void Replace(_xmlDoc* doc);
  void FreeTrees();

  int32_t validateOnSave_ = 0;
  _xmlDoc* document_ = nullptr;
  std::vector<std::unique_ptr<XmlNode>> nodes_;
  std::string xmlText_;
  std::string loadFailureReason_;
  std::unique_ptr<XmlDocState> state_;
  std::shared_ptr<const XmlSchema> schema_;
};

// Destroys a document made on the heap, as its destructor does.
void DeleteXmlDocument(XmlDocument* document);

}  // namespace skx::xml
