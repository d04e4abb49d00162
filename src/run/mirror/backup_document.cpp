/*
 * Keeps one XML document and the last text sent in function-local statics that outlive the calls.
 * A text is made by NewBackupDocument, then NewBackupRoot, then children under that root, and
 * SendBackupDocument finishes it; starting a new text discards the content of the preceding one.
 */
#include "run/mirror/backup_document.h"

#include <memory>
#include <string>

#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "run/mirror/backup_transport.h"
#include "run/mirror/backup_writer.h"

namespace skx::run {

namespace {

std::unique_ptr<xml::XmlDocument>& Document() {
  static std::unique_ptr<xml::XmlDocument> document;
  return document;
}

std::string& LastText() {
  static std::string text;
  return text;
}

}  // namespace

xml::XmlDocument& NewBackupDocument() {
  std::unique_ptr<xml::XmlDocument>& document = Document();
  if (!document) {
    document = std::make_unique<xml::XmlDocument>();
  } else {
    // An empty text leaves an empty document; that it does not parse is no fault.
    (void)document->LoadXml("");
  }
  return *document;
}

xml::XmlNode* NewBackupRoot(xml::XmlDocument& document, const char* command, int loadData) {
  xml::XmlNode* root = document.CreateElement("CalcBackup");
  xml::SetXmlAttribute(root, "Command", command);
  if (loadData >= 0) xml::SetXmlAttribute(root, "LoadData", loadData);
  return root;
}

xml::XmlNode* AddBackupChild(xml::XmlDocument& document, xml::XmlNode* parent, const char* name) {
  xml::XmlNode* child = document.CreateElement(name);
  xml::AppendXmlChild(parent, child);
  return child;
}

void SendBackupDocument(xml::XmlDocument& document, xml::XmlNode* root) {
  // The root joins the document only here, so serialising before this line would give a text
  // without it.
  document.AppendChild(root);
  // Stored before sending, so LastBackupText already gives this text while SendBackupText runs.
  LastText() = document.XmlText();
  SendBackupText(LastText());
}

std::string LastBackupText() { return LastText(); }

}  // namespace skx::run
