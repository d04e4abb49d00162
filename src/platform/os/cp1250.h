// Windows-1250, the Central European code page that some outside receivers
// declare for their texts. The program's own texts are Windows-1252; this
// turns them into 1250 bytes for a receiver that reads them as such.
#pragma once

#include <string>
#include <string_view>

namespace skx::os {

// The 1250 byte of a code point, -1 when the code page has none. ASCII maps
// to itself.
int CodePointToCp1250(char32_t cp);

// Windows-1252 text as Windows-1250 bytes: a character the 1250 code page
// lacks becomes '?'.
std::string Cp1252ToCp1250(std::string_view text);

}  // namespace skx::os
