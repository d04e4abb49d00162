// How the bytes of an INI file are encoded, and the program's 8-bit text of
// them. Files saved by Windows editors may carry a byte-order mark (UTF-8,
// UTF-16 little or big endian); they are read as the Windows profile
// functions read them and written back in the encoding they came in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skx::os::ini {

enum class Encoding { kBytes, kUtf8Bom, kUtf16Le, kUtf16Be, kUnreadable };

// kUnreadable: a UTF-32 byte-order mark, or zero bytes in a file without a
// mark (UTF-16 that does not say so).
Encoding DetectEncoding(std::string_view bytes);

// The Windows-1252 text of the bytes (characters without a Windows-1252 byte
// become '?'); nothing when the encoding is kUnreadable.
std::optional<std::string> DecodeText(std::string_view bytes);

// The bytes of a Windows-1252 text in that encoding, mark included.
std::string EncodeText(std::string_view text, Encoding encoding);

}  // namespace skx::os::ini
