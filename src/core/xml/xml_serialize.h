// The two byte forms of a document. Both are deterministic: the same tree
// gives the same bytes, whatever libxml2's own output settings are.
//
// Message form (XmlDocument::XmlText, messages sent on channels):
//   - Windows-1252 bytes, like every text of the program; a character that
//     has no Windows-1252 byte is written as a decimal character reference
//     ("&#19968;"); names, comments and CDATA, which cannot hold one, get
//     the nearest letters of Utf8ToCp1252;
//   - no XML declaration, no line breaks or indentation anywhere: the whole
//     document is one line, nothing after the last '>';
//   - an element without children is written "<a/>";
//   - attributes in the order they were set, as name="value";
//   - escaped: & < > in texts, & < > " in attribute values; tab, line feed
//     and carriage return in attribute values, and carriage return in texts,
//     as character references, so that they survive a reading;
//   - comments, processing instructions and a DOCTYPE line are kept as found.
//
// File form (XmlDocument::Save):
//   - UTF-8, starting with the line <?xml version="1.0" encoding="UTF-8"?>;
//   - the same escaping, names and attribute order as the message form;
//   - each top-level node on its own line; the children of an element whose
//     children are all elements, comments or processing instructions go on
//     lines of their own, indented by two blanks per level; an element with
//     any text in it is written on one line as it stands, so no text changes;
//   - lines end with a line feed, the file with one after the root element.
//   Reading a file back drops the indentation again, so load and save of a
//   saved file give the same bytes.
#pragma once

#include <string>

struct _xmlDoc;
struct _xmlNode;

namespace skx::xml {

enum class XmlForm { kMessage, kFile };

std::string SerializeXmlDocument(_xmlDoc* doc, XmlForm form);

}  // namespace skx::xml
