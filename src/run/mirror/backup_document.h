// The one document every CalcBackup text is built in. It lives from the
// first text to the end of the program; each text replaces the one before.
// User-interface thread only.
#pragma once

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::run {

// Empties the document (creating it on first use) and gives it.
xml::XmlDocument& NewBackupDocument();

// A new root element CalcBackup with its Command and, when loadData is 0 or
// more, its LoadData; appended to the document by SendBackupDocument.
xml::XmlNode* NewBackupRoot(xml::XmlDocument& document, const char* command, int loadData);
inline constexpr int NO_LOAD_DATA = -1;

// A new element of that name appended to the parent.
xml::XmlNode* AddBackupChild(xml::XmlDocument& document, xml::XmlNode* parent, const char* name);

// Appends the root to the document, serialises it in the message form
// (Windows-1252, no declaration, one line), keeps the text for
// LastBackupText and hands it to SendBackupText.
void SendBackupDocument(xml::XmlDocument& document, xml::XmlNode* root);

}  // namespace skx::run
