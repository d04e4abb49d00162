// How the bytes of a text file are encoded: files saved by Windows editors
// and spreadsheets may begin with a byte-order mark (UTF-8, UTF-16 little or
// big endian); files without one hold 8-bit text (Windows-1252 or UTF-8).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skx::os {

enum class TextEncoding { kBytes, kUtf8Bom, kUtf16Le, kUtf16Be, kUnreadable };

// kUnreadable: a UTF-32 byte-order mark, or zero bytes in a file without a
// mark (UTF-16 that does not say so).
TextEncoding DetectTextEncoding(std::string_view bytes);

// The mark the encoding begins with (empty for kBytes and kUnreadable).
std::string_view ByteOrderMark(TextEncoding encoding);

// The text after its mark: UTF-16 as UTF-8, the other bytes as they are;
// nothing when the encoding is kUnreadable.
std::optional<std::string> TextAfterMark(std::string_view bytes);

// UTF-16 (without its mark) to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

}  // namespace skx::os
