// Small conversions shared by the feeds' writers.
#pragma once

#include <string>
#include <string_view>

namespace skx::feeds {

// "Ice Dance", "Pairs", "Men", "Women" or "Team" by category type and gender;
// "???" for any other pair.
const char* GetDisciplineName(char categoryType, char gender);

// The feeds' gender letter: "W", "M", "X" or empty.
const char* OdfGenderCode(char gender);

// A stored date "yyyyMMdd" as "yyyy-MM-dd"; empty stays empty, and a shorter
// text gets only the dashes that have a character after them.
std::string FormatOdfDate(std::string_view date);

}  // namespace skx::feeds
