// One-letter codes of the records (the char members of one-letter fields).
// A table holds "no code" as a blank and reads it back as 0, but a record
// may still hold a blank from elsewhere (a dialog, a received record, an
// XML attribute " "). Both are the same empty code wherever codes are
// compared; fingerprints and XML keep their own rules for the two.
#pragma once

namespace skx::store {

constexpr bool IsEmptyCode(char code) { return code == '\0' || code == ' '; }

// Equal codes, an empty code equal to any other empty code.
constexpr bool SameCode(char a, char b) { return a == b || (IsEmptyCode(a) && IsEmptyCode(b)); }

}  // namespace skx::store
