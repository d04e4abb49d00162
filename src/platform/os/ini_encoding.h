// The program's 8-bit text of an INI file's bytes, and back. Files saved by
// Windows editors may carry a byte-order mark (UTF-8, UTF-16 little or big
// endian); they are read as the Windows profile functions read them and
// written back in the encoding they came in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/text_encoding.h"

namespace skx::os::ini {

// The Windows-1252 text of the bytes (through Utf8ToCp1252 where they carry
// a mark); nothing when the encoding is kUnreadable.
std::optional<std::string> DecodeText(std::string_view bytes);

// The bytes of a Windows-1252 text in that encoding, mark included.
std::string EncodeText(std::string_view text, TextEncoding encoding);

}  // namespace skx::os::ini
