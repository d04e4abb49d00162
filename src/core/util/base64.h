// Base64 (RFC 4648) with '=' padding and no line breaks, for the bytes of a
// PDF file carried inside a feed message.
#pragma once

#include <cstddef>
#include <string>

namespace skx {

extern const char Base64Alphabet[65];

// Replaces out with the encoding of length bytes.
void Base64Encode(std::string& out, const void* bytes, size_t length);

}  // namespace skx
