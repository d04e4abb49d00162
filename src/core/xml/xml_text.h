// Texts crossing the XML layer: the program's Windows-1252 bytes outside,
// UTF-8 inside libxml2.
#pragma once

#include <string>
#include <string_view>

namespace skx::xml {

// Windows-1252 to UTF-8 for names and values put into a tree. Control
// characters that XML 1.0 cannot carry at all (below 0x20 except tab, line
// feed and carriage return) are dropped here, so that every tree we build
// serialises to a document we can read back.
std::string ToXmlUtf8(std::string_view text);

// UTF-8 from libxml2 back to Windows-1252 through Utf8ToCp1252 (nearest
// letters, '?' where there are none); altered, when given, tells whether any
// character was stored other than as written. A null pointer gives an empty
// text.
std::string FromXmlUtf8(const unsigned char* utf8, bool* altered = nullptr);

}  // namespace skx::xml
