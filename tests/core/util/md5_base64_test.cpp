/*
 * Checks the MD5 and Base64 helpers against published vectors and a few cases of its own. MD5 is
 * tested both in one call and through the init, update and final steps, which must agree on the
 * same text. Base64 is also given bytes that are not text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/util/base64.h"
#include "core/util/md5.h"

namespace skx {
namespace {

TEST(Md5, Rfc1321TestSuite) {
  struct Case {
    const char* text;
    const char* hex;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Case& c : cases) EXPECT_STREQ(Md5Hex(c.text), c.hex) << c.text;
}

// Padding adds one byte and an 8-byte length: 55 + 9 fills one 64-byte block exactly, while 56
// needs a second one. Feeding single bytes makes the context carry a partly filled block between
// calls.
TEST(Md5, PiecewiseUpdatesAcrossBlockEdgesGiveTheSameDigest) {
  // 55, 56 and 64 bytes sit on the padding's edges.
  for (size_t length : {55u, 56u, 63u, 64u, 65u, 200u}) {
    const std::string text(length, 'q');
    const std::string whole = Md5Hex(text.c_str());
    Md5Context context;
    Md5Init(&context);
    for (char c : text) Md5Update(&context, &c, 1);
    uint8_t digest[16];
    Md5Final(&context, digest);
    char hex[33];
    // Each step writes two digits and a terminator, which the next step overwrites; the last one
    // lands in hex[32].
    for (int i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    EXPECT_EQ(whole, hex) << length;
  }
}

TEST(Base64, Rfc4648VectorsAndBinaryBytes) {
  struct Case {
    // A std::string, because its length counts a zero byte that would end a C string.
    std::string bytes;
    const char* text;
  };
  const Case cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"abc", "YWJj"},
      {std::string(1, '\0'), "AA=="},
      {"\xFF\xFE\xFD", "//79"},
  };
  // The output starts filled to show that encoding replaces it; the empty first case must clear
  // it.
  std::string out = "stale";
  for (const Case& c : cases) {
    Base64Encode(out, c.bytes.data(), c.bytes.size());
    EXPECT_EQ(out, c.text);
  }
}

}  // namespace
}  // namespace skx
