// Windows-1252 texts re-encoded for receivers that read Windows-1250.
#include "platform/os/cp1250.h"

#include <gtest/gtest.h>

namespace skx::os {
namespace {

TEST(Cp1250, KeepsSharedLettersAndReplacesMissingOnes) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"Ca & <Co>", "Ca & <Co>"},
      {"\xC9t\xE9", "\xC9t\xE9"},                // É and é stand at the same bytes
      {"\x8A\x9A\x8E\x9E", "\x8A\x9A\x8E\x9E"},  // Š š Ž ž too
      {"\xC7", "\xC7"},                          // Ç
      {"\xC0\xE8\xF1", "???"},                   // À è ñ have no 1250 byte
      {"\x80", "\x80"},                          // the euro sign
      {"\x81", "?"},                             // undefined in 1252: no character to keep
  };
  for (const Case& c : cases) EXPECT_EQ(Cp1252ToCp1250(c.in), c.out) << c.in;
}

TEST(Cp1250, CodePoints) {
  EXPECT_EQ(CodePointToCp1250(U'A'), 'A');
  EXPECT_EQ(CodePointToCp1250(U'\u0141'), 0xA3);  // Ł
  EXPECT_EQ(CodePointToCp1250(U'\u00E0'), -1);    // à
}

}  // namespace
}  // namespace skx::os
