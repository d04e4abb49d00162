// MD5 message digest (RFC 1321), used to fingerprint a segment's scoring set-up
// and the element values of a calculation group.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skx {

struct Md5Context {
  uint32_t state[4];
  uint64_t count;  // bytes hashed so far
  uint8_t buffer[64];
};

void Md5Init(Md5Context* context);
void Md5Update(Md5Context* context, const void* bytes, size_t length);
void Md5Final(Md5Context* context, uint8_t digest[16]);
void Md5Transform(uint32_t state[4], const uint8_t block[64]);

// The digest of the text's bytes as 32 lower-case hexadecimal digits, in a
// shared buffer that the next call overwrites (user-interface thread only).
const char* Md5Hex(const char* text);

}  // namespace skx
