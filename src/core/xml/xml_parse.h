// Parsing of documents that may come from other systems.
//
// The parser never fetches anything: no external DTD, no external entity, no
// network. A document that declares entities is refused outright, so no
// entity is ever expanded (neither from a file nor in a blow-up of nested
// internal ones). Nesting is limited by libxml2's depth limit (256 levels);
// attributes per element and the length of a text by xml_input_limits.h,
// on files and texts alike; the input as a whole is limited below. Blank-only texts between
// elements are dropped, as a DOM document does by default.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct _xmlDoc;

namespace skx::xml {

// Largest input accepted, in bytes. A setting for tests; the default is
// generous for the biggest exchange files.
size_t XmlInputLimit();
void SetXmlInputLimit(size_t bytes);

// How the bytes are encoded: as the document declares (files), or UTF-8
// whatever the declaration says (texts we converted ourselves).
enum class XmlInputEncoding { kDeclared, kUtf8 };

// Parses bytes into a new document, or returns null and a reason text.
// baseUrl names the source in reasons (may be empty). *overLimit (when given)
// tells whether an element's attribute count or a text's length was refused.
_xmlDoc* ParseXmlSafely(std::string_view bytes, XmlInputEncoding encoding,
                        const std::string& baseUrl, std::string& reason, bool* overLimit = nullptr);

}  // namespace skx::xml
