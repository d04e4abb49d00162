// The letters Windows-1252 holds that stand nearest to a letter it lacks,
// and the one letter it holds for a letter followed by a combining mark.
#pragma once

#include <string>

namespace skx::os {

// The nearest letters of a code point without a Windows-1252 byte, as the
// code points of Windows-1252 letters: the letters of its compatibility
// decomposition, keeping the marks the code page has with their letter
// (Ａ -> A, ﬁ -> fi, ę -> e, ấ -> â, ǖ -> ü, ǅ -> Dž); and, by hand, what no
// decomposition reaches: a letter with a stroke, bar or hook its base letter
// (Ł -> L, đ -> d, ı -> i), the hyphens and the minus sign a '-'.
// Empty when there is none (Greek, Cyrillic, CJK ...). Decomposing goes
// through Qt, so callers ask only for code points the code page lacks.
std::u16string NearestCp1252Letters(char32_t cp);

// The Windows-1252 letter a letter and a combining mark written after it
// make (e + U+0301 -> é), 0 when the code page has no such letter.
char32_t ComposedCp1252Letter(char32_t letter, char32_t mark);

inline constexpr char32_t kFirstCombiningMark = 0x0300;
inline constexpr char32_t kLastCombiningMark = 0x036F;

}  // namespace skx::os
