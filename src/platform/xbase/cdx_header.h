// The 1024-byte headers of a compound index: the file's own header at offset
// 0 (root of the tag directory, free-page list, change counter) and one per
// tag (root, key length, options, expressions).
#pragma once

#include <cstdint>
#include <string>

namespace skx::xbase {

constexpr uint32_t kCdxHeaderSize = 1024;
constexpr uint8_t kCdxOptUnique = 0x01;
constexpr uint8_t kCdxOptFor = 0x08;
constexpr uint8_t kCdxOptCompact = 0x20;
constexpr uint8_t kCdxOptCompound = 0x40;
constexpr uint8_t kCdxOptStructural = 0x80;
constexpr int kCdxTagNameLength = 10;

struct CdxHeader {
  uint32_t root = 0;
  uint32_t free_list = 0;  // compound header only
  uint32_t version = 0;    // compound header only, big-endian on disk
  int key_length = 0;
  uint8_t options = 0;
  uint8_t signature = 1;
  bool descending = false;
  std::string key_expr;
  std::string for_expr;
};

// Reads a header. Returns an empty text, or why the header is unusable.
std::string CdxDecodeHeader(const unsigned char* bytes, CdxHeader& header);

// Writes 1024 bytes; the expressions must fit the 512-byte pool.
void CdxEncodeHeader(const CdxHeader& header, unsigned char* bytes);

// Longest key plus FOR expression text a header can hold.
constexpr size_t kCdxMaxExpressionText = 510;

}  // namespace skx::xbase
