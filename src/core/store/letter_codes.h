// One-letter codes of the records (the char members of one-letter fields).
// The program stores a member of 0 as a NUL byte; a field another xBase
// program wrote, or one nobody wrote, holds a blank. Both are the same empty
// code wherever codes read from tables are compared; fingerprints and XML
// keep their own rules for the two.
#pragma once

namespace skx::store {

constexpr bool IsEmptyCode(char code) { return code == '\0' || code == ' '; }

// Equal codes, an empty code equal to any other empty code.
constexpr bool SameCode(char a, char b) { return a == b || (IsEmptyCode(a) && IsEmptyCode(b)); }

}  // namespace skx::store
