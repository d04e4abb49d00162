// A whole exchange document: started empty with its root, saved in one
// piece, or opened from a file that may come from anywhere.
//
// Saved files are UTF-8 without a byte-order mark and without an XML
// declaration, the whole tree on one line (no whitespace between elements),
// so another installation reads them exactly as they were built.
#pragma once

#include <string>
#include <string_view>

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::exchange {

// Empties the document and appends a new root element of that name, which
// it returns (none when the document cannot be emptied).
xml::XmlNode* StartDocument(xml::XmlDocument& document, std::string_view rootName);

// Writes the document to the path (a program text), replacing any file there
// as a whole. False with the reason when the file cannot be written; the old
// file then stays as it was.
[[nodiscard]] bool SaveDocument(xml::XmlDocument& document, std::string_view path,
                                std::string& reason);

// What opening a file found beyond the tree.
struct OpenedDocument {
  // The file began with an XML declaration (after an optional byte-order
  // mark). The parser keeps no node for it, so it is told from the bytes.
  bool declaration = false;
  // Opened with stand-ins: where the first character that no XML holds and
  // the file gives by number stands, by element and attribute ("line 3,
  // element Person: Remark holds the control character U+0001 at its
  // character 2", see xml::FirstStandIn); empty when there is none.
  std::string standIn;
};

// Loads the file (a program text) into the document. False with a reason
// text when the file cannot be read, is larger than the parser's input
// limit, is not well-formed XML, or declares entities; the document is then
// empty and nothing of the file is kept. With standIns the characters no
// XML holds, given by number, are read as stand-ins for the readers to
// refuse by their cells (xml::XmlDocument::Load).
[[nodiscard]] bool OpenDocument(xml::XmlDocument& document, std::string_view path,
                                OpenedDocument& opened, std::string& reason, bool standIns = false);

// True when the bytes begin, after an optional byte-order mark, with an XML
// declaration ("<?xml" and a blank), in UTF-8 or UTF-16.
bool BeginsWithXmlDeclaration(std::string_view bytes);

// The first node of an opened document as a reader of the file sees it: the
// root element unless a declaration, a comment or a processing instruction
// precedes it; none when a declaration does (it carries no attributes a
// reader looks for) or the document is empty.
xml::XmlNode* FirstDocumentNode(xml::XmlDocument& document, const OpenedDocument& opened);

}  // namespace skx::exchange
