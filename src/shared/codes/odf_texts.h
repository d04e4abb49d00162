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

// The function letter of an official seat 0-21 of a segment: '8' for the
// judges (0-13), then '7' judges' coordinator, '3' referee, '4', '5', '6'
// the technical panel, 'b' referee's assistant, '9' data operator, 'a'
// replay operator; '\0' for another index.
char SeatFunctionCode(int seat);

// A stored date "yyyyMMdd" as "yyyy-MM-dd"; empty stays empty, and a shorter
// text gets only the dashes that have a character after them.
std::string FormatOdfDate(std::string_view date);

}  // namespace skx::feeds
