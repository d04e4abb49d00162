// Windows-1252 texts, the program's own 8-bit texts, and their UTF-8 form at
// the edges (Qt, libxml2, file names, the terminal).
#pragma once

#include <string>
#include <string_view>

namespace skx::os {

// Every byte maps to one code point and back, so any 8-bit text survives a
// round trip. The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control code points of the same value.
std::string Cp1252ToUtf8(std::string_view text);

// The one conversion of every text that enters the program. A character
// without a Windows-1252 byte becomes the nearest letters the code page holds
// (Ł -> L, ő -> o, ș -> s, ǅ -> Dž, Ａ -> A, ３ -> 3, ﬁ -> fi, U+2212 -> -:
// see NearestCp1252Letters); what the code page holds stays as written
// (é is never e and a mark). A combining mark after a letter joins it
// where the code page has the pair as one letter (e + U+0301 -> é) and is
// left out where it has not; anything else without a byte becomes '?'
// (Greek, Cyrillic, CJK). Malformed UTF-8 bytes are taken as Windows-1252
// bytes, so text that was never UTF-8 is kept.
std::string Utf8ToCp1252(std::string_view text);
// The same, telling whether any character was stored other than as written
// (a nearest letter, a mark left out, a '?').
std::string Utf8ToCp1252(std::string_view text, bool* altered);

// The code point of one byte, and the byte of a code point (-1 when none:
// this is no conversion, texts go through Utf8ToCp1252).
char32_t Cp1252ToCodePoint(unsigned char byte);
int CodePointToCp1252(char32_t cp);

// Upper and lower case of Windows-1252 text, accented letters included
// (é -> É, š -> Š, œ -> Œ, ÿ -> Ÿ); ß and µ have no single-byte capital and stay.
char ToUpper1252(char c);
char ToLower1252(char c);
std::string UpperCase1252(std::string_view text);
std::string LowerCase1252(std::string_view text);

// Upper case of a-z alone, as the C library converts in the C locale; accented
// letters stay. For names that files shared with other programs hold in that
// form (xBase field, tag and index names) and for conversions that promise
// to leave accents alone.
char ToUpperAscii(char c);
std::string UpperAscii(std::string_view text);

}  // namespace skx::os
