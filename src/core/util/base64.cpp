/*
 * Encodes bytes as Base64 text, three bytes to four characters, then pads the one or two bytes
 * left over.
 */
#include "core/util/base64.h"

#include <cstdint>

namespace skx {

const char Base64Alphabet[65] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void Base64Encode(std::string& out, const void* bytes, size_t length) {
  const uint8_t* in = static_cast<const uint8_t*>(bytes);
  out.clear();
  // Four characters for each started group of three: 4 bytes reserve (4 + 2) / 3 * 4 = 8.
  out.reserve((length + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= length; i += 3) {
    const uint32_t group = uint32_t(in[i]) << 16 | uint32_t(in[i + 1]) << 8 | in[i + 2];
    out += Base64Alphabet[group >> 18];
    out += Base64Alphabet[(group >> 12) & 63];
    out += Base64Alphabet[(group >> 6) & 63];
    out += Base64Alphabet[group & 63];
  }
  const size_t rest = length - i;
  if (rest == 0) return;
  // Missing bytes count as zero bits: the single byte 0x4D gives indexes 19 and 16, so "TQ==".
  const uint32_t group = uint32_t(in[i]) << 16 | (rest == 2 ? uint32_t(in[i + 1]) << 8 : 0);
  out += Base64Alphabet[group >> 18];
  out += Base64Alphabet[(group >> 12) & 63];
  if (rest == 2) {
    out += Base64Alphabet[(group >> 6) & 63];
    out += '=';
  } else {
    out += "==";
  }
}

}  // namespace skx
