// The info mark of an element ("*", "<<", "<", "e", "!", "F", ...; at most
// five characters) and its form on the judges' system line, where 'B' is
// sent as '#' and '%' as the section sign.
#pragma once

#include <string>

namespace skx::run {

inline constexpr size_t INFO_MARK_CHARS = 5;
inline constexpr char SECTION_SIGN = '\xA7';

// The new info of an element from its code and its current info; multiChar
// is [IRJudge] "MultiChar".
std::string ElementInfoMark(const char* code, const char* info, char categoryType, int multiChar);

// The info as the line carries it.
std::string InfoMarkToWire(const std::string& info);

// A received info text as it is stored (cut to five characters).
std::string InfoMarkFromWire(const std::string& text);

}  // namespace skx::run
