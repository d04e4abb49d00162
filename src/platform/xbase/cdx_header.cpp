/*
 * Converts between the 1024 raw bytes of an index header and a CdxHeader, without touching the
 * file itself. The first 512 bytes hold fixed fields and the second 512 a pool of NUL-terminated
 * expressions, and decoding reports an unusable root or key length as text instead of throwing.
 */
#include "platform/xbase/cdx_header.h"

#include <cstring>

namespace skx::xbase {
namespace {

uint32_t GetU32(const unsigned char* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void PutU16(unsigned char* p, size_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
void PutU32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Stops at max when no NUL turns up, so an unterminated pool is not read past its end.
std::string CString(const unsigned char* p, size_t max) {
  size_t n = 0;
  while (n < max && p[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(p), n);
}

}  // namespace

std::string CdxDecodeHeader(const unsigned char* bytes, CdxHeader& header) {
  header = CdxHeader();
  header.root = GetU32(bytes);
  header.free_list = GetU32(bytes + 4);
  // Highest byte first, unlike the fields around it: bytes 0, 0, 1, 2 give 258.
  header.version = (uint32_t(bytes[8]) << 24) | (uint32_t(bytes[9]) << 16) |
                   (uint32_t(bytes[10]) << 8) | uint32_t(bytes[11]);
  header.key_length = bytes[12] | (bytes[13] << 8);
  header.options = bytes[14];
  header.signature = bytes[15];
  header.descending = (bytes[502] | (bytes[503] << 8)) != 0;
  // The key expression is the first text of the pool and the FOR expression
  // the one right after its NUL; this holds whatever the position fields say.
  const unsigned char* pool = bytes + 512;
  header.key_expr = CString(pool, 512);
  // A key expression of 511 or 512 bytes leaves no room after its NUL, so the FOR expression stays
  // empty.
  if (header.key_expr.size() + 1 < 512) {
    header.for_expr = CString(pool + header.key_expr.size() + 1, 512 - header.key_expr.size() - 1);
  }
  // The header is already filled in when an error is returned.
  if (header.root == 0 || header.root % 512 != 0) return "tag root is not a page";
  if (header.key_length < 1 || header.key_length > 240) return "key length out of range";
  return "";
}

void CdxEncodeHeader(const CdxHeader& header, unsigned char* bytes) {
  // The zeros also supply the NULs after both expressions and leave the unfinished mark at byte 24
  // unset.
  std::memset(bytes, 0, kCdxHeaderSize);
  PutU32(bytes, header.root);
  PutU32(bytes + 4, header.free_list);
  for (int i = 0; i < 4; ++i)
    bytes[8 + i] = static_cast<unsigned char>(header.version >> (24 - 8 * i));
  PutU16(bytes + 12, static_cast<size_t>(header.key_length));
  bytes[14] = header.options;
  bytes[15] = header.signature;
  // Header and page lengths, as the files in circulation carry them.
  PutU16(bytes + 16, kCdxHeaderSize);
  PutU16(bytes + 18, 512);
  PutU16(bytes + 502, header.descending ? 1 : 0);
  // Both lengths count the NUL: a key expression "NAME" gives 5, so the FOR text starts at pool +
  // 5.
  const size_t key_len = header.key_expr.size() + 1;
  const size_t for_len = header.for_expr.size() + 1;
  PutU16(bytes + 504, key_len);
  PutU16(bytes + 506, for_len);
  PutU16(bytes + 508, 0);
  PutU16(bytes + 510, key_len);
  unsigned char* pool = bytes + 512;
  std::memcpy(pool, header.key_expr.data(), header.key_expr.size());
  std::memcpy(pool + key_len, header.for_expr.data(), header.for_expr.size());
}

}  // namespace skx::xbase
