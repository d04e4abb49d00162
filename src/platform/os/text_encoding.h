// How the bytes of a text file are encoded, decided once for the whole file
// by every reader of outside text (table files, person lists, INI files).
// Files saved by Windows editors and spreadsheets may begin with a
// byte-order mark (UTF-8, UTF-16 little or big endian); a file without one is
// UTF-8 when all of it is, and Windows-1252 when it holds no UTF-8 letter of
// more than one byte. Reading a file by pieces, each as it looks, would store
// the letters of one encoding as the other's ("é" written as Windows-1252
// bytes reads as "Ã©" in UTF-8), so a file mixing the two is refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skx::os {

// kWindows1252 is also a file of ASCII alone: it reads the same either way,
// and what the program writes into it stays Windows-1252.
enum class TextEncoding { kWindows1252, kUtf8, kUtf8Bom, kUtf16Le, kUtf16Be, kUnreadable };

// A file's text in UTF-8 (its mark left out), ready for the one conversion
// into the program's texts, Utf8ToCp1252.
struct FileText {
  TextEncoding encoding = TextEncoding::kUnreadable;
  std::string utf8;
  // Why the file cannot be read, to follow its name ("is UTF-16 of an odd
  // number of bytes: ..."); empty when it can. encoding is kUnreadable then.
  // Program text like every message: a letter of the file it quotes is as
  // written, or by its code point where the program lacks it ("<U+0141>").
  std::string refusal;
};

// Refused: a UTF-32 mark or zero bytes without a mark; UTF-16 of an odd
// number of bytes; a mix of UTF-8 and Windows-1252, or bytes that are no
// UTF-8 after UTF-8's mark (by the line and column of the first byte that is
// no UTF-8); a byte Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D); a
// byte-order mark past the start (files joined).
FileText DecodeTextFile(std::string_view bytes);

// The lines of the text, ended by CR LF, LF or a CR alone, as an editor
// numbers them (lines[0] is line 1); no line after a final line end.
std::vector<std::string_view> SplitLines(std::string_view text);

// The mark the encoding begins with (empty for the unmarked ones).
std::string_view ByteOrderMark(TextEncoding encoding);

// UTF-16 (without its mark) to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// Where UTF-16 (without its mark) holds a surrogate without its other half,
// as an editor shows it ("line 2, column 4 holds D800", a pair one column);
// empty when it holds none.
std::string UnpairedSurrogate(std::string_view bytes, bool bigEndian);

// The length of the well-formed UTF-8 sequence at text[i] (1 for ASCII), 0
// when the byte there begins none; *cp gets its code point.
size_t Utf8SequenceLength(std::string_view text, size_t i, char32_t* cp);

// The first control character of the UTF-8 text, which no field keeps as
// written: C0 (U+0000 to U+001F, tab, line feed and carriage return among
// them), DEL U+007F or C1 (U+0080 to U+009F). Named by its code point and
// its place, counted in characters from 1 (a byte that is no UTF-8 counts as
// one): "U+000A at its character 5". Empty when the text holds none.
std::string ControlCharacterIn(std::string_view utf8);

// The UTF-8 text without the blanks at its ends: every Unicode blank (the
// space, the no-break spaces U+00A0, U+2007 and U+202F, the other spaces of
// U+2000 to U+200A, U+3000 ...), tab and the other white-space controls.
std::string_view TrimUnicodeBlanks(std::string_view utf8);

}  // namespace skx::os
