// The letters Windows-1252 holds that stand nearest to a letter it lacks,
// and the one letter it holds for a letter followed by a combining mark.
#pragma once

#include <string_view>

namespace skx::os {

// The nearest letters of a code point without a Windows-1252 byte, as the
// code points of Windows-1252 letters: the letter without the marks the code
// page lacks (ę -> e, ấ -> â, ǖ -> ü), a letter with a stroke, bar or hook
// its base letter (Ł -> L, đ -> d), a digraph its two letters (ǅ -> Dž).
// Empty when there is none (Greek, Cyrillic, CJK ...).
std::u16string_view NearestCp1252Letters(char32_t cp);

// The Windows-1252 letter a letter and a combining mark written after it
// make (e + U+0301 -> é), 0 when the code page has no such letter.
char32_t ComposedCp1252Letter(char32_t letter, char32_t mark);

inline constexpr char32_t kFirstCombiningMark = 0x0300;
inline constexpr char32_t kLastCombiningMark = 0x036F;

}  // namespace skx::os
