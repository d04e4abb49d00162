// Program text (Windows-1252) made safe for an HTML page.
#pragma once

#include <string>

namespace skx {

// Ring: control bytes 1..6 and 16..31 are dropped, 7..15 kept; a blank
// becomes "&nbsp;"; '<', '>', '&' and '"' become entities, so a name read
// from an imported file never turns into markup; other printable ASCII stays;
// 127 and every byte from 0x80 up become numeric character references of
// their character (127 as the broken bar), so accented names show correctly
// whatever the page's character set. The five bytes without a character are
// dropped. A result longer than the ring slot ends before the entity that
// does not fit.
char* HtmlEscapeText(const char* text);

// A stored text for any place of a page (cell, title, attribute value):
// '&', '<', '>', '"' and '\'' become entities, bytes from 0x80 up numeric
// character references (the page stays plain ASCII), control bytes are
// dropped and blanks stay blanks. Not cut.
std::string HtmlMarkupText(const char* text);

// A text for one part of a link address: everything but ASCII letters,
// digits and "-._~" as %XX of its byte.
std::string PercentEncodedText(const char* text);

}  // namespace skx
