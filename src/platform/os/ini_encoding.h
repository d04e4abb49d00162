// The program's 8-bit text of an INI file's bytes, and back. Files saved by
// Windows editors may carry a byte-order mark (UTF-8, UTF-16 little or big
// endian), editors on Linux save UTF-8 without one; a file is read in the
// encoding DecodeTextFile decides for it and written back in that encoding.
// A file is refused where DecodeTextFile refuses it, and also when it is
// UTF-16 holding half of a character, which no write could keep.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/text_encoding.h"

namespace skx::os::ini {

// The Windows-1252 text of the bytes (through Utf8ToCp1252, the one
// conversion of outside text), with the file's encoding; nothing when the
// file is refused, *refusal then saying why.
std::optional<std::string> DecodeText(std::string_view bytes, TextEncoding* encoding,
                                      std::string* refusal);

// The file's text as a change works on it: a Windows-1252 file's bytes as
// they are, any other file's text in UTF-8, with every letter it holds, so
// that a change of one line keeps every other line's letters, also those the
// program's texts lack ("Ł" in another key stays "Ł"). Nothing when the file
// is refused, *refusal then saying why.
std::optional<std::string> TextToChange(std::string_view bytes, TextEncoding* encoding,
                                        std::string* refusal);

// A program text (Windows-1252) in the form TextToChange gives the file's.
std::string InChangeForm(std::string_view text, TextEncoding encoding);

// The bytes of a changed text (in the form TextToChange gives) in the file's
// encoding, mark included.
std::string EncodeChanged(std::string_view text, TextEncoding encoding);

}  // namespace skx::os::ini
