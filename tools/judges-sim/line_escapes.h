// Line bytes written as plain text, for scenario files and transcripts: the
// judges' system's lines are 8-bit bytes (the section sign is 0xA7) and some
// tests need control bytes, so everything that is not printable ASCII is
// written as a backslash escape. Unescape(Escape(b)) gives b back.
#pragma once

#include <string>
#include <string_view>

namespace judges_sim {

// \\ for a backslash, \r \n \t for CR, LF and TAB, \xNN (two hex digits) for
// any other byte outside 0x20-0x7E; every other byte as it is.
std::string Escape(std::string_view bytes);

// The bytes of an escaped text. False, with the reason in *error, for a
// backslash that starts none of the escapes above.
[[nodiscard]] bool Unescape(std::string_view text, std::string* bytes, std::string* error);

}  // namespace judges_sim
